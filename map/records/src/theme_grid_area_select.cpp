// The browser's selection by polygon and by circle: the browser steps aside
// while the user gives the area in the CAD window, then the page shows the
// new selection from its first selected record.

#include "area_entry.h"
#include "area_selection.h"
#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/records/process_selection_dlg.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "map/records/selected_objects.h"

void CThemeGridDlg::OnSelectByPolygon() {
    SelectByArea(1);
}

void CThemeGridDlg::OnSelectByCircle() {
    SelectByArea(2);
}

void CThemeGridDlg::SelectByArea(int area) {
    CTheme* theme = Theme();
    CCadWindow* cad = mapState().cad;
    if (theme == nullptr || cad == nullptr)
        return;
    CProcessSelectionDlg modeDialog(this);
    modeDialog.SetSelection(m_themeName, mapCountSelectedObjects(*theme));
    if (modeDialog.DoModal() != IDOK)
        return;
    MapAreaEntry entry(*this, *cad);
    if (!entry.Allocate())
        return;
    HandInputToCad();
    const bool entered = area == 1 ? entry.Polygon() : entry.Circle();
    TakeInputBack();
    if (!entered)
        return;
    mapSelectInArea(*theme, entry.Points(), modeDialog.Mode());
    cad->gsSetViewDirty(true);
    cad->gsRefresh();
    SetGoToFirstSelected();
    FillGrid();
}
