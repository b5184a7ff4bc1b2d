/*
 * Answers a tool tip request with the callback's text for the control's id and enabled state, or
 * with an empty text when no control is found.
 */
#include "dialog_tool_tips.h"

#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"

BOOL terrainAnswerToolTip(const CWnd& dialog, LPARAM lParam, tToolTipText text) {
    TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr)
        return FALSE;
    const CWnd* control = dbfToolTipControl(dialog, *tip);
    tip->lpszText =
        control != nullptr ? text(control->GetDlgCtrlID(), control->IsWindowEnabled() != FALSE) : "";
    return TRUE;
}
