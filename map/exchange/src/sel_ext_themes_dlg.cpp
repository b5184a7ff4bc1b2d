/*
 * Lists the names of a theme record set for multiple selection and hands the chosen ones back in
 * m_names. OnInitDialog fills the list and ends the dialog as cancelled when it has nothing to
 * offer. OnOK keeps the dialog open until at least one name is selected.
 */
#include "map/exchange/sel_ext_themes_dlg.h"

#include <array>

#include "core/messages.h"
#include "map/database/recordset_theme_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSelExtThemesDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Select Themes to Import",
    {
        {S::kThemes, DlgKind::ListBox, "", nullptr, 7, 7, 122, 93, LBS_MULTIPLESEL},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 106, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 79, 106, 50, 14},
    },
    136,
    127,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kThemes, "Select the themes to be imported (Use shift- and control-click for multiple selections)"},
}};

CListBox* Themes(CDialog& dialog) {
    return static_cast<CListBox*>(dialog.GetDlgItem(S::kThemes));
}

std::string TrimmedRight(std::string text) {
    // For "Roads  " the last non-blank is at 4, so erasing starts at 5. A text of blanks only
    // gives npos, which plus 1 wraps to 0 and erases it all.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

CSelExtThemesDlg::CSelExtThemesDlg(CVLTableThemeList* themes, CWnd* parent)
    : CMapDialog(kTemplate, parent, nullptr, kTips), m_themes(themes) {}

BOOL CSelExtThemesDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CListBox* list = Themes(*this);
    if (!(m_themes->IsEOF() && m_themes->IsBOF()))  // an empty set cannot move
        for (m_themes->MoveFirst(); !m_themes->IsEOF(); m_themes->MoveNext())
            list->AddString(TrimmedRight(m_themes->m_Name).c_str());
    if (list->GetCount() == 0)
        EndDialog(IDCANCEL);
    return TRUE;
}

void CSelExtThemesDlg::OnOK() {
    CListBox* list = Themes(*this);
    if (list->GetSelCount() <= 0) {
        ErrorMessage("You must select at least one theme", m_hWnd);
        return;
    }
    // The names are read back from the list, so m_names holds them without their trailing blanks
    // and in list order.
    m_names.clear();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetSel(i) > 0) {
            std::string name;
            list->GetText(i, name);
            m_names.push_back(name);
        }
    CMapDialog::OnOK();
}

BOOL CSelExtThemesDlg::OnHelpInfo(void* helpInfo) {
    // Calls CDialog directly, passing over CMapDialog.
    return CDialog::OnHelpInfo(helpInfo);
}
