/*
 * Traces a tool-tip notification back to a control id and lets the dialog's textOf supply the
 * words.
 */
#include "road_dialog_tips.h"

#include "database/points/dialog_help.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"

bool dbfRoadAnswerToolTip(LPARAM lParam, const std::function<const char*(int id)>& textOf) {
    TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr)
        return false;
    // Without this flag idFrom holds no window handle; the request counts as answered with its
    // text untouched.
    if ((tip->uFlags & TTF_IDISHWND) == 0)
        return true;
    const CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(tip->hdr.idFrom));
    const int id = control != nullptr ? control->GetDlgCtrlID() : 0;
    if (id != 0) {
        const char* text = textOf(id);
        tip->lpszText = text != nullptr ? text : "";
    }
    return true;
}
