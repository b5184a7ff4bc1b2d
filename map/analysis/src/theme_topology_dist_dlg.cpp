/*
 * Builds the dialog that asks for the node separation and keeps the accepted value in
 * m_separation, which the caller reads after DoModal returns IDOK.
 */
#include "theme_topology_dist_dlg.h"

#include "core/number_edit.h"

namespace {

using D = CTopoDistDlg;

const DlgTemplate kTemplate{
    D::IDD,
    "Node Separation",
    {
        {-1, DlgKind::Static,
         "Enter maximum separation between nodes in order to consider nodes as still being coincident",
         nullptr, 7, 7, 150, 24},
        {D::kSeparation, DlgKind::Edit, nullptr, nullptr, 7, 35, 60, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 53, 56, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 107, 56, 50, 14},
    },
    164,
    77,
};

}  // namespace

CTopoDistDlg::CTopoDistDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Maximum_Error_Dialog.htm", {}),
      m_separationEdit(std::make_unique<CFloatEdit>()) {}

// Defined here, where CFloatEdit is a complete type, because the unique_ptr must be able to delete
// it.
CTopoDistDlg::~CTopoDistDlg() = default;

BOOL CTopoDistDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    // Comes after the base class call, since the edit control must exist before it can be
    // subclassed.
    m_separationEdit->SubclassDlgItem(kSeparation, this);
    m_separationEdit->SetParameters(0, kLargest, "%.3lf");
    m_separationEdit->SetValue(0);
    return TRUE;
}

void CTopoDistDlg::OnOK() {
    const double separation = m_separationEdit->GetValue();
    // A value put back into its limits is shown, not taken: the user sees
    // what the next OK takes.
    if (m_separationEdit->TakeCorrection())
        return;
    // Stored before the base call, which ends the dialog.
    m_separation = separation;
    CMapDialog::OnOK();
}
