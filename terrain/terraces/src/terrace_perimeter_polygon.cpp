/*
 * Tells whether a plan position lies in a closed ring of points, by counting the edges crossed by
 * a ray towards greater x; a position on an edge is inside. For many positions sharing one y, a
 * row is prepared once and then answers by binary search, handing positions near an edge to the
 * polygon's full test. The row keeps a pointer to the polygon, which must outlive it and stay
 * unchanged.
 */
#include "terrace_perimeter_polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry_numeric.h"
#include "database/points/point_records.h"
#include "platform/win/mem_file.h"

namespace {

bool OnEdge(const PNT_2D_record& a, const PNT_2D_record& b, double x, double y) {
    if (x < std::min(a.x, b.x) - 1e-12 || x > std::max(a.x, b.x) + 1e-12 || y < std::min(a.y, b.y) - 1e-12 ||
        y > std::max(a.y, b.y) + 1e-12) {
        return false;
    }
    // Cross product over length is the distance from the edge's line: for (0,0) to (3,4) and the
    // point (3,0), -12 / 5 = -2.4. The floor on the length keeps a zero-length edge from dividing
    // by zero.
    const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return coreNear(cross / std::max(length, 1e-12), 0);
}

}  // namespace

TerracePerimeterPolygon::TerracePerimeterPolygon(std::vector<PNT_2D_record> closed) : m_points(std::move(closed)) {}

// The ring must repeat its first point at the end, as no closing edge is added. A failed read
// empties the polygon rather than leaving part of a ring.
bool TerracePerimeterPolygon::Load(CMemFile& perimeter, unsigned count) {
    m_points.clear();
    perimeter.SeekToBegin();
    m_points.reserve(std::min<unsigned>(count, 1u << 20));
    for (unsigned i = 0; i < count; ++i) {
        unsigned ref = 0;
        SURVCOORD point{};
        if (perimeter.Read(&ref, sizeof ref) != sizeof ref || !dbfGrabCoord(point, ref)) {
            m_points.clear();
            return false;
        }
        m_points.push_back(PNT_2D_record{point.x, point.y});
    }
    return true;
}

bool TerracePerimeterPolygon::Contains(double x, double y) const {
    bool inside = false;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const PNT_2D_record& a = m_points[i - 1];
        const PNT_2D_record& b = m_points[i];
        if (OnEdge(a, b, x, y)) {
            return true;
        }
        // Counting y equal to an end as below makes a shared corner count once. At y = 5, the edge
        // from 0 to 5 is skipped and the one from 5 to 10 counts.
        const bool aBelow = a.y <= y;
        const bool bBelow = b.y <= y;
        if (aBelow == bBelow) {
            continue;  // the ray's y is outside [low, high) of this edge
        }
        // The ends lie on different sides of y here, so the divisor is not zero.
        const double crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        if (crossing >= x) {
            inside = !inside;
        }
    }
    return inside;
}

void TerracePerimeterRow::Prepare(const TerracePerimeterPolygon& polygon, double y) {
    m_polygon = &polygon;
    m_y = y;
    m_crossings.clear();
    m_nearEdge.clear();
    const std::vector<PNT_2D_record>& points = polygon.Points();
    const double reachY = 1e-9 * (1 + std::fabs(y));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PNT_2D_record& a = points[i - 1];
        const PNT_2D_record& b = points[i];
        if (y < std::min(a.y, b.y) - reachY || y > std::max(a.y, b.y) + reachY)
            continue;
        // Counted as Contains counts, with the same arithmetic.
        if ((a.y <= y) != (b.y <= y))
            m_crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        // Where a point of the row may lie on this edge within the
        // polygon's tolerance, widened well past rounding: along the row
        // the edge's whole extent, else a little either side of its line.
        const double low = std::min(a.x, b.x), high = std::max(a.x, b.x);
        double from = low - 1e-9 * (1 + std::fabs(low));
        double to = high + 1e-9 * (1 + std::fabs(high));
        const double dy = std::fabs(b.y - a.y);
        if (dy > 0) {
            const double along = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            // The flatter the edge, the longer the stretch of the row close to it. For (0,0) to
            // (100,1) at y = 0.5, along is 50 and reach about 0.005.
            const double reach = 1e-6 * (1 + std::hypot(b.x - a.x, b.y - a.y) / dy) * (1 + std::fabs(along));
            from = std::max(from, along - reach);
            to = std::min(to, along + reach);
        }
        if (from <= to)
            m_nearEdge.push_back({from, to});
    }
    std::sort(m_crossings.begin(), m_crossings.end());
    std::sort(m_nearEdge.begin(), m_nearEdge.end());
    // Overlapping stretches joined, so that one look finds the stretch.
    std::size_t kept = 0;
    // Joins in place, which needs the sort above: {1,3}, {2,5}, {7,8} become {1,5}, {7,8}.
    for (const auto& stretch : m_nearEdge) {
        if (kept > 0 && stretch.first <= m_nearEdge[kept - 1].second)
            m_nearEdge[kept - 1].second = std::max(m_nearEdge[kept - 1].second, stretch.second);
        else
            m_nearEdge[kept++] = stretch;
    }
    m_nearEdge.resize(kept);
}

bool TerracePerimeterRow::Contains(double x) const {
    if (m_polygon == nullptr)
        return false;
    // The stretches are disjoint, so only the last one starting at or before x can hold it.
    const auto after =
        std::upper_bound(m_nearEdge.begin(), m_nearEdge.end(), x,
                         [](double v, const std::pair<double, double>& s) { return v < s.first; });
    if (after != m_nearEdge.begin() && x <= (after - 1)->second)
        return m_polygon->Contains(x, m_y);
    // Crossings at or beyond x are counted, odd meaning inside: with 0 and 10, x = 4 leaves one
    // and x = -1 leaves two.
    const auto first = std::lower_bound(m_crossings.begin(), m_crossings.end(), x);
    return (m_crossings.end() - first) % 2 == 1;
}
