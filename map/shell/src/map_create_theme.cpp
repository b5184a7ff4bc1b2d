// GISCREATETHEME: the tables of an empty theme made and the theme
// registered; a failed attribute table or THEMES row takes the tables made
// with it, so no half-made theme stays.

#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/shell/create_theme_dlg.h"
#include "map/shell/map_new_theme.h"
#include "map/shell/map_theme_commands.h"
#include "platform/ui/mdi_frame_wnd.h"

void mapCreateTheme() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CCreateThemeDlg dialog(mapState().frame);
    if (dialog.DoModal() != IDOK)
        return;
    mapMakeNewTheme(dialog.ThemeName(), dialog.ThemeType(), dialog.Fields());
}
