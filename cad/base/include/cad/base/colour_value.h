#pragma once
// The fill word of a line style or object: 0 no fill, a hatch (bits 24-27
// all set, the hatch index in the low 16 bits) or a solid colour (red, green,
// blue in bits 0-7, 8-15, 16-23).

#include <cstdint>

#include "cad/base/cad_export.h"

// kind 0 (no fill, all parts 0), 1 (first: the hatch index) or 2 (first,
// second, third: red, green, blue).
CAD_EXPORT void cadSplitColourValue(std::int32_t value, std::int16_t& kind, std::int16_t& first,
                                    std::int16_t& second, std::int16_t& third);
