/*
 * Opens help pages under "Survey/Dialogs/", with a null page giving that bare prefix, and switches
 * a window's tooltips by the shared toolTips setting.
 */
#include "survey/entry/survey_dialog_help.h"

#include <string>

#include "platform/ui/wnd.h"
#include "survey/entry/survey_state.h"

void surveyShowDialogHelp(HWND owner, const char* page) {
    dbfShowDialogHelp(owner, (std::string("Survey/Dialogs/") + (page != nullptr ? page : "")).c_str());
}

void surveyEnableToolTips(CWnd& dialog) {
    dialog.EnableToolTips(surveyState().toolTips != 0 ? TRUE : FALSE);
}
