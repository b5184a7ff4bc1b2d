/*
 * Holds the settings of the import and list commands in static objects. Each init call resets its
 * object before adding stored or project values and fixed starting texts.
 */
#include "survey/entry/survey_settings_exchange.h"

#include "core/defaults.h"
#include "platform/proj/projection.h"

ImportCommandSettings& importCommandSettings() {
    static ImportCommandSettings settings;
    return settings;
}

ListCommandSettings& listCommandSettings() {
    static ListCommandSettings settings;
    return settings;
}

void surveyInitImport() {
    // The reset also covers surfaceUsed and surfaceMap, so the surfaces of an earlier import do
    // not carry over.
    ImportCommandSettings& s = importCommandSettings() = {};
    s.radius = coreGetDefaultDouble("Survey", "Radius", 1);
    s.mossColumns = coreGetDefaultInt("SurveyImport", "MossCols", 3);
    s.userFile = "Untitled";
}

void surveyInitListCommand() {
    ListCommandSettings& s = listCommandSettings() = {};
    s.axis = surveyReadAxisLetters();
    s.lo = projGetLO();
    s.pointName = "MH1";
    s.bookPage = "1";
    s.calcPage = "1";
}
