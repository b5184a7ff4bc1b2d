/*
 * Asks for a legend name and writes it to the caller's string. The constructor copies the present
 * name into the dialog, and the caller's string is changed in OnOK, so cancelling leaves it as it
 * was. The string is held by pointer and must outlive the dialog.
 */
#include "map/ui/legend_name_dlg.h"

namespace {

using N = CLegendNameDlg;

const DlgTemplate kLegendNameTable{N::IDD,
                                   "Legend Name",
                                   {
                                       {-1, DlgKind::Static, "Enter a name for the legend", nullptr, 7, 7, 180, 8},
                                       {N::kNameEdit, DlgKind::Edit, nullptr, nullptr, 7, 19, 180, 12},
                                       {IDOK, DlgKind::DefPushButton, "OK", nullptr, 83, 39, 50, 14},
                                       {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 137, 39, 50, 14},
                                   },
                                   194,
                                   60};

const MapToolTip kLegendNameTips[] = {
    {N::kNameEdit, "Enter a name to be used for this legend"},
};

}  // namespace

CLegendNameDlg::CLegendNameDlg(std::string* name, CWnd* parent)
    : CMapDialog(kLegendNameTable, parent, "Legend_Name_Dialog.htm", kLegendNameTips),
      m_name(name),
      m_editName(name != nullptr ? *name : std::string()) {}

BOOL CLegendNameDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    SetDlgItemText(kNameEdit, m_editName.c_str());
    return TRUE;
}

void CLegendNameDlg::OnOK() {
    GetDlgItemText(kNameEdit, m_editName);
    // An empty name is stored like any other, and a null target is skipped. The edit is read
    // before the base handler closes the dialog.
    if (m_name != nullptr) {
        *m_name = m_editName;
    }
    CMapDialog::OnOK();
}
