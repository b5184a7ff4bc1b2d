#include "survey/calculations/calc_listing.h"

#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_settings_calculations.h"

std::string surveyCalcAngle(double radians) {
    return surveyListAngle(radians, surveyCalcState().dmsSeparator);
}

void surveyCalcListOrder(double y, double x, double& first, double& second) {
    surveyTraverseListOrder(y, x, first, second);
}

void surveyCalcAxisOrder(char& first, char& second) {
    const SurveyAxisLetters& axis = surveyCalcState().axis;
    const bool northEast = surveyListNorthEast();
    // An axis label without a letter leaves its head blank rather than
    // ending the heads' line where its letter would stand.
    auto head = [](char letter) { return letter != '\0' ? letter : ' '; };
    first = head(northEast ? axis.vertical : axis.horizontal);
    second = head(northEast ? axis.horizontal : axis.vertical);
}
