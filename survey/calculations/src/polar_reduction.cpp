#include "survey/calculations/polar_reduction.h"

#include <cmath>

#include "core/survey_functions.h"
#include "survey/entry/curvature_refraction.h"

namespace {

// The radius a horizontal distance is reduced to sea level by, metres.
constexpr double kSeaLevelRadius = 6373000.0;
// A full turn to ten digits, as the oriented direction is brought up by.
constexpr double kFullTurn = 6.283185307;

}  // namespace

PolarPoint surveyReducePolar(const PolarObservation& observation, double y, double x, double baseHeight) {
    PolarPoint point;
    const double zenith = observation.verticalAngle;
    double orientation = 0;
    point.horizontal = observation.distance;
    if (observation.field) {
        orientation = observation.orientation;
        point.horizontal = observation.distance * std::sin(zenith);
        const double meanHeight = baseHeight + 0.5 * point.horizontal / std::tan(zenith);
        point.horizontal -= point.horizontal * meanHeight / kSeaLevelRadius;
    }
    point.direction = observation.direction + orientation;
    if (point.direction < 0)
        point.direction += kFullTurn;
    coreSurvPolar(y, x, point.direction, point.horizontal, point.y, point.x);
    if (observation.height) {
        point.z = baseHeight + (observation.instrumentHeight - observation.targetHeight) +
                  point.horizontal / std::tan(zenith);
        if (observation.field)
            point.z += surveyCurvatureRefraction(point.horizontal);
    }
    return point;
}
