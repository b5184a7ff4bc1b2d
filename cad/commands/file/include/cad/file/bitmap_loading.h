#pragma once
// The images of bitmap records read with a drawing: each record's image
// attached and loaded, a missing file asked for with the missing-image
// dialog ("New Bitmap Path"), whose delete-all and ignore-all answers hold
// for the rest of one drawing's load.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Runs the attach sequence on the record with its stored path and the
// engine's window as owner; shows "Bitmap '%s' load failed .. check memory"
// when the image cannot be made or its file cannot be set. 0, or the code.
CAD_EXPORT int cadLoadBitmapRecordImage(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* record);
// Every bitmap record of the object: loaded when its file is found, else
// asked for (deleted, left unloaded or loaded from a new path). The last load
// result, -1 when none.
CAD_EXPORT int cadLoadBitmapImages(tDrawingDocument& engine, std::uint8_t* object);
// Frees the image objects of the object's bitmap records (an object not kept).
CAD_EXPORT void cadFreeBitmapImages(std::uint8_t* object);
// Clears the delete-all and ignore-all answers (a drawing starts to be read).
CAD_EXPORT void cadResetMissingImageAnswers();
// Attaches and loads again every image of the drawing (missing files asked for). 0.
CAD_EXPORT int cadReloadBitmaps(tDrawingDocument& engine);
