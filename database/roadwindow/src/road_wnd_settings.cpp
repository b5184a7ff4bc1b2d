// The view settings the user changes: view limits, grid and exaggeration.
#include <array>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/grid_dlg.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "road_ratio_key.h"
#include "scale_dlg.h"
#include "view_dlg.h"

namespace {

// The dialog's limits as a view rectangle: left, right, then the upper and
// the lower level.
_bsRECT EnteredView(const CViewDlg& dialog) {
    double top = 0.0, left = 0.0, right = 0.0, bottom = 0.0;
    dialog.GetSettings(top, left, right, bottom);
    return _bsRECT{left, right, top, bottom};
}

}  // namespace

void CRoadWnd::UserInit(double first, double second, double third, double fourth, int equations) {
    CViewDlg dialog(this, third, first, second, fourth);
    if (dialog.DoModal() != IDOK) {
        InitView(nullptr, 0, 0);
        return;
    }
    const _bsRECT view = EnteredView(dialog);
    InitView(&view, equations, 0);
}

void CRoadWnd::SetViewLimits() {
    std::array<char, 128> offsets{};
    coreGetJobDefault("Section", "Offsets", "", offsets.data(), static_cast<int>(offsets.size()));
    const double leftDistance = coreGetFieldDouble(offsets.data(), 0.0, 1, ',');
    const double rightDistance = coreGetFieldDouble(offsets.data(), 0.0, 2, ',');
    CViewDlg dialog(dbfMainFrame(), m_fullView.bottom, -leftDistance, rightDistance, m_fullView.top);
    if (dialog.DoModal() != IDOK)
        return;
    m_fullView = EnteredView(dialog);
    std::array<char, 128> saved{};
    std::snprintf(saved.data(), saved.size(), "%.3f,%.3f", -m_fullView.left, m_fullView.right);
    coreSetJobDefault("Section", "Offsets", saved.data());
    const _bsRECT full = m_fullView;
    InitView(&full, 0, 0);
    Refresh();
}

void CRoadWnd::ScaleButtonClick() {
    if (m_layout != 0)
        return;
    CScaleDlg dialog(this, m_ratio);
    if (dialog.DoModal() == IDOK) {
        m_ratio = dialog.Ratio();
        // No key before a view chose its ratio: nothing to keep it under.
        if (!RoadRatioKey().empty())
            coreSetDefaultInt("Vazuv", RoadRatioKey().c_str(), m_ratio);
    }
    if (m_ratio == 0)
        m_ratio = 1;
    // Before any view there is no view to restart: starting one on the
    // empty full view would make the window active on nothing.
    if (m_active == 0)
        return;
    // The part of the view shown stays, at the new exaggeration.
    const _bsRECT base = m_zoomBase;
    const _bsRECT full = m_fullView;
    InitView(&full, m_equations, 0);
    FitToClient(base);
    m_zoomBase = base;
    Invalidate(TRUE);
}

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
