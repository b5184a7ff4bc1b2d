/*
 * Answers whether a position lies inside a closed perimeter, by counting the edges crossed on the
 * side of larger x. The polygon tests a single position against every edge. The row sorts the
 * crossings of one y once, answers each x on it by binary search, and hands the position back to
 * the polygon wherever rounding could change the answer.
 */
#include "terrace_perimeter_polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/points/point_records.h"
#include "platform/win/mem_file.h"

namespace {

// The tolerance the terrace work compares with.
bool Near(double a, double b) {
    // Against b = 0 this is an absolute tolerance of 1e-12.
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool OnEdge(const PNT_2D_record& a, const PNT_2D_record& b, double x, double y) {
    if (x < std::min(a.x, b.x) - 1e-12 || x > std::max(a.x, b.x) + 1e-12 || y < std::min(a.y, b.y) - 1e-12 ||
        y > std::max(a.y, b.y) + 1e-12) {
        // The cross product below measures distance from the endless line, so positions beyond the
        // edge's ends are turned away first.
        return false;
    }
    const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Cross over length is the distance from the line; the floor keeps an edge of two equal points
    // from dividing by zero.
    return Near(cross / std::max(length, 1e-12), 0);
}

}  // namespace

TerracePerimeterPolygon::TerracePerimeterPolygon(std::vector<PNT_2D_record> closed) : m_points(std::move(closed)) {}

bool TerracePerimeterPolygon::Load(CMemFile& perimeter, unsigned count) {
    m_points.clear();
    perimeter.SeekToBegin();
    // The cap only limits what is reserved ahead; a larger count still loads.
    m_points.reserve(std::min<unsigned>(count, 1u << 20));
    for (unsigned i = 0; i < count; ++i) {
        unsigned ref = 0;
        SURVCOORD point{};
        if (perimeter.Read(&ref, sizeof ref) != sizeof ref || !dbfGrabCoord(point, ref)) {
            // No part of a perimeter is kept: with no points, Contains is false everywhere.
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
        const bool aBelow = a.y <= y;
        const bool bBelow = b.y <= y;
        if (aBelow == bBelow) {
            continue;  // the ray's y is outside [low, high) of this edge
        }
        // The ends lie on different sides of y, so b.y - a.y is not zero.
        const double crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        // In the square from (0,0) to (4,4), the position (1,2) has crossings at 4 and 0; only 4
        // counts, so it is inside.
        if (crossing >= x) {
            inside = !inside;
        }
    }
    return inside;
}

// Keeps a pointer to the polygon, which must outlive the row and stay unchanged until the next
// Prepare.
void TerracePerimeterRow::Prepare(const TerracePerimeterPolygon& polygon, double y) {
    m_polygon = &polygon;
    m_y = y;
    m_nearVertex = false;
    m_widestReach = 0;
    m_crossings.clear();
    const std::vector<PNT_2D_record>& points = polygon.Points();
    for (const PNT_2D_record& p : points)
        if (std::fabs(p.y - y) <= 1e-9 * (1 + std::fabs(y))) {
            // Near a vertex's y an edge lying along the row would give no crossing to warn of it,
            // so every x goes to the full test.
            m_nearVertex = true;
            return;
        }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PNT_2D_record& a = points[i - 1];
        const PNT_2D_record& b = points[i];
        if ((a.y <= y) == (b.y <= y))
            continue;
        // The same arithmetic as Contains, so that the count agrees.
        const double crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        // OnEdge's distance test at this y, widened well past rounding.
        const double reach = 1e-6 * (1 + std::hypot(b.x - a.x, b.y - a.y) / std::fabs(b.y - a.y)) *
                             (1 + std::fabs(crossing));
        m_crossings.push_back({crossing, reach});
        m_widestReach = std::max(m_widestReach, reach);
    }
    std::sort(m_crossings.begin(), m_crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
}

bool TerracePerimeterRow::Contains(double x) const {
    if (m_polygon == nullptr)
        return false;
    if (m_nearVertex)
        return m_polygon->Contains(x, m_y);
    // The first crossing at or beyond x; those from here on are the ones Contains would count.
    const auto first = std::lower_bound(m_crossings.begin(), m_crossings.end(), x,
                                        [](const Crossing& c, double v) { return c.x < v; });
    // Any crossing whose edge may pass through x, on either side.
    for (auto c = first; c != m_crossings.end() && c->x - x <= m_widestReach; ++c)
        if (c->x - x <= c->reach)
            return m_polygon->Contains(x, m_y);
    // Both scans can stop at the widest reach, because the crossings are sorted and no edge
    // reaches further.
    for (auto c = first; c != m_crossings.begin() && x - (c - 1)->x <= m_widestReach; --c)
        if (x - (c - 1)->x <= (c - 1)->reach)
            return m_polygon->Contains(x, m_y);
    return (m_crossings.end() - first) % 2 == 1;
}
