// The browser going: coordinates rewritten while it was open are indexed
// and drawn anew first, an open in-place edit is written, and its help.

#include "cad/window/cad_window.h"
#include "map/database/map_dialog.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "map/themes/theme.h"

CThemeGridDlg::~CThemeGridDlg() {
    if (m_recordSet && m_recordSet->IsOpen())
        m_recordSet->Close();
}

void CThemeGridDlg::ApplyPendingGraphicUpdate() {
    if (!m_pendingGraphicUpdate)
        return;
    if (CTheme* theme = Theme()) {
        theme->KillCacheFile();
        theme->ReGraphicIndex();
    }
    if (CCadWindow* cad = mapState().cad)
        cad->gsRefresh();
    m_pendingGraphicUpdate = false;
}

void CThemeGridDlg::OnClose() {
    ApplyPendingGraphicUpdate();
    // Clears the theme's selection, keeps the placement and deletes this object.
    mapCloseThemeGridDlg();
}

// Escape, the close box and a Cancel command close the browser as its close
// does, not just its window: the slot would keep a dead window and the map
// the theme's selection. Posted, as the key or close event that asked is
// still being handled by the window the close deletes.
void CThemeGridDlg::OnCancel() {
    PostMessage(WM_CLOSE);
}

BOOL CThemeGridDlg::DestroyWindow() {
    // Taking the focus ends an open in-place edit, which writes its cell; an
    // inactive window hears no focus move, so the edit is ended outright too.
    if (m_grid.m_hWnd != nullptr) {
        m_grid.SetFocus();
        m_grid.EndEditing();
    }
    ApplyPendingGraphicUpdate();
    return CDialogEx::DestroyWindow();
}

BOOL CThemeGridDlg::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(GetSafeHwnd(), "Select_Grid_Dialog.htm");
    return TRUE;
}
