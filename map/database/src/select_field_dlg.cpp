/*
 * Lets the user pick one field of a table and gives back its name and position. OnInitDialog lists
 * the fields and OnOK turns the chosen row back into a position in m_fieldNames, both using
 * FirstListed as the offset. The dialog holds just a pointer to the table, which must outlive it.
 */
#include "map/database/select_field_dlg.h"

#include <array>

#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/vl_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSelectFieldDlg;

// The combo box must stay unsorted, since OnOK works out the field from the row number.
const DlgTemplate kTemplate{
    S::kResourceId,
    "Select Table Field",
    {
        {-1, DlgKind::Static, "Field", nullptr, 7, 7, 160, 8},
        {S::kFields, DlgKind::ComboDropList, "", nullptr, 7, 18, 160, 110},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 40, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 40, 50, 14},
    },
    174,
    61,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kFields, "Select the name of the field to be used from the table"},
}};

CComboBox* Fields(CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(S::kFields));
}

}  // namespace

CSelectFieldDlg::CSelectFieldDlg(const std::string& caption, const CVLTable* table, bool includeFirstField,
                                 CWnd* parent)
    : CMapDialog(kTemplate, parent, "CAD_Text_Dialog.htm", kTips),
      m_caption(caption),
      m_table(table),
      m_includeFirstField(includeFirstField) {}

BOOL CSelectFieldDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    SetWindowText(m_caption);
    CComboBox* combo = Fields(*this);
    if (m_table != nullptr)
        for (std::size_t i = static_cast<std::size_t>(FirstListed()); i < m_table->m_fieldNames.size(); ++i)
            combo->AddString(mapDisplayFieldName(m_table->m_fieldNames[i]).c_str());
    // A null table or one without fields to list ends as a cancel, so OnOK never gets to use a
    // null m_table.
    if (combo->GetCount() == 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    combo->SetCurSel(0);
    return TRUE;
}

void CSelectFieldDlg::OnOK() {
    const int selected = Fields(*this)->GetCurSel();
    if (selected < 0)
        return;
    // With FirstListed at 1, row 2 of the list is position 3 in the table.
    m_index = selected + FirstListed();
    // Taken from the table because the list holds display names.
    m_name = m_table->m_fieldNames[static_cast<std::size_t>(m_index)];
    CMapDialog::OnOK();
}

// Returns 0 on a cancel or when there is nothing to list, leaving name and index unchanged.
int mapSelectField(const std::string& caption, const CVLTable* table, std::string& name, int& index) {
    CSelectFieldDlg dialog(caption, table, false, mapState().frame);
    if (dialog.DoModal() != IDOK)
        return 0;
    name = dialog.FieldName();
    index = dialog.FieldIndex();
    return 1;
}
