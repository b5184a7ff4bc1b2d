// The view settings the user changes: view limits, grid and exaggeration.
#include <cstdio>

#include "core/defaults.h"
#include "database/points/grid_dlg.h"
#include "database/roadwindow/road_wnd.h"

void CRoadWnd::UserInit(double, double, double, double, int) {}
void CRoadWnd::SetViewLimits() {}
void CRoadWnd::ScaleButtonClick() {}

void CRoadWnd::GridButtonClick() {
    if (m_layout != 0)
        return;
    m_gridShown = m_gridShown != 0 ? 0 : 1;
    if (m_gridShown != 0) {
        CGridDlg dialog(this, m_gridX, m_gridY, m_gridPen);
        if (dialog.DoModal() == IDOK) {
            dialog.GetGrid(m_gridX, m_gridY, m_gridPen);
            char grids[96];
            std::snprintf(grids, sizeof grids, "%.3lf,%.3lf,%d", m_gridX, m_gridY, m_gridPen);
            coreSetDefault("Vazuv", "Grids", grids);
        } else {
            m_gridShown = 0;
        }
    }
    Invalidate(TRUE);
}
