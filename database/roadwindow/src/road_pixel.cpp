#include "road_pixel.h"

#include <cmath>
#include <limits>

int TruncatedPixel(double v) {
    if (std::isnan(v))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (v <= kLowest)
        return std::numeric_limits<int>::min();
    if (v >= kHighest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(v));
}
