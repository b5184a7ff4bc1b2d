#include "horizontal/chained_points.h"

#include <cmath>

#include "horizontal/plan_geometry.h"

using namespace plan;

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// How far the square line reaches to either side of a point.
constexpr double kSquareReach = 100.0;

}  // namespace

int PointSide(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-12 ? 1 : 0;
}

ListCrossing CrossingChainage(const std::vector<ChainedPoint>& points, const PlanPoint& p,
                              const PlanPoint& q) {
    ListCrossing result;
    const bool square = SamePlace(p, q);
    // Outside a bend a point's foot may pass the end of one pair and fall
    // short of the next: the point they share is then the nearest.
    bool pastPreviousEnd = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const PlanPoint from{points[i].y, points[i].x};
        const PlanPoint to{points[i + 1].y, points[i + 1].x};
        PlanPoint start = p;
        PlanPoint end = q;
        if (square) {
            const double bearing = Bearing(from, to);
            start = Polar(p, bearing - kHalfPi, kSquareReach);
            end = Polar(p, bearing + kHalfPi, kSquareReach);
        }
        PlanPoint& at = result.point;
        if (coreIntOnLines(from.y, from.x, to.y, to.x, start.y, start.x, end.y, end.x, at.y, at.x)) {
            result.found = true;
            result.side = PointSide(from, to, start);
            result.chainage = points[i].chainage + Distance(from, at);
            return result;
        }
        const double length = Distance(from, to);
        if (square && length > 0.0) {
            const double along = Along(from, to, p);
            if (pastPreviousEnd && along < 0.0 && Distance(from, p) <= kSquareReach) {
                result.found = true;
                result.point = from;
                result.side = PointSide(from, to, start);
                result.chainage = points[i].chainage;
                return result;
            }
            pastPreviousEnd = along > length;
        }
    }
    return result;
}
