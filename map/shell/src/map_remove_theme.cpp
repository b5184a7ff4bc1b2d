// GISREMOVETHEME: each chosen theme, once the user says so, out of SQLList
// and THEMES, then its tables, its legend's range tables and their lists
// dropped or deleted. A theme whose SQLList or THEMES row stays is left
// whole; once its THEMES row is gone it leaves the loaded themes whatever
// drop fails, the tables left for the theme check to find.

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/recordset_generic.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/shell/map_multi_user_question.h"
#include "map/shell/map_theme_commands.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"

namespace {

constexpr const char* kCaption = "Remove Theme";

int DropTable(CVLDatabase& database, const std::string& name) {
    return database.ExecSQL(("DROP TABLE " + mapQuotedName(name)).c_str());
}

// The first field of every row of a project table.
std::vector<std::string> FirstFields(CVLDatabase& database, const std::string& table) {
    std::vector<std::string> names;
    CVLTableGeneric rows(table, &database.Connection(), CRecordset::forwardOnly);
    try {
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            if (!rows.m_FieldValues.empty())
                names.push_back(rows.m_FieldValues[0]);
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    rows.Close();
    return names;
}

// The range tables the legend saved, listed by name in a project table or
// in a CSV file of the list's name, and the list itself.
void RemoveRangeTables(CVLDatabase& database, const std::string& list) {
    if (list.empty())
        return;
    CVLTable* table = nullptr;
    if (database.GetTableByName(list.c_str(), &table) >= 0) {
        for (const std::string& name : FirstFields(database, list))
            DropTable(database, name);
        DropTable(database, list);
    }
    const std::string folder = database.GetDSN();
    CCSVFile file;
    if (file.OpenForRead(folder.c_str(), list.c_str()) != 0) {
        while (file.ReadNextRow() != 0)
            if (!file.m_row.empty())
                mapDeleteCSVFile(folder.c_str(), file.m_row[0].c_str());
        file.Close();
        mapDeleteCSVFile(folder.c_str(), list.c_str());
    }
}

void RemoveTheme(CVLDatabase& database, const std::string& name) {
    if (MessageBox(mapMessageOwner(), ("Delete theme " + name + "?").c_str(), kCaption, MB_YESNO) != IDYES)
        return;
    CTheme* theme = database.GetThemeByName(name.c_str());
    if (theme == nullptr)
        return;
    theme->KillCacheFile();
    if (theme->SQLTableIndex != 0 &&
        database.ExecSQL(("DELETE FROM SQLList WHERE ID = " + std::to_string(theme->SQLTableIndex)).c_str()) == 0) {
        mapError("Unable to remove view from SQLList");
        return;
    }
    if (database.ExecSQL(("DELETE FROM Themes WHERE Name = " + mapSqlLiteral(name)).c_str()) == 0) {
        mapError("Failed to remove the Theme from the Theme Table!");
        return;
    }
    // By the table list, which knows a view (a buffer's tables) from a table.
    if (database.DropTableByName(theme->AttribTable.c_str()) == 0) {
        mapError("Failed to remove the Attributes table!");
    } else {
        RemoveRangeTables(database, theme->RangeTables);
        if (database.DropTableByName(theme->CoordTable.c_str()) == 0)
            mapError("Failed to remove the Coordinates table!");
    }
    theme->DeleteSelectedFromDisk();
    database.FillTablesArray(0);
    database.RemoveThemeByName(name.c_str());
}

}  // namespace

void mapRemoveTheme() {
    if (mapStartCommand() == 0 || !mapAskMultiUserContinue(kCaption))
        return;
    mapCloseAllModalDialogs();
    CMultiSelectThemeDlg dialog(mapState().frame);
    dialog.SetCaption("Select Themes to Delete");
    dialog.SetTableKinds(0);
    if (dialog.DoModal() != IDOK)
        return;
    const CWaitCursor wait;
    CVLDatabase& database = *mapGetDatabase();
    for (const std::string& name : dialog.Chosen())
        RemoveTheme(database, name);
    if (CCadWindow* cad = mapState().cad)
        cad->gsRefresh();
}
