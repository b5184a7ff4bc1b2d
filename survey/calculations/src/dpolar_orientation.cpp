#include "survey/calculations/dpolar_orientation.h"

#include <cstdio>
#include <numbers>

#include "core/survey_functions.h"

double surveyOrientationCorrection(double join, double observed) {
    const double correction = join - observed;
    return correction <= 1e-12 ? correction + 2 * std::numbers::pi : correction;
}

double surveyOrientationShown(double correction) {
    const double shown = coreRadDms(correction, 1);
    return shown == 0 ? 360.0 : shown;
}

std::string surveyOrientationJoinText(double join, char separator) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(join, degrees, minutes, seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%3d%c%2d%c%2d", degrees, separator, minutes, separator, seconds);
    return text;
}

std::string surveyOrientationDistanceText(double metres) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3lf km", metres / 1000);
    return text;
}
