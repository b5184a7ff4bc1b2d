#pragma once
// What the library's dialogs share: F1 opens the dialog's page of the help
// file "Tevan6.chm" beside the program, and the controls' tool tips show while
// the library's tool-tip setting is on.

#include <initializer_list>
#include <span>

#include "platform/win/windefs.h"

class CDialog;
class CWnd;
struct TOOLTIPTEXT;

struct DbfToolTip {
    int id;
    const char* text;
};

// Opens topic (a page path inside the help file; empty: the file itself);
// the user is told which file could not be opened when that fails.
void dbfShowDialogHelp(HWND owner, const char* topic);
void dbfSetDialogToolTips(CDialog& dialog, std::initializer_list<DbfToolTip> tips);
// The tool-tip request (TTN_NEEDTEXT) a WM_NOTIFY carries, else null; and the
// control of dialog it asks about (by window or by id), null when none.
TOOLTIPTEXT* dbfToolTipRequest(LPARAM lParam);
const CWnd* dbfToolTipControl(const CWnd& dialog, const TOOLTIPTEXT& request);
// Answers the tool-tip request a WM_NOTIFY carries with the tip of the
// control it asks about (none for a control not listed); false for any
// other notification.
bool dbfAnswerToolTip(const CWnd& dialog, LPARAM lParam, std::span<const DbfToolTip> tips);
