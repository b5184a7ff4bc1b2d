/*
 * Holds the one state the conversion commands share and resets, at each command's start, the part
 * that command uses.
 */
#include "survey/conversions/conversion_state.h"

#include "platform/proj/projection.h"
#include "survey/entry/survey_settings_conversions.h"

ConversionState& conversionState() {
    static ConversionState state;
    return state;
}

void surveyBeginCoordConversion(CONVDETAIL& detail) {
    // Cleared before the init call, so whatever that call puts into detail survives.
    detail = {};
    surveyInitCoordConvertCommand(detail);
    ConversionState& state = conversionState();
    state.allPoints = 0;
    state.selectionCount = 0;
    state.userFactor = 0;
    state.escape = 0;
}

void surveyBeginFileConversion() {
    surveyInitFileConvertCommand();
    ConversionState& state = conversionState();
    state.destinationLo = projGetLO();
    state.miningGrid = 0;
    state.textLayerMode = 0;
    state.textLayer = 0;
    state.escape = 0;
}
