// The browser's "Update Coordinates, Reference point": the theme's objects
// redrawn in the CAD window one attribute record after another in key order,
// from a GG_ID the user gives. The browser stays hidden for the whole run and
// comes back on the last record reached; the map shows the new geometry at
// the end, or when the browser closes if the user asked for that.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "cad/window/cad_window.h"
#include "coord_update_dlg.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/select_field_dlg.h"
#include "map/database/vl_database.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "theme_grid_coord_update_object.h"

namespace {

[[maybe_unused]] const bool kRegistered =
    (CThemeGridDlg::AddCommand(CThemeGridDlg::kCoordUpdate, &CThemeGridDlg::OnCoordUpdate), true);

// The prompt field: its column in the record set, -1 when the user gave
// none; a field the record set lacks is told and stops the command.
int ChoosePromptField(const CTheme& theme, const CVLTableGeneric& records, std::string& shown, HWND owner) {
    CVLTable* table = nullptr;
    mapGetDatabase()->GetTableByName(theme.AttribTable.c_str(), &table);
    std::string name;
    int index = -1;
    if (mapSelectField("Select field for prompt", table, name, index) == 0)
        return -1;
    mapCheckFieldName(name);
    const auto column = records.m_NameMap.find(name);
    if (column == records.m_NameMap.end()) {
        ErrorMessage(
            ("CoordUpdate: Field " + name + " is not in the records of table " + theme.AttribTable).c_str(),
            owner);
        return -1;
    }
    shown = mapDisplayFieldName(name);
    return column->second;
}

}  // namespace

void CThemeGridDlg::OnCoordUpdate() {
    if (!m_recordSet) {
        ErrorMessage("Table is not open", GetSafeHwnd());
        return;
    }
    if (!IsSourceTable()) {
        ErrorMessage("Cannot edit non-table themes", GetSafeHwnd());
        return;
    }
    CTheme* theme = Theme();
    CCadWindow* cad = mapState().cad;
    if (theme == nullptr || cad == nullptr)
        return;
    const int focused = std::max(m_grid.GetFocusCell().row, 1);
    int proposed = std::atoi(m_grid.GetItemText(focused, 1).c_str());
    if (proposed <= 0)
        proposed = std::atoi(m_grid.GetItemText(1, 1).c_str());

    CCoordUpdateDlg dialog(this);
    dialog.SetTheme(m_themeName, proposed);
    dialog.m_delayGraphicUpdate = m_pendingGraphicUpdate ? 1 : 0;
    if (dialog.DoModal() != IDOK)
        return;
    tCoordUpdateChoice choice;
    choice.reference = dialog.m_updateReference != 0;
    choice.boundary = dialog.m_updateBoundary != 0;
    choice.promptField = ChoosePromptField(*theme, *m_recordSet, choice.promptName, GetSafeHwnd());
    if (choice.promptField < 0)
        return;

    CVLTableCoords coords(theme->CoordTable, &mapGetDatabase()->Connection(), CRecordset::dynaset);
    coords.m_strFilter = "ID = 0 AND SEQUENCE = 0";
    bool opened = false;
    try {
        opened = coords.Open() != FALSE;
    } catch (const CDBException&) {
    }
    if (!opened) {
        ErrorMessage(
            ("CoordUpdate: Unable to open table " + theme->CoordTable + " for theme " + m_themeName).c_str(),
            GetSafeHwnd());
        return;
    }
    CVLTableGeneric& records = *m_recordSet;
    std::string key = theme->KeyName;
    mapCheckFieldName(key);
    records.m_strFilter = key + " >= " + std::to_string(dialog.m_firstId);
    records.m_strSort = key;
    bool requeried = false;
    try {
        requeried = records.CanRestart() && records.Requery();
    } catch (const CDBException&) {
    }
    if (!requeried) {
        ErrorMessage(("Can't requery attribute table " + theme->AttribTable).c_str(), GetSafeHwnd());
        records.m_strFilter.clear();
        records.m_strSort.clear();
        return;
    }

    ShowWindow(SW_HIDE);
    cad->SetFocus();
    int lastId = 0;
    MapCoordUpdateObject object(*this, *cad, *theme, coords, choice);
    for (; !records.IsEOF(); records.MoveNext()) {
        lastId = mapRecordObjectId(records);
        if (!object.Update())
            break;
    }

    ShowWindow(SW_SHOW);
    SetFocus();
    if (coords.IsOpen())
        coords.Close();
    records.m_strFilter.clear();
    records.m_strSort.clear();
    try {
        records.Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    const long lastFirst = records.GetRecordCount() - m_rowCount + 2;
    m_firstShownRecord =
        static_cast<int>(std::max(std::min<long>(lastId > 0 ? lastId : dialog.m_firstId, lastFirst), 1L));
    FillGrid();
    if (dialog.m_delayGraphicUpdate == 0)
        ApplyPendingGraphicUpdate();
}
