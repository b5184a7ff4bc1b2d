// GISRENAMETHEME: a theme's displayed name changed in THEMES, in the loaded
// theme, its view and its saved field display settings; its tables keep
// their names, since another view theme may use them.

#include <string>

#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/shell/map_multi_user_question.h"
#include "map/shell/map_theme_commands.h"
#include "map/shell/theme_rename_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/wait_cursor.h"

namespace {

constexpr const char* kMarked = "_Marked";

void Rename(CVLDatabase& database, const std::string& oldName, const std::string& newName) {
    if (database.GetThemeByName(newName.c_str()) != nullptr) {
        mapError(("A theme named " + newName + " already exists\nRenaming aborted").c_str());
        return;
    }
    CTheme* theme = database.GetThemeByName(oldName.c_str());
    if (theme == nullptr)
        return;
    const std::string sql =
        "UPDATE Themes SET Name = " + mapSqlLiteral(newName) + " WHERE Name = " + mapSqlLiteral(oldName);
    if (database.ExecSQL(sql.c_str()) == 0) {
        mapError("Unable to rename theme in Theme table");
        return;
    }
    theme->Rename(newName);
    database.SaveThemesToPersistant();
    const std::string folder = database.GetDSN();
    const std::string oldMarked = oldName + kMarked;
    CCSVFile marked;
    if (marked.OpenForRead(folder.c_str(), oldMarked.c_str()) != 0) {
        marked.Close();
        // Written under the new name first: a name no file can bear (a "/"
        // in it) keeps the old file rather than losing the user's marks.
        theme->SaveSelectedToDisk();
        const std::string newMarked = newName + kMarked;
        if (marked.OpenForRead(folder.c_str(), newMarked.c_str()) != 0) {
            marked.Close();
            mapDeleteCSVFile(folder.c_str(), oldMarked.c_str());
        }
    }
    database.UpdateLegendDisplay();
}

}  // namespace

void mapRenameTheme() {
    if (mapStartCommand() == 0 || !mapAskMultiUserContinue("Rename Theme"))
        return;
    mapCloseAllModalDialogs();
    std::string chosen;
    if (mapSelectTheme("Select theme", "", 0, 1, chosen, false, true) == 0)
        return;
    CThemeRenameDlg dialog(mapState().frame, chosen);
    if (dialog.DoModal() != IDOK)
        return;
    const CWaitCursor wait;
    Rename(*mapGetDatabase(), chosen, dialog.NewName());
}
