/*
 * Function-local statics hold the one app object and the one shared survey state, each built on
 * first use. initSurveyAPI fills that state with the caller's window pointers and two global
 * defaults.
 */
#include "survey/entry/survey_app.h"

#include "core/defaults.h"
#include "platform/win/system_info.h"
#include "survey/entry/survey_state.h"

CSurveyApp& surveyApp() {
    static CSurveyApp app;
    return app;
}

SurveyState& surveyState() {
    static SurveyState state;
    return state;
}

void initSurveyAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output) {
    SurveyState& s = surveyState();
    s.frame = frame;
    s.cad = cad;
    s.output = output;
    // The mask keeps the low eight bits to fit the unsigned char: a stored 256 becomes 0.
    s.defaultPen = static_cast<unsigned char>(coreGetDefaultInt("Global", "DefaultPen", 255) & 0xFF);
    s.toolTips = coreGetDefaultInt("Global", "ToolTips", 1);
}

std::string surveyGetAppVersion() {
    return winLibraryFileVersion("Survey");
}
