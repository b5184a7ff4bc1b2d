#pragma once
// The verbs that put raster images into the drawing: LOADBITMAP places one
// image chosen by the user, at its georeference or where the user says;
// BITMAPBATCH imports every georeferenced image of a folder. Each image is
// one bitmap record in an object of its own, named after the image file.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

CAD_EXPORT std::int32_t cadInsertBitmap(tCadEngine& engine);
CAD_EXPORT std::int32_t cadImportBitmapFolder(tCadEngine& engine);
