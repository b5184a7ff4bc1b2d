#pragma once
// COPY, PASTE and CUT: drawing content exchanged through the desktop's
// clipboard. COPY puts up the selected records under the library's own format
// ("PQPicFormat") and a picture of the selection for other programs; PASTE
// takes the own format first, then a Windows metafile's lines, arcs and
// texts, then plain text. Pasted content is one undo step.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/wmf_reader.h"

class tCadEngine;

// The clipboard block of the own format: a 32-byte header (smallest x and
// largest y of the copied elements, the source drawing's scale, the used
// length), then whole objects in the drawing's record format.
struct ClipboardBlockLayout {
    static constexpr std::int32_t kMinX = 0;         // double
    static constexpr std::int32_t kMaxY = 8;         // double
    static constexpr std::int32_t kScale = 16;       // double
    static constexpr std::int32_t kUsedLength = 24;  // int32, header included
    static constexpr std::int32_t kHeaderLength = 32;
    static constexpr std::int32_t kStartCapacity = 20000;
    static constexpr std::int32_t kGrowStep = 32000;
};

// The own format's number, registered once per process.
CAD_EXPORT unsigned cadClipboardFormat();

// The block of every walked object (visible, changeable, carrying a mark-1
// element) with only its mark-1 elements; objects with none stay as headers.
CAD_EXPORT std::vector<std::uint8_t> cadBuildClipboardBlock(tCadEngine& engine);
// Pastes a block at a point asked for: each object placed so that the copied
// extents' top left lands on the point, scaled by the scales' ratio. The sum
// of the transforms' results; -1 when cancelled or the block is damaged
// (objects before the damage stay).
CAD_EXPORT std::int32_t cadPasteClipboardBlock(tCadEngine& engine, const std::vector<std::uint8_t>& block);
// The same at a given point (drawing units).
CAD_EXPORT std::int32_t cadPasteClipboardBlockAt(tCadEngine& engine, const std::vector<std::uint8_t>& block,
                                                 double x, double y);

// How a metafile picture maps onto the display: the mapping mode and the
// picture's extents (hundredths of a millimetre, or an aspect ratio when
// negative, as a METAFILEPICT gives them).
struct tMetafilePicture {
    int mapMode = 8;  // MM_ANISOTROPIC
    int xExt = 0, yExt = 0;
    tWmfPicture wmf;
};
// The picture a CF_METAFILEPICT's bytes hold; false when they are no metafile.
CAD_EXPORT bool cadReadMetafilePicture(const std::string& bytes, tMetafilePicture& picture);
// Converts the picture's lines, arcs, ellipses and texts into elements of the
// current object, its origin at the device point (offsetX, offsetY) of the
// view. The elements added, or -1 without a window; textMet tells whether a
// TEXTOUT was met.
CAD_EXPORT int cadConvertMetafile(tCadEngine& engine, const tMetafilePicture& picture, int offsetX,
                                  int offsetY, bool& textMet);

CAD_EXPORT std::int32_t cadCopy(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPaste(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCut(tCadEngine& engine);
