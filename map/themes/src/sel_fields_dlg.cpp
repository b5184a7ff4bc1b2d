/*
 * Lets the user choose which attribute columns of a theme are processed. OnInitDialog finds the
 * theme by name and fills the list from its table, and OnOK writes the selection back to the
 * theme's Wanted flags and saves them. Both rely on list row and table column having the same
 * number, so the list must stay unsorted and complete.
 */
#include "map/themes/sel_fields_dlg.h"

#include <array>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "theme_tables.h"

namespace {

using S = CSelFieldsDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Field Selection",
    {
        {S::kFields, DlgKind::ListBox, "", nullptr, 7, 7, 160, 110, LBS_EXTENDEDSEL},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 124, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 124, 50, 14},
    },
    174,
    145,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kFields, "Select the fields to be processed (Use shift- and control-click for multiple selections)"},
}};

CListBox* Fields(CDialog& dialog) {
    return static_cast<CListBox*>(dialog.GetDlgItem(S::kFields));
}

}  // namespace

CSelFieldsDlg::CSelFieldsDlg(CWnd* parent, const std::string& themeName)
    : CMapDialog(kTemplate, parent, "Select_Fields_Dialog.htm", kTips), m_themeName(themeName) {}

BOOL CSelFieldsDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CVLDatabase* database = mapGetDatabase();
    m_theme = database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
    const CVLTable* table = m_theme != nullptr ? mapListedTable(m_theme->AttribTable) : nullptr;
    // Without a database, theme or listed table there is nothing to choose from, so the dialog
    // closes as cancelled.
    if (table == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CListBox* list = Fields(*this);
    for (std::size_t column = 0; column < table->m_fieldNames.size(); ++column) {
        list->AddString(mapDisplayFieldName(table->m_fieldNames[column]).c_str());
        if (m_theme->IsFieldWanted(static_cast<int>(column)) != 0)
            list->SetSel(static_cast<int>(column));
    }
    return TRUE;
}

void CSelFieldsDlg::OnOK() {
    CListBox* list = Fields(*this);
    // Returning without the base OnOK keeps the dialog open for another try.
    if (list->GetSelCount() <= 0) {
        ErrorMessage("You must select at least one field", m_hWnd);
        return;
    }
    // The flags are rebuilt from nothing, one for each row: three rows with only the middle one
    // selected give 0, 1, 0.
    m_theme->Wanted.clear();
    for (int i = 0; i < list->GetCount(); ++i)
        m_theme->Wanted.push_back(list->GetSel(i) > 0 ? 1 : 0);
    m_theme->SaveSelectedToDisk();
    CMapDialog::OnOK();
}
