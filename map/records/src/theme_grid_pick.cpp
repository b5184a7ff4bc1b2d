// The browser's selection of single objects: a click in a row's "Sel" cell,
// picks in the CAD window, inverting every flag and the page of selected
// records only. Each change redraws what it touched and refills the page.

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "platform/odbc/recordset.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/wait_cursor.h"
#include "selection_flips.h"

namespace {

// Flips the selection flag of single objects, from a click in the grid or picks on the map, or of
// all objects at once, and switches the selected-only view. The flags belong to the theme, not to
// the grid, so every handler changes them first and then calls FillGrid to show them.
void MarkViewChanged() {
    if (CCadWindow* cad = mapState().cad; cad != nullptr)
        cad->gsSetViewDirty(true);
}

}  // namespace

void CThemeGridDlg::FlipSelected(int id) {
    if (CTheme* theme = Theme(); theme != nullptr)
        mapFlipObjectSelected(*theme, id);
}

BOOL CThemeGridDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kGrid) {
        // The command does not say which cell was clicked; CThemeGrid noted the release point
        // before its base class handled the button.
        const CCellID cell = m_grid.GetCellFromPt(m_grid.LastReleasePoint());
        if (cell.row > 0 && cell.col == 0) {
            const int id = static_cast<int>(m_grid.GetItemData(cell.row, 0));
            // ID 0 marks a blank row below the last record.
            if (id == 0 || m_recordSet == nullptr || !m_recordSet->IsOpen())
                return 0;
            FlipSelected(id);
            FillGrid();
            if (CTheme* theme = Theme(); theme != nullptr)
                theme->GetOnePolygonAndDraw(id, 0);
            MarkViewChanged();
        }
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void CThemeGridDlg::OnSelectByPicking() {
    CTheme* theme = Theme();
    CCadWindow* cad = mapState().cad;
    if (theme == nullptr || cad == nullptr)
        return;
    // Input goes to the CAD window for the whole loop and must be taken back on the way out, so
    // the loop has no early return.
    HandInputToCad();
    cad->gsCursorSnapPoint();
    _CadPt picked;
    // Each point picked returns 0; any other result ends the picking.
    while (cad->gsGetPointFromUser("Select entity to select/deselect on the map", &picked.x, &picked.y) == 0) {
        int id = 0;
        double distance = 0;
        bool found = false;
        {
            // The block ends the wait cursor before the next pick is asked for.
            CWaitCursor wait;
            found = theme->FindClosestObjectFromPoint(picked, id, distance) != 0;
        }
        if (found) {
            FlipSelected(id);
            theme->GetOnePolygonAndDraw(id, 0);
            MarkViewChanged();
            // The refill moves the page to the first selected record, which need not be the object
            // just picked.
            m_goToFirstSelected = true;
            FillGrid();
        }
        cad->SetFocus();
    }
    TakeInputBack();
    cad->gsSetCursor(nullptr);
}

void CThemeGridDlg::OnInvertSelection() {
    CTheme* theme = Theme();
    if (theme == nullptr)
        return;
    mapInvertSelection(*theme);
    MarkViewChanged();
    // Any object may have changed, so the whole view is redrawn instead of a single polygon.
    if (CCadWindow* cad = mapState().cad; cad != nullptr)
        cad->gsRefresh();
    FillGrid();
}

void CThemeGridDlg::OnShowOnlySelected() {
    m_selectedOnly = !m_selectedOnly;
    if (ToolBarMade())
        ToolBar().GetToolBarCtrl().CheckButton(kShowOnlySelected, m_selectedOnly ? TRUE : FALSE);
    FillGrid();
}
