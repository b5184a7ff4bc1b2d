// The fit bisects the radius on the distance from the curve's centre to the
// point: beyond the radius the trial circle is too large, short of it too
// small. The upper bound doubles first, so that flat highway curves are
// found too.

#include "horizontal/curve_fit.h"

#include <cmath>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/hor_records.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kFirstUpperBound = 5000.0;
constexpr double kLargestRadius = 1.0e6;
constexpr double kSettled = 0.01;
constexpr int kMostSteps = 200;

// How far the trial circle of the radius misses the point: positive when
// the point lies outside it towards the PI (the circle too large).
double Miss(const HorCurveRec& pi, double transition, const PlanPoint& through, double radius) {
    double shift = 0.0;
    if (transition != 0.0) {
        const double angle = transition / (2.0 * radius + 1e-21);
        double k = 0.0;
        double x = 0.0;
        double y = 0.0;
        dbfQubicSpiraldata_all(transition, angle, shift, k, x, y);
    }
    // The centre stands square off the back tangent, opposite the point
    // where the shifted circle's tangents meet it.
    PlanPoint foot;
    coreSurvPolar(pi.y, pi.x, pi.backBearing + 2.0 * kHalfPi, (radius + shift) * std::tan(pi.deflection / 2.0),
                  foot.y, foot.x);
    PlanPoint centre;
    coreSurvPolar(foot.y, foot.x, pi.backBearing + pi.turn * kHalfPi, radius + shift, centre.y, centre.x);
    const double distance = std::hypot(through.y - centre.y, through.x - centre.x);
    // A point beyond the centre, seen from the PI, lies on the far side of a
    // circle that is still too small.
    const bool beyondCentre = (through.y - centre.y) * (pi.y - centre.y) + (through.x - centre.x) * (pi.x - centre.x) < 0.0;
    return beyondCentre ? -(distance + radius) : distance - radius;
}

}  // namespace

CurveFitResult FitCurveRadius(const HorCurveRec& pi, double transition, const PlanPoint& through,
                              double& radius) {
    double lower = 0.0;
    double upper = kFirstUpperBound;
    // Beyond the fitting radius the point lies outside the circle: until it
    // does, the fit lies further out. A point on the largest circle within
    // the settling distance is found there, however the rounding falls.
    while (Miss(pi, transition, through, upper) < -kSettled) {
        if (upper >= kLargestRadius)
            return CurveFitResult::NoRadius;
        lower = upper;
        upper = std::fmin(2.0 * upper, kLargestRadius);
    }
    for (int step = 0; step < kMostSteps; ++step) {
        radius = (lower + upper) / 2.0;
        const double miss = Miss(pi, transition, through, radius);
        if (std::fabs(miss) <= kSettled)
            return CurveFitResult::Found;
        if (miss > 0.0)
            upper = radius;
        else
            lower = radius;
    }
    return CurveFitResult::NoRadius;
}
