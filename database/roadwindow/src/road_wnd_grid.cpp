// The grid: lines at whole multiples of the spacings across the window.
#include <cmath>

#include "database/road/chainage_names.h"
#include "database/roadwindow/road_wnd.h"

namespace {

double Tolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}

}  // namespace

void CRoadWnd::PlotGrids() {
    const double left = m_window.left;
    const double right = m_window.right;
    // The third member is the level at the upper edge, the fourth the lower.
    const double upper = m_window.bottom;
    const double lower = m_window.top;
    // Multiples of the spacing counted from the first line, not summed, so a
    // long run of lines does not drift.
    const double firstX = left - std::fmod(left, m_gridX);
    for (int k = 0;; ++k) {
        const double x = firstX + k * m_gridX;
        if (!(x < right - Tolerance(right)))
            break;
        const double shown = dbfChgEquation(x);
        PlotLine(m_gridPen, 1, shown, upper, shown, lower, PS_SOLID);
    }
    // Up from the lower level: a view given lower level first shows no lines.
    const double firstY = lower - std::fmod(lower, m_gridY);
    for (int k = 0;; ++k) {
        const double y = firstY + k * m_gridY;
        if (!(y < upper - Tolerance(upper)))
            break;
        PlotLine(m_gridPen, 1, left, y, right, y, PS_SOLID);
    }
}
