#include "survey/calculations/polar_reduction.h"

#include <cmath>

#include "core/survey_functions.h"
#include "survey/entry/curvature_refraction.h"

namespace {

// The radius a horizontal distance is reduced to sea level by, metres.
constexpr double kSeaLevelRadius = 6373000.0;
// A full turn to ten digits, as the oriented direction is brought up by.
constexpr double kFullTurn = 6.283185307;
// Below any sine a zenith angle in whole seconds off the vertical has.
constexpr double kVerticalSine = 1e-12;

// The tangent of a sight straight up or down is zero but for the rounding
// of pi: a height or mean height taken by it is then not finite, never a
// huge height from that rounding.
double ZenithTangent(double zenith) {
    return std::fabs(std::sin(zenith)) < kVerticalSine ? 0.0 : std::tan(zenith);
}

}  // namespace

PolarPoint surveyReducePolar(const PolarObservation& observation, double y, double x, double baseHeight) {
    PolarPoint point;
    const double zenith = observation.verticalAngle;
    const double tangent = ZenithTangent(zenith);
    double orientation = 0;
    point.horizontal = observation.distance;
    if (observation.field) {
        orientation = observation.orientation;
        point.horizontal = observation.distance * std::sin(zenith);
        const double meanHeight = baseHeight + 0.5 * point.horizontal / tangent;
        point.horizontal -= point.horizontal * meanHeight / kSeaLevelRadius;
    }
    point.direction = observation.direction + orientation;
    if (point.direction < 0)
        point.direction += kFullTurn;
    coreSurvPolar(y, x, point.direction, point.horizontal, point.y, point.x);
    if (observation.height) {
        point.z = baseHeight + (observation.instrumentHeight - observation.targetHeight) +
                  point.horizontal / tangent;
        if (observation.field)
            point.z += surveyCurvatureRefraction(point.horizontal);
    }
    return point;
}
