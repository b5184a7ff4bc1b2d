/*
 * Formats angles and orders coordinate pairs for the survey listings. The separator and axis
 * letters come from the book settings, while the order of the axes follows the CAD window, so both
 * are read afresh on each call.
 */
#include "survey/adjustments/traverse_listing.h"

#include <cstdio>
#include <cstdlib>

#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"

// Without a CAD window the order falls back to y before x.
bool surveyListNorthEast() {
    CCadWindow* cad = surveyState().cad;
    return cad != nullptr && cad->gsIsNorthEast() != 0;
}

std::string surveyListAngle(double radians, char separator, bool zeroPadded) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    // Seconds rounded up to a full turn are the zero direction.
    if (degrees == 360 || degrees == -360)
        degrees = 0;
    const char* const parts = zeroPadded ? "%c%02d%c%02d" : "%c%2d%c%2d";
    char rest[24];
    std::snprintf(rest, sizeof rest, parts, separator, std::abs(minutes), separator, std::abs(seconds));
    char text[40];
    // An integer 0 cannot carry a minus sign, so it is written as text, in the same
    // three-character width. With ':' and zero padding, minus 5 minutes 30 seconds gives "
    // -0:05:30"; an angle that rounds to zero gets no sign.
    if (radians < 0 && degrees == 0 && (minutes != 0 || seconds != 0))
        std::snprintf(text, sizeof text, " -0%s", rest);
    else
        std::snprintf(text, sizeof text, "%3d%s", degrees, rest);
    return text;
}

std::string surveyTraverseAngle(double radians) {
    return surveyListAngle(radians, traverseBookSettings().dmsSeparator);
}

std::string surveyTraverseDirection(double radians) {
    return surveyTraverseAngle(surveyFullTurn(radians));
}

void surveyTraverseListOrder(double y, double x, double& first, double& second) {
    const bool northEast = surveyListNorthEast();
    first = northEast ? x : y;
    second = northEast ? y : x;
}

// Letters and values are swapped together, so each letter stays with its own difference.
void surveyTraverseListAxes(double dy, double dx, char& firstLetter, double& first, char& secondLetter,
                            double& second) {
    const SurveyAxisLetters axis = traverseBookSettings().axis;
    const bool northEast = surveyListNorthEast();
    firstLetter = northEast ? axis.vertical : axis.horizontal;
    secondLetter = northEast ? axis.horizontal : axis.vertical;
    first = northEast ? dx : dy;
    second = northEast ? dy : dx;
}
