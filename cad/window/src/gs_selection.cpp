// The gs calls that select drawing content: at a point, by name, inside a
// polygon, and clearing the selection.
#include <algorithm>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/edit/selection_picks.h"
#include "cad/input/point_sets.h"
#include "cad/window/cad_window.h"

void CCadWindow::gsSelect(double x, double y) {
    // The point is in drawing units, as the mouse's selection takes it.
    cadSelectAtPoint(*engine, x, y, 1, 0);
}

int CCadWindow::gsSelectByName(const char* pattern) {
    return cadSelectByNamePattern(*engine, pattern);
}

int CCadWindow::gsSelectByPolygon(long count, const double* points) {
    if (m_hWnd == nullptr)
        return 0;
    const long n = points != nullptr ? std::clamp<long>(count, 0, cadEffectiveVertexCount()) : 0;
    std::vector<tPolygonPoint> polygon(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        double x = points[2 * i], y = points[2 * i + 1];
        engine->WorldToDrawing(x, y);
        polygon[static_cast<std::size_t>(i)] = {x, y};
    }
    return cadSelectInPolygon(*engine, polygon);
}

void CCadWindow::gsClearSelection() {
    cadDeselectAll(*engine);
}
