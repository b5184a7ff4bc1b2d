#include "survey/conversions/lo_projection.h"

#include "platform/proj/projection.h"
#include "survey/conversions/lo_builtin.h"

namespace {

bool ProjectHasProjection() {
    return projGetProjectionNumber() != -1;
}

ELLIPSECONST BuiltInConstants() {
    ELLIPSECONST constants;
    surveyInitEllipseConst(constants);
    return constants;
}

}  // namespace

void surveyOrientBuiltInLO(int northern, double& y, double& x) {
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
    surveyGeoToLO(BuiltInConstants(), longitude, latitude, lo, y, x);
    surveyOrientBuiltInLO(projGetHemisphere(), y, x);
}

void surveyProjectLOToLatLong(double y, double x, int lo, double& latitude, double& longitude) {
    if (ProjectHasProjection()) {
        projLOToLatLong(y, x, lo, latitude, longitude);
        return;
    }
    double builtInY = y, builtInX = x;
    surveyOrientBuiltInLO(projGetHemisphere(), builtInY, builtInX);
    surveyLOToGeo(BuiltInConstants(), builtInY, builtInX, lo, longitude, latitude);
}
