/*
 * Keeps the state of the calculation, heighting and transform commands in one static object each.
 * Every init call resets its object, then loads the shared readings and sets fixed starting names
 * or angles.
 */
#include "survey/entry/survey_settings_calculations.h"

#include <numbers>

#include "database/points/name_filter.h"
#include "survey/entry/survey_work.h"

SurveyCalcState& surveyCalcState() {
    static SurveyCalcState state;
    return state;
}

HeightingCommandSettings& heightingCommandSettings() {
    static HeightingCommandSettings settings;
    return settings;
}

TransformCommandSettings& transformCommandSettings() {
    static TransformCommandSettings settings;
    return settings;
}

void surveyInitCalcCommand() {
    SurveyCalcState& s = surveyCalcState() = {};
    s.axis = surveyReadAxisLetters();
    s.dmsSeparator = surveyReadDmsSeparator();
    s.destinationSurface = static_cast<std::uint16_t>(surveyReadBaseSurface());
    // The filter belongs to surveyWork and is not covered by the reset above. The file conversion
    // command loads the same one.
    dbfLoadNameFilter(&surveyWork().filter);
    s.firstStation = "P1";
    s.secondStation = "P2";
    s.thirdStation = "P3";
    s.targetPoint = "C1";
    s.orientationStation = "TRIG";
    s.walkingDistance = 100;
    s.solution.solution = 0;
}

void surveyInitHeightingCommand() {
    HeightingCommandSettings& s = heightingCommandSettings() = {};
    s.dmsSeparator = surveyReadDmsSeparator();
    // Both circles start at a horizontal sight, in radians: 90 degrees on the left and 270 on the
    // right.
    s.circleLeft = std::numbers::pi / 2;
    s.circleRight = 3 * std::numbers::pi / 2;
}

void surveyInitTransformCommand() {
    TransformCommandSettings& s = transformCommandSettings() = {};
    s.dmsSeparator = surveyReadDmsSeparator();
    s.pointName = "P1";
}
