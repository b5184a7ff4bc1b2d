#include "survey/entry/survey_settings_calculations.h"

#include <numbers>

#include "database/points/name_filter.h"
#include "survey/entry/survey_work.h"

CalcCommandSettings& calcCommandSettings() {
    static CalcCommandSettings settings;
    return settings;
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
    CalcCommandSettings& s = calcCommandSettings() = {};
    s.axis = surveyReadAxisLetters();
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
    dbfLoadNameFilter(&surveyWork().filter);
    s.firstStation = "P1";
    s.secondStation = "P2";
    s.thirdStation = "P3";
    s.targetPoint = "C1";
    s.orientationStation = "TRIG";
    s.walkingDistance = 100;
}

void surveyInitHeightingCommand() {
    HeightingCommandSettings& s = heightingCommandSettings() = {};
    s.dmsSeparator = surveyReadDmsSeparator();
    s.circleLeft = std::numbers::pi / 2;
    s.circleRight = 3 * std::numbers::pi / 2;
}

void surveyInitTransformCommand() {
    TransformCommandSettings& s = transformCommandSettings() = {};
    s.dmsSeparator = surveyReadDmsSeparator();
    s.pointName = "P1";
}
