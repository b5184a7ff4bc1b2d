#include "survey/calculations/trilateration.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

namespace {

constexpr double kGuard = 1e-21;
constexpr double kFullCircle = 6.283185307179586;

}  // namespace

std::optional<std::array<CalcPlanPoint, 2>> surveyTrilaterate(CalcPlanPoint first, double r1,
                                                              CalcPlanPoint second, double r2) {
    double d = 0, base = 0;
    coreSurvJoin(first.y, first.x, second.y, second.x, d, base);
    const double e = coreTolerance(d);
    // Coincident stations: equal distances leave a whole circle of points.
    if (!(d + e < r1 + r2) || d + e < std::fabs(r1 - r2) || d <= e)
        return std::nullopt;
    // Half the triangle's perimeter; a factor a touch below 0 by rounding
    // (circles touching from inside) counts as 0, not as a root of a negative.
    const double s = (d + r1 + r2) / 2;
    const double ratio = std::fmax(0.0, (s - r1) * (s - d)) / (std::fmax(0.0, s * (s - r2)) + kGuard);
    const double phi = 2 * std::atan(std::sqrt(ratio));
    double on = base + phi;
    if (on > kFullCircle + coreTolerance(kFullCircle))
        on -= kFullCircle;
    double back = base - phi;
    if (back < -1e-12)
        back += kFullCircle;
    std::array<CalcPlanPoint, 2> solutions;
    coreSurvPolar(first.y, first.x, on, r1, solutions[0].y, solutions[0].x);
    coreSurvPolar(first.y, first.x, back, r1, solutions[1].y, solutions[1].x);
    for (const CalcPlanPoint& point : solutions)
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
    return solutions;
}
