/*
 * Asks for an ODBC data source, picked from the listed ones or typed as a new name. OnInitDialog
 * fills the combo box, OnCommand records a pick at once, and OnOK settles the answer from the text
 * and the selection. The answer is m_source together with m_newSource, which is 1 for a name that
 * is not listed.
 */
#include "map/database/sel_source_dlg.h"

#include <array>
#include <string>

#include "platform/odbc/odbc_data_sources.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSelSourceDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Select ODBC Project",
    {
        {-1, DlgKind::Static, "ODBC data source", nullptr, 7, 7, 180, 8},
        {S::kSources, DlgKind::ComboDropDown, "", nullptr, 7, 18, 180, 120, CBS_SORT},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 60, 40, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 137, 40, 50, 14},
    },
    194,
    61,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kSources, "Select an existing data source to be used, or type the name of a new data source to create"},
}};

CComboBox* Sources(CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(S::kSources));
}

std::string Entry(const CComboBox& combo, int index) {
    std::string text;
    combo.GetLBText(index, text);
    return text;
}

}  // namespace

CSelSourceDlg::CSelSourceDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Select_ODBC_Project_Dialog.htm", kTips) {}

BOOL CSelSourceDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    SetWindowText(m_caption);
    CComboBox* combo = Sources(*this);
    for (const OdbcDataSourceEntry& source : OdbcListDataSources())
        combo->AddString(source.name.c_str());
    combo->SetCurSel(-1);
    return TRUE;
}

BOOL CSelSourceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The edit field still shows the old text when CBN_SELCHANGE arrives, so the name is read from
    // the list.
    if (LOWORD(wParam) == kSources && HIWORD(wParam) == CBN_SELCHANGE) {
        CComboBox* combo = Sources(*this);
        if (combo->GetCurSel() >= 0) {
            m_source = Entry(*combo, combo->GetCurSel());
            m_newSource = 0;
        }
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CSelSourceDlg::OnOK() {
    CComboBox* combo = Sources(*this);
    std::string typed;
    combo->GetWindowText(typed);
    const int selected = combo->GetCurSel();
    // The text may have been edited after a pick, so the selection counts only while both agree.
    if (selected >= 0 && Entry(*combo, selected) == typed) {
        m_source = typed;
        m_newSource = 0;
    } else {
        // With no name there is nothing to return, so the dialog stays open.
        if (typed.empty())
            return;
        m_source = typed;
        // FindStringExact ignores case: "roads" typed beside a listed "Roads" is not new, though
        // m_source keeps the typed spelling.
        m_newSource = combo->FindStringExact(-1, typed.c_str()) == CB_ERR ? 1 : 0;
    }
    CMapDialog::OnOK();
}

void CSelSourceDlg::OnCancel() {
    m_source = kNoneChosen;
    CMapDialog::OnCancel();
}
