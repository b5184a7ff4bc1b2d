#pragma once
// Library-wide selection switches, shared by every CAD window.

#include <cstdint>

#include "cad/base/cad_export.h"

// Whether window and polygon selections also take the elements that cross
// their boundary (SETCROSSINGSEL); 0 at start.
extern CAD_EXPORT std::int32_t cadCrossingSelection;
