/*
 * Holds the one import state the import code shares, and shifts or scales a record by its
 * constants.
 */
#include "survey/exchange/import_state.h"

#include "database/points/survey_coord.h"
#include "survey/entry/survey_settings_exchange.h"

SurveyImportState& surveyImportState() {
    static SurveyImportState state;
    return state;
}

void surveyResetImportState() {
    surveyInitImport();
    importCommandSettings().escapeFlag = 0;
    // The serial import's crossing check is the user's until the program ends.
    const bool checkCrossing = surveyImportState().options.checkCrossing;
    // Assigned in place, so references taken earlier to the state stay valid and read the new
    // values.
    surveyImportState() = {};
    surveyImportState().options.checkCrossing = checkCrossing;
}

// For y = 100 and constantY = 5, add gives 105, otherwise 500.
void surveyApplyImportConstants(SURVCOORD& rec) {
    const ASCII_OPTIONS& o = surveyImportState().options;
    if (o.add) {
        rec.y += o.constantY;
        rec.x += o.constantX;
        rec.z += o.constantZ;
    } else {
        rec.y *= o.constantY;
        rec.x *= o.constantX;
        rec.z *= o.constantZ;
    }
}
