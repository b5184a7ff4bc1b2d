#pragma once
// What every dialog of the survey library does alike: F1 opens its page
// under "Survey/Dialogs/" of the help file "Tevan6.chm" beside the program,
// and its controls ask the dialog for their tool tips while the library's
// tool-tip setting ([Global] ToolTips, read at start-up) is on. A dialog
// answers them in its OnNotify with dbfAnswerToolTip and its table of tips.

#include "database/points/dialog_help.h"
#include "platform/win/windefs.h"

class CWnd;

// page: the dialog's page name ("Point_Selection_Dialog.htm"). When the help
// file cannot be opened the user is told so ("Unable to open help file")
// over owner, and the dialog stays open.
void surveyShowDialogHelp(HWND owner, const char* page);
// Called from OnInitDialog: tool tips on or off as the library's setting is.
void surveyEnableToolTips(CWnd& dialog);
