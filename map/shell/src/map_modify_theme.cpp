// GISMODIFYTHEME: one theme's attribute fields deleted and added, then the
// table list read again and the theme's reserved and marked fields found anew.

#include <string>

#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/shell/map_multi_user_question.h"
#include "map/shell/map_theme_commands.h"
#include "map/shell/theme_modify_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/wait_cursor.h"

void mapModifyTheme() {
    if (mapStartCommand() == 0 || !mapAskMultiUserContinue("Modify Theme"))
        return;
    mapCloseAllModalDialogs();
    std::string chosen;
    if (mapSelectTheme("Select theme", "", 0, 1, chosen, false, true) == 0)
        return;
    CThemeModifyDlg dialog(mapState().frame, chosen);
    if (dialog.DoModal() != IDOK)
        return;
    const CWaitCursor wait;
    CVLDatabase& database = *mapGetDatabase();
    database.FillTablesArray(0);
    if (CTheme* theme = database.GetThemeByName(chosen.c_str())) {
        theme->GetReservedFields();
        // The marks are held by column position, the file keeps them by
        // name: read again, a dropped field's marks do not pass to the next
        // field, and its labels go with it.
        theme->ReadSelectedFromDisk(0, 1);
    }
}
