/*
 * Prepares a calculation command and runs its dialog. A CAD function in progress is ended first,
 * then an open terrain is required, and only after that are the state and the output set up.
 */
#include "survey/calculations/calc_command.h"

#include <string>

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"

bool surveyBeginCalcCommand(const char* title) {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return false;
    // Past the terrain check, so a refused command leaves no title in the output.
    surveyInitCalcCommand();
    surveyCalcState().escape = 0;
    surveyOutputSetup();
    if (title == nullptr)
        return true;
    const std::string text = title;
    surveyOutputLine("  %s", text.c_str());
    surveyOutputLine("  %s", std::string(text.size(), '=').c_str());
    return true;
}

void surveyRunCalcCommand(const char* title, int (*runDialog)()) {
    if (!surveyBeginCalcCommand(title))
        return;
    runDialog();
    surveyOutputNewLine();
}
