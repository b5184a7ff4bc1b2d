#include "design/road_from_dtm_fit.h"

#include <cmath>

#include "design/road_from_dtm.h"
#include "horizontal/plan_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLargestRadius = 5000.0;
constexpr double kSettled = 0.01;
constexpr int kHalvings = 200;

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
    const double b2 = plan::Bearing(pi, next[1]);
    const double turn = CRoadFromDTM::AngleBetween(b2, b1);
    const double side = turn < 0.0 ? -1.0 : 1.0;
    double lower = 0.0;
    double upper = kLargestRadius;
    for (int step = 0; step < kHalvings; ++step) {
        const double radius = (lower + upper) / 2.0;
        const double tangent = radius * std::tan(std::fabs(turn) / 2.0);
        const PlanPoint bc = plan::Polar(pi, b1 + kPi, tangent);
        const PlanPoint centre = plan::Polar(bc, b1 + side * kPi / 2.0, radius);
        const double distance = plan::Distance(centre, curvePoint);
        if (std::fabs(distance - radius) <= kSettled) {
            fit.pi = pi;
            fit.radius = radius;
            return true;
        }
        if (radius < distance)
            upper = radius;
        else if (radius > distance)
            lower = radius;
    }
    return false;
}
