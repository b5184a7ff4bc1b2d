// GISSELECTGRIDQUERY and the call that opens the browser: one browser at a
// time, in the record windows' slot, where it stood last time.

#include "map/records/theme_browser.h"

#include <memory>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/window_placement.h"
#include "map/database/map_command_start.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

void mapSelectGridQuery() {
    if (mapStartCommand() == 0)
        return;
    if (mapIsThemeGridDlgOpen()) {
        CCadWindow* cad = mapState().cad;
        if (ConfirmMessage("You are already browsing a theme !\nDo you want to change themes ?",
                           cad != nullptr ? cad->GetSafeHwnd() : nullptr) != IDYES)
            return;
        mapCloseThemeGridDlg();
    }
    std::string chosen;
    if (mapSelectTheme("Select theme", "", 0, 0, chosen, true, true) == 0)
        return;
    mapCloseObjectPropertyDlg();
    mapCloseQBEDlg();
    mapShowThemeGridDlg(chosen);
}

int mapShowThemeGridDlg(const std::string& theme) {
    mapCloseThemeGridDlg();
    CWnd* frame = mapState().frame;
    std::unique_ptr<CThemeGridDlg> browser;
    try {
        browser = std::make_unique<CThemeGridDlg>(frame);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    browser->SetThemeName(theme);
    // Without a name the start ends the dialog, which the slot must not keep.
    if (!browser->Create(frame) || browser->m_hWnd == nullptr || theme.empty())
        return 0;
    CWindowPlacement().Restore("ThemeGridDlg", browser.get());
    browser->ShowWindow(SW_SHOW);
    MapRecordWindows& windows = mapRecordWindows();
    windows.themeGridTheme = theme;
    windows.themeGrid = std::move(browser);
    return 1;
}
