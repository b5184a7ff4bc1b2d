// GISQUERY and GISTHEMEJOIN: their dialog over the main window, the map
// redrawn when it made (or tried to make) a theme.

#include "cad/window/cad_window.h"
#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/records/map_query_commands.h"
#include "map/records/query_theme_dlg.h"
#include "map/records/sql_join_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

void Refresh() {
    if (CCadWindow* cad = mapState().cad)
        cad->gsRefresh();
}

}  // namespace

void mapQuery() {
    if (mapStartCommand() == 0)
        return;
    CQueryThemeDlg dialog(mapState().frame);
    if (dialog.DoModal() == IDOK)
        Refresh();
}

void mapThemeJoin() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CSQLJoinDlg dialog(mapState().frame);
    if (dialog.DoModal() == IDOK)
        Refresh();
}
