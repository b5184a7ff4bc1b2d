// The order and the columns of the browser's page: the sort field lives as
// long as the browser, the shown fields are stored with the theme.

#include <string>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/select_field_dlg.h"
#include "map/database/vl_database.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/sel_fields_dlg.h"
#include "map/themes/theme.h"

void CThemeGridDlg::OnSelectSortField() {
    CTheme* theme = Theme();
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    if (theme == nullptr || database == nullptr || database->GetTableByName(theme->AttribTable.c_str(), &table) < 0)
        return;
    // The key is offered too: the way back to the order the browser starts in.
    CSelectFieldDlg dialog("Select field for sorting", table, true, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string name = dialog.FieldName();
    mapCheckFieldName(name);
    m_sortField = name;
    FillGrid();
}

void CThemeGridDlg::OnSelectFields() {
    CSelFieldsDlg dialog(this, m_themeName);
    if (dialog.DoModal() != IDOK)
        return;
    SetupGrid();
    MarkReadOnlyColumns();
}
