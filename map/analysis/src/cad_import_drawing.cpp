/*
 * Reads drawing elements out of the CAD window for the import conversions. A caller gets an
 * element list from mapCadListHandle and, once a polyline is in the window's buffer, its vertices
 * from mapCadPolyVertices. A CadImportRun object surrounds the whole conversion, so its destructor
 * restores the cursor on an early return or an exception as well.
 */
#include "cad_import_drawing.h"

#include <cmath>

#include "cad/window/cad_window.h"

namespace {

// The window reads an area with any coordinate at zero as no area at all;
// a view edge on an axis is moved inside the view by a step far below any
// drawing's precision.
double AreaEdge(double edge, double opposite) {
    constexpr double kNoArea = 1e-12, kStep = 1e-9;
    if (std::fabs(edge) > kNoArea)
        return edge;
    // The step points towards the opposite edge: a view from 0 to 120 starts at 1e-9, one from -50
    // to 0 ends at -1e-9.
    return opposite > edge ? kStep : -kStep;
}

}  // namespace

long mapCadListHandle(CCadWindow& cad, short kind, int layer, bool visiblePortion) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (visiblePortion) {
        double left = 0, bottom = 0, right = 0, top = 0;
        cad.gsGetZoomRect(&left, &bottom, &right, &top);
        x1 = AreaEdge(left, right);
        y1 = AreaEdge(bottom, top);
        x2 = AreaEdge(right, left);
        y2 = AreaEdge(top, bottom);
    }
    // Without visiblePortion the four zeros and the final flag pass no area.
    return cad.gsGetListHandle(kind, static_cast<short>(layer), layer == -1 ? 1 : 0, x1, y1, x2, y2,
                               visiblePortion ? 1 : 0, 0);
}

CadPolyVertices mapCadPolyVertices(CCadWindow& cad) {
    CadPolyVertices vertices;
    short spline = 0, closed = 0, count = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    if (cad.gsGetPolylineheader(spline, closed, first, second, width, carried, count) != 0)
        return vertices;
    for (short i = 0; i < count; ++i) {
        _CadPt p;
        float startWidth = 0, endWidth = 0, third = 0;
        short kind = 0;
        // An unreadable vertex ends the list but keeps those before it; points and kinds stay
        // equally long.
        if (cad.gsGetPolyvertex(i, p.x, p.y, startWidth, endWidth, third, kind) != 0)
            break;
        vertices.points.Add(p);
        vertices.kinds.Add(kind);
    }
    return vertices;
}

CadImportRun::CadImportRun(CCadWindow& cad) : m_cad(cad) {
    m_cad.gsCursorWait(true);
}

CadImportRun::~CadImportRun() {
    if (!m_caption.empty())
        m_cad.gsSetProgress(0, 0, nullptr);
    m_cad.gsCursorWait(false);
}

void CadImportRun::Caption(const std::string& caption) {
    m_caption = caption;
    m_cad.gsSetProgress(0, 0, m_caption.c_str());
}

void CadImportRun::Step(int done, int total) {
    m_cad.gsSetProgress(done, total, m_caption.c_str());
}
