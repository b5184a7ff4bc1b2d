#pragma once
// Bitmap records and their image objects: attaching an image to a record,
// the file search for moved images, and the drawing-wide image operations
// (release memory, rotate all, list paths).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"
#include "platform/win/windefs.h"

class CadImage;
class tDrawingDocument;
class tRenderer;

// The record's image object, null when it has none.
CAD_EXPORT CadImage* cadImageOf(const std::uint8_t* record);
// A new CadImage on the record (the one it had is freed); type 48, and length
// 352 when it has no clip vertices. 0, or 1 when none can be made.
CAD_EXPORT int cadCreateImage(std::uint8_t* record, HWND owner, tRenderer* window);
CAD_EXPORT void cadSetImageOrigin(std::uint8_t* record, double x, double y);
// The path handed to the image with its load deferred, then kept in the
// record (at most 259 characters). 2 without an image object.
CAD_EXPORT int cadSetImageFile(std::uint8_t* record, const char* path);
// Loads the picture if needed and stores its size in the record; 4 without an image object.
CAD_EXPORT int cadGetImageSize(std::uint8_t* record);
// A BitMapTile for the path in place of the record's image; its size in the record. 0, or 1.
CAD_EXPORT int cadCreateTiledImage(std::uint8_t* record, const char* path, HWND owner, tRenderer* window);
// The attach sequence: create, origin when given, file (24: tiled), size (24:
// tiled). 0 when attached; else the code, with step 3 (file) or 4 (size)
// telling which message the caller shows; the failed state gives code 2 at step 4.
CAD_EXPORT int cadAttachImage(std::uint8_t* record, HWND owner, tRenderer* window, const double* origin,
                              int& step);
// "Failed to load bitmap: %s\n%s" (step 3) or "Failed to reload bitmap: %s\n%s" (step 4).
CAD_EXPORT std::string cadAttachFailureText(const char* path, int code, int step);

// The image file searched for where a moved drawing's images go: beside the
// drawing, its ".BBF" in the tile folder, beside the path and beside the
// drawing, then beside the last image the drawing loader found. 0 with path
// (260 characters) replaced, or -1.
CAD_EXPORT int cadFindImageFile(tDrawingDocument* document, char* path);
// The folder of the last image file that loaded while a drawing was read.
extern CAD_EXPORT std::string cadLastImagePath;

// Every bitmap record of every object of the drawing.
CAD_EXPORT void cadForEachBitmap(
    tDrawingDocument& document, const std::function<void(std::uint8_t* object, std::uint8_t* record)>& visit);
// Releases the pictures of images outside rect (or shown as placeholders);
// without rect frees every image object. Logs "%d / %d bitmaps unloaded".
CAD_EXPORT void cadUnloadBitmaps(tDrawingDocument& document, const CadRect* rect);
// Adds angle to the rotation of every bitmap record (not normalised). 0.
CAD_EXPORT int cadRotateAllBitmaps(tDrawingDocument& document, double angle);
// Appends the paths not in paths yet (ignoring case); the number of entries.
CAD_EXPORT int cadScanImages(tDrawingDocument& document, std::vector<std::string>& paths);
