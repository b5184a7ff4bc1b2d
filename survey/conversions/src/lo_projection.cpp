/*
 * Converts between latitude and longitude and the project's LO coordinates. Both directions use
 * the project's projection when one is set and otherwise fall back to the built-in series, whose
 * axes are turned to suit the hemisphere.
 */
#include "survey/conversions/lo_projection.h"

#include <cmath>
#include <limits>

#include "platform/proj/projection.h"
#include "survey/conversions/lo_builtin.h"

namespace {

bool ProjectHasProjection() {
    return projGetProjectionNumber() != -1;
}

// The positions PROJ refuses (a latitude past the pole, a longitude beyond
// 10 radians, no number): the built-in series would give them a place.
bool BuiltInTakes(double latitude, double longitude) {
    // A NaN fails both comparisons, so it is refused as well.
    return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 10 * 180 / 3.141592653589793;
}

ELLIPSECONST BuiltInConstants() {
    ELLIPSECONST constants;
    surveyInitEllipseConst(constants);
    return constants;
}

}  // namespace

void surveyOrientBuiltInLO(int northern, double& y, double& x) {
    // One axis changes sign in either case, so applying this twice restores the input. That lets
    // the forward and inverse conversions share it.
    if (northern)
        y = -y;
    else
        x = -x;
}

void surveyLatLongToProjectLO(double latitude, double longitude, int lo, double& y, double& x) {
    if (ProjectHasProjection()) {
        projLatLongToLO(latitude, longitude, lo, y, x);
        return;
    }
    if (!BuiltInTakes(latitude, longitude)) {
        y = x = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    surveyGeoToLO(BuiltInConstants(), longitude, latitude, lo, y, x);
    surveyOrientBuiltInLO(projGetHemisphere(), y, x);
}

void surveyProjectLOToLatLong(double y, double x, int lo, double& latitude, double& longitude) {
    if (ProjectHasProjection()) {
        projLOToLatLong(y, x, lo, latitude, longitude);
        return;
    }
    // The inverse undoes the orientation before the series runs, where the forward conversion
    // applies it afterwards.
    double builtInY = y, builtInX = x;
    surveyOrientBuiltInLO(projGetHemisphere(), builtInY, builtInX);
    surveyLOToGeo(BuiltInConstants(), builtInY, builtInX, lo, longitude, latitude);
}
