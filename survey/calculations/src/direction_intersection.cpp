#include "survey/calculations/direction_intersection.h"

#include <cmath>

namespace {

// Keeps the divisions defined when a difference is exactly 0.
constexpr double kGuard = 1e-21;
// The directions' divisor tan a2 - tan a1 is sin(a2 - a1) / (cos a1 cos a2):
// scaled by the directions' secants it is the sine of the angle between the
// lines. Under this, lines across a figure of any length L part by less than
// L x 1e-12 there, far below what a typed second of arc can tell apart.
constexpr double kParallelSine = 1e-12;

}  // namespace

std::optional<CalcPlanPoint> surveyIntersectDirections(CalcPlanPoint first, double firstDirection,
                                                       CalcPlanPoint second, double secondDirection) {
    if (std::fabs(std::sin(secondDirection - firstDirection)) <= kParallelSine)
        return std::nullopt;
    const double dy = first.y - second.y + kGuard;
    const double dx = first.x - second.x + kGuard;
    const double tan1 = std::tan(firstDirection);
    const double tan2 = std::tan(secondDirection);
    const double u = (dy - tan2 * dx) / (tan2 - tan1 + kGuard);
    const CalcPlanPoint point{first.x + u, first.y + tan1 * u};
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return std::nullopt;
    return point;
}
