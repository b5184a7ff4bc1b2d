#include "design/road_from_dtm_fit.h"

#include <cmath>

#include "design/road_from_dtm.h"
#include "horizontal/curve_fit.h"
#include "horizontal/hor_records.h"
#include "horizontal/plan_geometry.h"

namespace {

bool Parallel(const PlanPoint straight[2], const PlanPoint next[2]) {
    const double cross = (straight[1].y - straight[0].y) * (next[1].x - next[0].x) -
                         (straight[1].x - straight[0].x) * (next[1].y - next[0].y);
    return cross == 0.0;
}

}  // namespace

bool FitPickedCurve(const PlanPoint straight[2], const PlanPoint& curvePoint, const PlanPoint next[2],
                    PickedCurve& fit) {
    // Parallel straights have no PI to turn at.
    if (Parallel(straight, next))
        return false;
    const PlanPoint pi = plan::LinesCrossing(straight[0], straight[1], next[0], next[1]);
    const double b1 = plan::Bearing(straight[0], pi);
    const double turn = CRoadFromDTM::AngleBetween(plan::Bearing(pi, next[1]), b1);
    // The alignment's own fit, without transitions: it widens its bound
    // beyond 5000 m first, so a flat surveyed curve is found too.
    HorCurveRec bend{};
    bend.y = pi.y;
    bend.x = pi.x;
    bend.backBearing = b1;
    bend.deflection = std::fabs(turn);
    bend.turn = turn < 0.0 ? -1 : 1;
    double radius = 0.0;
    if (FitCurveRadius(bend, 0.0, curvePoint, radius) != CurveFitResult::Found)
        return false;
    fit.pi = pi;
    fit.radius = radius;
    return true;
}
