/*
 * Describes a PI's transition by its two ends and has the spiral between them laid out as points.
 * Both ends run in chainage order, with radius 0 on the straight side and the arc's signed radius
 * on the other. Without a transition the caller's points stay untouched.
 */
#include "horizontal/transition_points.h"

#include "core/survey_functions.h"
#include "horizontal/curve_tolerance.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

// The arc's tangent at a point on it, from the bearing to the centre.
double ArcTangent(double y, double x, const HorCurveRec& pi) {
    // With turn 1 and the centre at bearing pi/2 the tangent is 0; the result is not normalised
    // here.
    return coreSurvDirection(y, x, pi.centreY, pi.centreX) - pi.turn * kHalfPi;
}

}  // namespace

bool TransitionEnds(const HorCurveRec& pi, bool exit, SpiralEnd& start, SpiralEnd& end) {
    const double length = exit ? pi.trOut : pi.trIn;
    if (roadIsZero(length) || roadIsZero(pi.radius))
        return false;
    // Turn -1 with radius 300 gives -300, so the sign carries the hand.
    const double radius = pi.turn * pi.radius;
    if (!exit) {
        start = {'t', pi.btcChainage, {pi.btcY, pi.btcX}, 0.0, pi.backBearing};
        end = {'c', pi.bcChainage, {pi.bcY, pi.bcX}, radius, ArcTangent(pi.bcY, pi.bcX, pi)};
    } else {
        start = {'t', pi.ecChainage, {pi.ecY, pi.ecX}, radius, ArcTangent(pi.ecY, pi.ecX, pi)};
        end = {'s', pi.etcChainage, {pi.etcY, pi.etcX}, 0.0, pi.forwardBearing};
    }
    return true;
}

void TransitionPoints(const HorCurveRec& pi, bool exit, double step, std::vector<ChainedPoint>& points) {
    SpiralEnd start;
    SpiralEnd end;
    if (TransitionEnds(pi, exit, start, end))
        SpiralPoints(start, end, points, step);
}
