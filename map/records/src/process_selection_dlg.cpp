#include "map/records/process_selection_dlg.h"

namespace {

using P = CProcessSelectionDlg;

const DlgTemplate kTemplate{
    P::IDD,
    "Process Current Selection",
    {
        {P::kAdd, DlgKind::RadioButton, "Add to current selection", "mode", 7, 7, 141, 10},
        {P::kIntersect, DlgKind::RadioButton, "Intersect with current selection", "mode", 7, 24, 141, 10},
        {P::kReplace, DlgKind::RadioButton, "New selection (current selection cleared)", "mode", 7, 41, 141, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 51, 61, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 105, 61, 50, 14},
    },
    162,
    82,
};

}  // namespace

CProcessSelectionDlg::CProcessSelectionDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Process_New_Selection_Dialog.htm", {}) {}

BOOL CProcessSelectionDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    if (m_selected == 0) {
        m_mode = kAddMode;
        EndDialog(IDOK);
        return TRUE;
    }
    CheckRadioButton(kAdd, kReplace, kAdd);
    return TRUE;
}

void CProcessSelectionDlg::OnOK() {
    const int checked = GetCheckedRadioButton(kAdd, kReplace);
    m_mode = checked >= kAdd ? checked - kAdd : kAddMode;
    CMapDialog::OnOK();
}
