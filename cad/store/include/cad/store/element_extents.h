#pragma once
// The extents of element records, by type.

#include <cstdint>

#include "cad/base/cad_export.h"

// Widens an object's extents (header offsets 68 to 99) by one element; types
// without a position leave them as they are.
CAD_EXPORT void cadWidenByElement(std::uint8_t* object, const std::uint8_t* element);
