#include "horizontal/spiral_points.h"

#include <cmath>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/curve_tolerance.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The clothoid point at distance s along a spiral of length length that
// reaches radius there, as a polar from the spiral's straight end: its
// deflection from the tangent there and its distance.
void ClothoidPolar(double s, double radius, double length, double& deflection, double& distance) {
    const double angle = s * s / (2.0 * std::fabs(radius) * length);
    double along = 0.0;
    double across = 0.0;
    dbfQubicSpiraldata_half(s, angle, along, across);
    deflection = std::atan(across / along);
    distance = std::hypot(along, across);
}

void Append(std::vector<ChainedPoint>& points, const PlanPoint& at, double chainage) {
    points.push_back({at.y, at.x, chainage});
}

}  // namespace

void SpiralPoints(const SpiralEnd& start, const SpiralEnd& end, std::vector<ChainedPoint>& points,
                  double step) {
    Append(points, start.point, start.chainage);
    const double length = end.chainage - start.chainage;
    const bool toArc = end.kind == 'c';
    const bool toStraight = end.kind == 's';
    if ((toArc || toStraight) && step > 0.0 && length > 0.0) {
        const SpiralEnd& tight = toArc ? end : start;
        const double sign = tight.radius < 0.0 ? -1.0 : 1.0;
        const double stop = end.chainage - roadTolerance(end.chainage);
        // The start itself is the first point already.
        for (long k = 1;; ++k) {
            const double c = start.chainage + static_cast<double>(k) * step;
            if (!(c < stop))
                break;
            double deflection = 0.0;
            double distance = 0.0;
            PlanPoint at;
            if (toArc) {
                ClothoidPolar(c - start.chainage, tight.radius, length, deflection, distance);
                coreSurvPolar(start.point.y, start.point.x, start.bearing + sign * deflection, distance, at.y,
                              at.x);
            } else {
                ClothoidPolar(end.chainage - c, tight.radius, length, deflection, distance);
                coreSurvPolar(end.point.y, end.point.x, end.bearing + kPi - sign * deflection, distance, at.y,
                              at.x);
            }
            Append(points, at, c);
        }
    }
    Append(points, end.point, end.chainage);
}
