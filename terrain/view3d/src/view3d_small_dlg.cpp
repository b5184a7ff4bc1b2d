/*
 * Sends the Help button's click and the help call to one topic, and answers tooltip requests from
 * a table the derived dialog supplies. The topic pointer and the span are kept, not copied, so the
 * string and the table must outlive the dialog.
 */
#include "view3d_small_dlg.h"

#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

CView3DSmallDlg::CView3DSmallDlg(const DlgTemplate& dialogTemplate, CWnd* parent, const char* helpTopic,
                                 std::span<const DbfToolTip> tips)
    : CDialog(dialogTemplate, parent), m_helpTopic(helpTopic), m_tips(tips) {}

BOOL CView3DSmallDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CView3DSmallDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CView3DSmallDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpTopic);
    return TRUE;
}

BOOL CView3DSmallDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, m_tips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// An id with no control in the dialog is passed over without an error.
void CView3DSmallDlg::Enable(int id, bool enabled) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enabled ? TRUE : FALSE);
}
