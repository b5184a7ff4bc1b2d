#pragma once
// Fields of the grid defaults (record type 28).

#include <cstdint>

struct GridDefaultsLayout {
    static constexpr std::int32_t kSpacingX = 10, kSpacingY = 18;  // double, world units
    static constexpr std::int32_t kDensity = 34;                   // int16: most columns across the view
    static constexpr std::int32_t kShown = 38;                     // int16
    static constexpr std::int32_t kPen = 40;                       // int32
};
