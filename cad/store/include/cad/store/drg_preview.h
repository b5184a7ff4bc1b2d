#pragma once
// The preview record of DRG files: a small picture of the whole drawing
// (190 x 136 pixels, a 24-bit PCX image) written right after the start record
// of the settings section as record type 1000, and read back by the file-open
// dialog; and the unit table of the drawing defaults brought up to date before
// the settings are written.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/drg_file.h"
#include "cad/store/preview_pcx.h"

class tDrawingDocument;

inline constexpr int kPreviewWidth = 190;
inline constexpr int kPreviewHeight = 136;

// Set while an automatic backup is written: its preview holds the background only.
extern CAD_EXPORT bool cadBackupRunning;

// Where the preview looked: the centre and width of its view (drawing units).
struct tPreviewView {
    double centreX = 0, centreY = 0;
    double width = 0;
};

// The unit factor and symbol in force go to the slot of the drawing unit
// (the user-defined slot 3 for yards, kilometres and miles).
CAD_EXPORT void cadUpdateUnitDefaults(tDrawingDocument& engine);
// Draws the whole drawing into image on the view defaults' background. False
// (nothing drawn) for a drawing without objects on visible layers, or when no
// renderer is registered. The view port, the ruler switch and the engine's
// devices are as before afterwards.
CAD_EXPORT bool cadRenderPreview(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view = nullptr);
// The renderer registers how a preview is drawn.
CAD_EXPORT void cadSetPreviewRenderer(bool (*renderer)(tDrawingDocument& engine, tRgbImage& image,
                                                       tPreviewView* view));
// Writes the preview record (length n + 6, type 1000, the PCX file) through
// the sink: the bytes written, 0 when the drawing has no preview; after a
// short write 0, 4 or 6 as far as it came (the sink then reports the failure).
CAD_EXPORT std::int32_t cadWritePreviewBitmap(tDrawingDocument& engine, tDrgSink& sink);
// The PCX bytes of a DRG file's preview: 1 found, 0 the file has none, -1
// the file cannot be read, is not a sound DRG drawing (cadCheckDrgFile) or
// its preview record is damaged.
CAD_EXPORT int cadReadDrgPreview(const std::string& path, std::vector<std::uint8_t>& pcx);
// 1 when image now holds the preview of a file with the extension ".DRG" (any
// case), else 0 and image empty.
CAD_EXPORT int cadLoadDrgPreview(const std::string& path, tRgbImage& image);
