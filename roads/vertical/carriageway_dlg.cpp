/*
 * Asks which carriageway to edit with two radio buttons and hands the answer back through the
 * caller's own int. The dialog keeps a reference to that int from construction until OnOK writes
 * it, so the int must outlive the dialog.
 */
#include "vertical/carriageway_dlg.h"

#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CCarriageWayDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Carriageway Details",
    {
        {-1, DlgKind::GroupBox, "Carriageway to edit", nullptr, 7, 7, 140, 44},
        {D::kLeft, DlgKind::RadioButton, "Single / Left hand side", "side", 15, 20, 120, 10},
        {D::kRight, DlgKind::RadioButton, "Right hand side", "side", 15, 34, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 22, 58, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 80, 58, 50, 14},
    },
    154,
    79,
};

}  // namespace

CCarriageWayDlg::CCarriageWayDlg(CWnd* parent, int& activeSide)
    : CDialog(kTemplate, parent), m_activeSide(activeSide) {}

BOOL CCarriageWayDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Anything but 0 opens on the right hand side: a side of 2 would show Right and come back as 1
    // on OK.
    CheckDlgButton(m_activeSide == 0 ? kLeft : kRight, BST_CHECKED);
    dbfSetDialogToolTips(
        *this, {{kLeft, "Select this option if you want to edit the Left Hand side carriageway"},
                {kRight, "Select this option if you want to edit the Right Hand side carriageway"}});
    return TRUE;
}

void CCarriageWayDlg::OnOK() {
    m_activeSide = IsDlgButtonChecked(kLeft) == BST_CHECKED ? 0 : 1;
    CDialog::OnOK();
}

BOOL CCarriageWayDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Vertical_Carriageway_Details_Dialog.htm");
    return TRUE;
}
