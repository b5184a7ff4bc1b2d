/*
 * Tells on which side of a string a point lies, from the nearest segment between active vertices
 * that has the point's foot within its ends.
 */
#include "database/strings/string_side.h"

#include <cmath>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/ui_list.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_records.h"

namespace {

std::vector<PNT_2D_record> VisibleVertices(UI_LIST* vertices) {
    std::vector<PNT_2D_record> points;
    for (auto* vertex = static_cast<CVertexEle*>(vertices->First()); vertex; vertex = vertex->Next(true))
        if (vertex->m_active)
            points.push_back(PNT_2D_record{vertex->m_x, vertex->m_y});
    return points;
}

}  // namespace

// Returns 1 for a negative side, -1 for a positive one, and 0 for a point on the line or with no
// segment beside it.
int dbfPntRHSofString(UI_LIST* vertices, const PNT_2D_record& p, const int& closed) {
    std::vector<PNT_2D_record> points = VisibleVertices(vertices);
    if (closed && !points.empty())
        points.push_back(points.front());
    double best = 1.7e308;
    int result = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PNT_2D_record& a = points[i - 1];
        const PNT_2D_record& b = points[i];
        if (tg_samepnt(&a, &b))
            continue;
        PNT_2D_record foot{};
        double side = 0, t = 0;
        const double d = dbfDistToLine(a, b, p, foot, side, t);
        // A later segment must be nearer by more than the tolerance, so on a tie the first one
        // decides.
        if (d >= best - coreTolerance(best) || t < -1e-12 || t > 1 + 1e-12)
            continue;
        best = d;
        if (std::fabs(side) <= 1e-12)
            return 0;
        result = side < -1e-12 ? 1 : -1;
    }
    return result;
}
