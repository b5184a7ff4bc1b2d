/*
 * Answers two questions about one polygon without walking its whole outline: whether a point is
 * inside, and which edges may touch a box. The constructor works out the extents and then files
 * the edge numbers twice, in level bands for Inside and in a square grid for EdgesNear. Both
 * indexes use the same compressed lists and the same Cell rounding, so a query lands in the cells
 * where the edges were filed. The points must not change afterwards, since the lists hold edge
 * numbers and not coordinates.
 */
#include <algorithm>
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/edit/polygon_snip.h"

namespace {

// A last point this near the first (Manhattan) closes the polygon by its own
// last edge in the inside test, as cadPointInPolygon reads it.
constexpr double kClosedPolygon = 100.0;
constexpr int kMaxBands = 1 << 14;
constexpr int kMaxGrid = 256;

// The range is checked on the double, before the cast, so a far value cannot overflow the int.
// With origin 0, size 10 and count 4, the value 40 gives 4 and is pulled back to cell 3: the upper
// limit belongs to the last cell. The negated test also sends a NaN to cell 0.
int Cell(double v, double origin, double size, int count) {
    const double at = std::floor((v - origin) / size);
    if (!(at >= 0))
        return 0;
    return at >= count ? count - 1 : static_cast<int>(at);
}

// Compressed lists: start[k] .. start[k + 1] index into items.
template <class Range>
void BuildLists(int lists, int itemCount, Range range, std::vector<int>& start, std::vector<int>& items) {
    // Range runs twice, first to count and then to place, so it must name the same lists both
    // times. Counts go one slot up, so that the running sum turns them into starts: counts 2, 0, 1
    // become 0, 2, 2, 3.
    start.assign(static_cast<std::size_t>(lists) + 1, 0);
    for (int i = 0; i < itemCount; ++i)
        range(i, [&](int k) { ++start[static_cast<std::size_t>(k) + 1]; });
    for (int k = 0; k < lists; ++k)
        start[static_cast<std::size_t>(k) + 1] += start[static_cast<std::size_t>(k)];
    items.assign(static_cast<std::size_t>(start.back()), 0);
    // The write positions are a copy, because start must still hold the list bounds afterwards.
    // Items are placed in rising order, so each list is sorted.
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int i = 0; i < itemCount; ++i)
        range(i, [&](int k) { items[static_cast<std::size_t>(fill[static_cast<std::size_t>(k)]++)] = i; });
}

}  // namespace

tClipPolygon::tClipPolygon(std::vector<tPolygonPoint> points) : m_points(std::move(points)) {
    if (m_points.empty())
        return;
    m_minX = m_maxX = m_points[0].x;
    m_minY = m_maxY = m_points[0].y;
    for (const tPolygonPoint& p : m_points) {
        m_minX = std::min(m_minX, p.x);
        m_maxX = std::max(m_maxX, p.x);
        m_minY = std::min(m_minY, p.y);
        m_maxY = std::max(m_maxY, p.y);
    }
    const tPolygonPoint& first = m_points.front();
    const tPolygonPoint& last = m_points.back();
    // With the last point 60 across and 30 up from the first, the distance is 90 and the edge back
    // to the first point is left out of Inside; at 60 and 50 it is 110 and counts.
    m_closingEdgeCounts = cadManhattanDistance(last.x, last.y, first.x, first.y) > kClosedPolygon;
    BuildBands();
    BuildGrid();
}

void tClipPolygon::Edge(int i, double& x1, double& y1, double& x2, double& y2) const {
    const tPolygonPoint& a = m_points[static_cast<std::size_t>(i)];
    const tPolygonPoint& b = m_points[static_cast<std::size_t>(i + 1 < EdgeCount() ? i + 1 : 0)];
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
}

void tClipPolygon::BuildBands() {
    const int edges = EdgeCount();
    // About one band per edge keeps the lists short. An edge is filed in each band its height
    // touches: with bands 10 high from 0, an edge from 5 to 25 is in bands 0, 1 and 2.
    m_bandCount = std::clamp(edges, 1, kMaxBands);
    m_bandHeight = (m_maxY - m_minY) / m_bandCount;
    // A level polygon has no height to divide by, so it gets a single band of height 1.
    if (!(m_bandHeight > 0)) {
        m_bandCount = 1;
        m_bandHeight = 1;
    }
    BuildLists(
        m_bandCount, edges,
        [&](int i, auto add) {
            double x1, y1, x2, y2;
            Edge(i, x1, y1, x2, y2);
            const int b0 = Cell(std::min(y1, y2), m_minY, m_bandHeight, m_bandCount);
            const int b1 = Cell(std::max(y1, y2), m_minY, m_bandHeight, m_bandCount);
            for (int b = b0; b <= b1; ++b)
                add(b);
        },
        m_bandStart, m_bandEdges);
}

