// The grid of pipe boxes: about one cell per pipe over the boxes' extent,
// a cell at least as wide as a box.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "database/crossings/plan_index.h"

namespace crossings {

namespace {

// A pipe spanning more cells than this is offered to every query instead.
constexpr long kMostCellsPerBox = 64;
constexpr int kMostCellsPerSide = 4096;
// A cell's entry marks whether the cell is in its box's first column and
// row: a box entered in several cells is taken in the first of them a query
// reaches, so no list of those already taken is kept.
constexpr std::uint32_t kFirstColumn = 1u << 31, kFirstRow = 1u << 30, kIdPart = kFirstRow - 1;

bool Meet(const tBox& a, const tBox& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

// Inline, as every box and query reckons its cells.
inline int tPlanIndex::CellOf(double v, double origin, int cells) const {
    // Clamped before the cast: a box far off the grid gives no int overflow.
    return static_cast<int>(std::clamp((v - origin) / m_cell, 0.0, static_cast<double>(cells - 1)));
}

inline tPlanIndex::tCells tPlanIndex::CellsOf(const tBox& b) const {
    return {CellOf(b.minX, m_minX, m_columns), CellOf(b.maxX, m_minX, m_columns),
            CellOf(b.minY, m_minY, m_rows), CellOf(b.maxY, m_minY, m_rows)};
}

inline bool tPlanIndex::Wide(const tCells& c) {
    return static_cast<long>(c.c1 - c.c0 + 1) * (c.r1 - c.r0 + 1) > kMostCellsPerBox;
}

void tPlanIndex::PutInPlanOrder(const std::vector<int>& firstCells, std::vector<int>& order) {
    // A counting sort by first cell, stable, so a cell's boxes keep their
    // order; a wide box's first cell is marked by its complement.
    std::vector<int> start(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
    for (int first : firstCells)
        ++start[(first < 0 ? ~first : first) + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    // Each box is written at its cell's next place: the boxes are read in
    // turn and the writes go to the few places of the cells in use, where
    // reading them in plan order would reach all over the boxes given.
    order.resize(m_boxes.size());
    std::vector<tBox> boxes(m_boxes.size());
    for (std::size_t id = 0; id < m_boxes.size(); ++id) {
        const int first = firstCells[id];
        const int place = start[first < 0 ? ~first : first]++;
        order[place] = static_cast<int>(id);
        boxes[place] = m_boxes[id];
        if (first < 0)
            m_wide.push_back(place);
    }
    m_boxes = std::move(boxes);
}

void tPlanIndex::Build(std::vector<tBox> given, double leastCellInSides, std::vector<int>* planOrder) {
    m_boxes = std::move(given);
    m_wide.clear();
    m_cellIds.clear();
    m_columns = m_rows = 0;
    if (planOrder != nullptr)
        planOrder->clear();
    if (m_boxes.empty())
        return;
    tBox extent = m_boxes.front();
    // Cells no smaller than a box's mean side: dense pipes would otherwise
    // each be entered in many cells, and a search read them all again.
    double sides = 0;
    for (const tBox& b : m_boxes) {
        extent.minX = std::min(extent.minX, b.minX), extent.minY = std::min(extent.minY, b.minY);
        extent.maxX = std::max(extent.maxX, b.maxX), extent.maxY = std::max(extent.maxY, b.maxY);
        sides += (b.maxX - b.minX) + (b.maxY - b.minY);
    }
    const double width = extent.maxX - extent.minX, height = extent.maxY - extent.minY;
    const double count = static_cast<double>(m_boxes.size());
    m_cell = std::max({std::sqrt(width * height / count), leastCellInSides * sides / (2 * count),
                       width / kMostCellsPerSide, height / kMostCellsPerSide, 1e-6});
    m_minX = extent.minX, m_minY = extent.minY;
    m_columns = static_cast<int>(width / m_cell) + 1;
    m_rows = static_cast<int>(height / m_cell) + 1;
    // More boxes than an entry can name keep their own order, so that the
    // boxes named too late to enter are the same in both passes.
    const bool reorder = planOrder != nullptr && m_boxes.size() <= std::size_t{kIdPart} + 1;
    std::vector<int> firstCells(reorder ? m_boxes.size() : 0);
    // Each cell's pipes counted; then placed from the last pipe back, each
    // cell's count counted down to its start.
    m_cellStart.assign(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
    for (std::size_t id = 0; id < m_boxes.size(); ++id) {
        const tCells c = CellsOf(m_boxes[id]);
        const bool wide = Wide(c) || id > kIdPart;
        if (reorder)
            firstCells[id] = wide ? ~(c.r0 * m_columns + c.c0) : c.r0 * m_columns + c.c0;
        else if (wide)
            m_wide.push_back(static_cast<int>(id));
        if (wide)
            continue;
        for (int r = c.r0; r <= c.r1; ++r)
            for (int col = c.c0; col <= c.c1; ++col)
                ++m_cellStart[static_cast<std::size_t>(r) * m_columns + col];
    }
    if (reorder) {
        PutInPlanOrder(firstCells, *planOrder);
    } else if (planOrder != nullptr) {
        planOrder->resize(m_boxes.size());
        std::iota(planOrder->begin(), planOrder->end(), 0);
    }
    // Each cell's end; the last entry, past every cell, the total.
    for (std::size_t i = 1; i < m_cellStart.size(); ++i)
        m_cellStart[i] += m_cellStart[i - 1];
    m_cellIds.resize(m_cellStart.back());
    for (std::size_t id = m_boxes.size(); id-- > 0;) {
        const tCells c = CellsOf(m_boxes[id]);
        if (Wide(c) || id > kIdPart)
            continue;
        for (int r = c.r0; r <= c.r1; ++r)
            for (int col = c.c0; col <= c.c1; ++col)
                m_cellIds[--m_cellStart[static_cast<std::size_t>(r) * m_columns + col]] =
                    static_cast<std::uint32_t>(id) | (col == c.c0 ? kFirstColumn : 0) |
                    (r == c.r0 ? kFirstRow : 0);
    }
}

void tPlanIndex::Query(const tBox& box, std::vector<int>& ids) const {
    Meeting(box, ids);
    std::sort(ids.begin(), ids.end());
}

void tPlanIndex::Meeting(const tBox& box, std::vector<int>& ids) const {
    ids.clear();
    if (m_boxes.empty() || box.maxX < m_minX || box.maxY < m_minY)
        return;
    const double lastX = m_minX + m_columns * m_cell, lastY = m_minY + m_rows * m_cell;
    if (box.minX <= lastX && box.minY <= lastY) {
        const int c0 = CellOf(box.minX, m_minX, m_columns), r0 = CellOf(box.minY, m_minY, m_rows);
        const int c1 = CellOf(box.maxX, m_minX, m_columns), r1 = CellOf(box.maxY, m_minY, m_rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const std::size_t cell = static_cast<std::size_t>(r) * m_columns + c;
                for (int i = m_cellStart[cell]; i < m_cellStart[cell + 1]; ++i) {
                    const std::uint32_t entry = m_cellIds[i];
                    const int id = static_cast<int>(entry & kIdPart);
                    if ((c == c0 || (entry & kFirstColumn) != 0) && (r == r0 || (entry & kFirstRow) != 0) &&
                        Meet(m_boxes[id], box))
                        ids.push_back(id);
                }
            }
    }
    for (int id : m_wide)
        if (Meet(m_boxes[id], box))
            ids.push_back(id);
}

}  // namespace crossings
