// The grid: lines at whole multiples of the spacings across the window.
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/chainage_names.h"
#include "database/roadwindow/road_wnd.h"
#include "road_visible_step.h"

namespace {

// The step between grid lines; zero when the window has no pixels that way.
double GridStep(double spacing, double extent, int pixels) {
    return pixels > 0 ? VisibleStep(spacing, std::fabs(extent) / pixels) : 0.0;
}

}  // namespace

void CRoadWnd::PlotGrids() {
    const double left = m_window.left;
    const double right = m_window.right;
    // The third member is the level at the upper edge, the fourth the lower.
    const double upper = m_window.bottom;
    const double lower = m_window.top;
    const double stepX = GridStep(m_gridX, right - left, m_client.right - m_client.left);
    const double stepY = GridStep(m_gridY, upper - lower, m_client.bottom - m_client.top);
    // Multiples of the step counted from the first line, not summed, so a
    // long run of lines does not drift.
    const double firstX = left - std::fmod(left, m_gridX);
    for (int k = 0; stepX > 0.0; ++k) {
        const double x = firstX + k * stepX;
        if (!(x < right - coreTolerance(right)))
            break;
        const double shown = dbfChgEquation(x);
        PlotLine(m_gridPen, 1, shown, upper, shown, lower, PS_SOLID);
    }
    // Up from the lower level: a view given lower level first shows no lines.
    const double firstY = lower - std::fmod(lower, m_gridY);
    for (int k = 0; stepY > 0.0; ++k) {
        const double y = firstY + k * stepY;
        if (!(y < upper - coreTolerance(upper)))
            break;
        PlotLine(m_gridPen, 1, left, y, right, y, PS_SOLID);
    }
}
