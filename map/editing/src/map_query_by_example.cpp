// GISQUERYBYEXAMPLE and the call that opens the form: one form at a time, in
// the record windows' slot, where it stood last time.

#include <memory>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/window_placement.h"
#include "map/database/map_command_start.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/editing/qbe_dlg.h"
#include "map/shell/map_services.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

void mapQueryByExample() {
    if (mapStartCommand() == 0)
        return;
    if (mapIsQBEDlgOpen()) {
        CCadWindow* cad = mapState().cad;
        if (ConfirmMessage("You are already querying a theme !\nDo you want to change themes ?",
                           cad != nullptr ? cad->GetSafeHwnd() : nullptr) != IDYES)
            return;
        mapCloseQBEDlg();
    }
    std::string chosen;
    if (mapSelectTheme("Select theme", "", 0, 0, chosen, true, true) == 0)
        return;
    mapCloseObjectPropertyDlg();
    mapCloseThemeGridDlg();
    mapShowQBEDlg(chosen);
}

int mapShowQBEDlg(const std::string& theme) {
    mapCloseQBEDlg();
    CWnd* frame = mapState().frame;
    std::unique_ptr<CQBEDlg> form;
    try {
        form = std::make_unique<CQBEDlg>(frame);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    form->SetThemeName(theme);
    // Without a name the start ends the dialog, which the slot must not keep.
    if (!form->Create(frame) || form->m_hWnd == nullptr || theme.empty())
        return 0;
    CWindowPlacement().Restore("QBEDlg", form.get());
    form->ShowWindow(SW_SHOW);
    mapRecordWindows().queryByExample = std::move(form);
    return 1;
}
