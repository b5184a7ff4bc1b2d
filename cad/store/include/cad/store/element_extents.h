#pragma once
// The extents of element records, by type.

#include <cstdint>

#include "cad/base/cad_export.h"

struct tExtentsBox {
    double minX, minY, maxX, maxY;
};

// Widens a box by one element; types without a position leave it as it is.
CAD_EXPORT void cadWidenBoxByElement(tExtentsBox& box, const std::uint8_t* element);
// An object's extents (header offsets 68 to 99) as a box, and back.
CAD_EXPORT tExtentsBox cadObjectBox(std::uint8_t* object);
CAD_EXPORT void cadSetObjectBox(std::uint8_t* object, const tExtentsBox& box);
// Widens an object's extents (header offsets 68 to 99) by one element; types
// without a position leave them as they are.
CAD_EXPORT void cadWidenByElement(std::uint8_t* object, const std::uint8_t* element);
