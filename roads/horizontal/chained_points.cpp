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
    }
    return result;
}
