#include "survey/entry/point_command.h"

#include <cstring>

#include "cad/window/cad_window.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_settings_readings.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

SurveyPointParams& surveyPointParams() {
    static SurveyPointParams params;
    return params;
}

SurveyWork& surveyWork() {
    static SurveyWork work;
    return work;
}

void surveyInitPointCommand() {
    SurveyPointParams& params = surveyPointParams();
    SurveyPointParams reset;
    reset.baseSurface = params.baseSurface;
    reset.workSurface = params.workSurface;
    reset.action = params.action;
    reset.heightDiff = params.heightDiff;
    reset.inPlace = params.inPlace;
    std::memcpy(reset.fenceName, params.fenceName, sizeof reset.fenceName);
    const SurveyAxisLetters letters = surveyReadAxisLetters();
    reset.axisLetters[0] = letters.horizontal;
    reset.axisLetters[1] = letters.vertical;
    params = reset;
    dbfLoadNameFilter(&surveyWork().filter);
}

bool surveyPointDatabaseReady() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen() != 0;
}

bool surveyBeginPointCommand() {
    if (!surveyPointDatabaseReady())
        return false;
    surveyInitPointCommand();
    surveyPointParams().escapeFlag = 0;
    return true;
}
