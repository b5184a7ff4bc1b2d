/*
 * Fills in a transition between its two ends, which go in as given. Points between come from one
 * frame at the straight end: the distance gives a tangent angle, the angle gives offsets along and
 * across, and these turn into plan coordinates.
 */
#include "horizontal/spiral_points.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/curve_tolerance.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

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
        // Each point from the spiral's straight end, along its tangent there
        // and square to it towards the turn: no angle per point.
        const PlanPoint& origin = toArc ? start.point : end.point;
        // Out of an arc the spiral is walked backwards from its end, so the heading turns by half
        // a circle and the turn changes hand.
        const double heading = toArc ? start.bearing : end.bearing + kPi;
        const double side = (tight.radius < 0.0 ? -1.0 : 1.0) * (toArc ? 1.0 : -1.0);
        const double alongY = std::sin(heading), alongX = std::cos(heading);
        const double acrossY = side * alongX, acrossX = -side * alongY;
        // A step landing within the tolerance of the end is dropped, or the end would stand twice.
        const double stop = end.chainage - coreTolerance(end.chainage);
        // With radius 100 and length 40 this is 1/8000, so s = 40 gives 1600/8000 = 0.2 radians.
        const double bend = 1.0 / (2.0 * std::fabs(tight.radius) * length);
        // The start itself is the first point already.
        for (long k = 1;; ++k) {
            // Multiplied afresh, not summed, so rounding does not build up.
            const double c = start.chainage + static_cast<double>(k) * step;
            if (!(c < stop))
                break;
            const double s = toArc ? c - start.chainage : end.chainage - c;
            double along = 0.0;
            double across = 0.0;
            dbfQubicSpiraldata_half(s, s * s * bend, along, across);
            Append(
                points,
                {origin.y + along * alongY + across * acrossY, origin.x + along * alongX + across * acrossX},
                c);
        }
    }
    Append(points, end.point, end.chainage);
}
