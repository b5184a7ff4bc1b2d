#pragma once
// BITMAPLIST: the distinct image paths of the drawing's bitmap records, in
// the "Bitmap List" dialog.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

CAD_EXPORT std::int32_t cadListBitmaps(tCadEngine& engine);
