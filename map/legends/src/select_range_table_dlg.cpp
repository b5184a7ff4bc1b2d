/*
 * Shows a drop-down list of the range tables named in one list file. The caller sets m_listName
 * before the dialog opens, OnInitDialog fills the combo box from the file's first column, and OnOK
 * leaves the chosen name in m_rangeTableName for the caller to read.
 */
#include "map/legends/select_range_table_dlg.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSelectRangeTableDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Select Range Table",
    {
        {-1, DlgKind::Static, "Range table", nullptr, 7, 7, 160, 8},
        {S::kRangeTables, DlgKind::ComboDropList, "", nullptr, 7, 18, 160, 110},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 40, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 40, 50, 14},
    },
    174,
    61,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kRangeTables, "Select the existing range table to be processed"},
}};

CComboBox* RangeTables(CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(S::kRangeTables));
}

}  // namespace

CSelectRangeTableDlg::CSelectRangeTableDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Select_Range_Table_Dialog.htm", kTips) {}

BOOL CSelectRangeTableDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CCSVFile list;
    if (list.OpenForRead(mapGetDatabase()->GetDSN(), m_listName.c_str()) == 0) {
        // With no list to choose from, the dialog ends as if cancelled, so the caller loads
        // nothing.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    std::vector<std::string> names;
    // A blank line names no range table; listed first, it would be chosen.
    while (list.ReadNextRow() != 0)
        if (!list.m_row.front().empty())
            names.push_back(list.m_row.front());
    // Sorted as the list's resource asks, case aside.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Puts "alpha" before "Beta", where a plain comparison would put the capital first.
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    CComboBox* combo = RangeTables(*this);
    for (const std::string& name : names)
        combo->AddString(name.c_str());
    combo->SetCurSel(0);
    return TRUE;
}

void CSelectRangeTableDlg::OnOK() {
    CComboBox* combo = RangeTables(*this);
    // With nothing selected, as when the list names no range table, OK does nothing and the dialog
    // stays open.
    if (combo->GetCurSel() < 0)
        return;
    // Read while the combo box still exists, before the base class ends the dialog.
    combo->GetLBText(combo->GetCurSel(), m_rangeTableName);
    CMapDialog::OnOK();
}
