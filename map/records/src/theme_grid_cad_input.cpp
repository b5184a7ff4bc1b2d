// The browser steps aside while the CAD window takes points or outlines for
// one of its commands: hidden, so that it hides nothing of the map, with its
// tool bar off, so that no second command starts meanwhile.

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/records/theme_grid_dlg.h"

void CThemeGridDlg::HandInputToCad() {
    CCadWindow* cad = mapState().cad;
    if (cad != nullptr)
        cad->gsEndFunc();
    EnableToolBar(FALSE);
    ShowWindow(SW_HIDE);
    if (cad != nullptr)
        cad->SetFocus();
}

void CThemeGridDlg::TakeInputBack() {
    ShowWindow(SW_SHOW);
    SetFocus();
    if (CCadWindow* cad = mapState().cad; cad != nullptr)
        cad->gsSetPrompt("");
    EnableToolBar(TRUE);
}