void tClipPolygon::BuildGrid() {
    const int edges = EdgeCount();
    // The side is the root of the edge count, so cells and edges grow alike: 10 edges give 4 by 4
    // cells.
    m_gridSize = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(edges)))), 1, kMaxGrid);
    m_cellWidth = (m_maxX - m_minX) / m_gridSize;
    m_cellHeight = (m_maxY - m_minY) / m_gridSize;
    if (!(m_cellWidth > 0))
        m_cellWidth = 1;
    if (!(m_cellHeight > 0))
        m_cellHeight = 1;
    BuildLists(
        m_gridSize * m_gridSize, edges,
        [&](int i, auto add) {
            double x1, y1, x2, y2;
            Edge(i, x1, y1, x2, y2);
            // The edge is filed under the cells of its whole box, also those that a slanting edge
            // misses. The lists may therefore name too many edges, but not too few.
            const int cx0 = Cell(std::min(x1, x2), m_minX, m_cellWidth, m_gridSize);
            const int cx1 = Cell(std::max(x1, x2), m_minX, m_cellWidth, m_gridSize);
            const int cy0 = Cell(std::min(y1, y2), m_minY, m_cellHeight, m_gridSize);
            const int cy1 = Cell(std::max(y1, y2), m_minY, m_cellHeight, m_gridSize);
            for (int cy = cy0; cy <= cy1; ++cy)
                for (int cx = cx0; cx <= cx1; ++cx)
                    add(cy * m_gridSize + cx);
        },
        m_cellStart, m_cellEdges);
    // 0 marks an edge that no query has met; AddTouching skips 0 as a stamp.
    m_seen.assign(static_cast<std::size_t>(edges), 0);
}

bool tClipPolygon::Inside(double x, double y) const {
    const int count = EdgeCount();
    if (count < 2 || x < m_minX || x > m_maxX || y < m_minY || y > m_maxY)
        return false;
    // Two points stand for a box by its corners, and the extents test has already passed.
    if (count == 2)
        return true;
    // The crossings of a level ray to the right, each edge over the half-open
    // span of its y: only the edges of the point's band can cross it.
    const int band = Cell(y, m_minY, m_bandHeight, m_bandCount);
    bool inside = false;
    for (int k = m_bandStart[static_cast<std::size_t>(band)];
         k < m_bandStart[static_cast<std::size_t>(band) + 1]; ++k) {
        const int i = m_bandEdges[static_cast<std::size_t>(k)];
        // The edge numbered count - 1 is the one from the last point back to the first.
        if (i == count - 1 && !m_closingEdgeCounts)
            continue;
        double ax, ay, bx, by;
        Edge(i, ax, ay, bx, by);
        // An end at exactly y counts as below, so a corner passed by the ray is counted once, and
        // level edges drop out.
        if ((ay > y) == (by > y))
            continue;
        // The sign tells the side without a division. For an edge from (10, 0) up to (10, 10) and
        // the point (4, 5), side is 60: the edge lies to the right and flips the result. A point
        // exactly on the edge gives 0 and flips nothing.
        const double side = (bx - ax) * (y - ay) - (x - ax) * (by - ay);
        if (by > ay ? side > 0 : side < 0)
            inside = !inside;
    }
    return inside;
}

// The result is a list of candidates, in rising order and without repeats; the caller still has to
// test each one for a real crossing.
void tClipPolygon::EdgesNear(double minX, double minY, double maxX, double maxY,
                             std::vector<int>& edges) const {
    edges.clear();
    const int count = EdgeCount();
    if (count == 0 || maxX < m_minX || minX > m_maxX || maxY < m_minY || minY > m_maxY)
        return;
    const int cx0 = Cell(minX, m_minX, m_cellWidth, m_gridSize);
    const int cx1 = Cell(maxX, m_minX, m_cellWidth, m_gridSize);
    const int cy0 = Cell(minY, m_minY, m_cellHeight, m_gridSize);
    const int cy1 = Cell(maxY, m_minY, m_cellHeight, m_gridSize);
    // A box over most of the grid meets most edges: all of them, in order.
    if (2 * (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > m_gridSize * m_gridSize) {
        for (int i = 0; i < count; ++i)
            edges.push_back(i);
        return;
    }
    AddTouching(cx0, cy0, cx1, cy1, edges);
    // The cells are read row by row, which mixes the edge numbers; sorting gives the same order as
    // the full list above.
    std::sort(edges.begin(), edges.end());
}

void tClipPolygon::AddTouching(int cellX0, int cellY0, int cellX1, int cellY1,
                               std::vector<int>& edges) const {
    // A new stamp makes all earlier marks stale without clearing them. Only when the counter comes
    // round to 0 are they wiped, or old marks could match again. The marks are shared by the
    // queries on this polygon, so two must not run at once.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    for (int cy = cellY0; cy <= cellY1; ++cy)
        for (int cx = cellX0; cx <= cellX1; ++cx) {
            const auto cell = static_cast<std::size_t>(cy * m_gridSize + cx);
            for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                const int i = m_cellEdges[static_cast<std::size_t>(k)];
                if (m_seen[static_cast<std::size_t>(i)] != m_stamp) {
                    m_seen[static_cast<std::size_t>(i)] = m_stamp;
                    edges.push_back(i);
                }
            }
        }
}
