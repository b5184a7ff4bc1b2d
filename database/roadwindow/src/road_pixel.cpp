#include "road_pixel.h"

#include <cmath>

namespace {

// Far beyond any screen or page.
constexpr double kFarthest = 1 << 29;

}  // namespace

int TruncatedPixel(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::trunc(std::fmax(-kFarthest, std::fmin(kFarthest, v))));
}
