#pragma once
// Drawing a bitmap record's picture: the placeholder (hatched outline with
// the image's name), the selection and erase renderings, and the clip
// polygon and rotation the device applies to the picture.

#include <cstdint>

#include "cad/base/cad_export.h"

class CDC;
class CRgn;
class tRenderer;

CAD_EXPORT int cadDrawBitmapPlaceholder(CDC* dc, std::uint8_t* record, tRenderer& window);
CAD_EXPORT int cadInvertBitmapRegion(CDC* dc, std::uint8_t* record, tRenderer& window);
CAD_EXPORT int cadInvalidateBitmapRegion(std::uint8_t* record, tRenderer& window);
// Saves the device's clip region into saved (hadClip tells whether it had
// one) and clips to the record's polygon within it; true (clipping handled).
CAD_EXPORT bool cadSelectBitmapClip(CDC* dc, std::uint8_t* record, tRenderer& window, CRgn& saved,
                                    bool& hadClip);
CAD_EXPORT int cadRestoreBitmapClip(CDC* dc, CRgn& saved, bool hadClip);
