#include "templates/template_pixel.h"

#include <cmath>

namespace {

// Far beyond any window, with room left for what a mark adds to a pixel.
constexpr double kFarthest = 1 << 29;

}  // namespace

int TemplatePixel(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::trunc(std::fmax(-kFarthest, std::fmin(kFarthest, v))));
}
