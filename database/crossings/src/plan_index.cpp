// The grid of pipe boxes: about one cell per pipe over the boxes' extent,
// a cell at least as wide as a box.

#include <algorithm>
#include <cmath>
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
    return static_cast<int>(std::clamp((v - origin) * m_cellsPerUnit, 0.0, static_cast<double>(cells - 1)));
}

inline tPlanIndex::tCells tPlanIndex::CellsOf(const tBox& b) const {
    return {CellOf(b.minX, m_minX, m_columns), CellOf(b.maxX, m_minX, m_columns),
            CellOf(b.minY, m_minY, m_rows), CellOf(b.maxY, m_minY, m_rows)};
}

inline bool tPlanIndex::Wide(const tCells& c) {
    return static_cast<long>(c.c1 - c.c0 + 1) * (c.r1 - c.r0 + 1) > kMostCellsPerBox;
}

void tPlanIndex::Build(const std::vector<tBox>& boxes, double leastCellInSides, std::vector<int>* planOrder) {
    tPlanBoxes gathered;
    for (const tBox& b : boxes)
        gathered.Add(b);
    Build(gathered, leastCellInSides, planOrder);
}

void tPlanIndex::Build(const tPlanBoxes& given, double leastCellInSides, std::vector<int>* planOrder) {
    m_boxes.clear();
    m_wide.clear();
    m_cellIds.clear();
    m_columns = m_rows = 0;
    if (planOrder != nullptr)
        planOrder->clear();
    if (given.empty())
        return;
    // Cells no smaller than a box's mean side: dense pipes would otherwise
    // each be entered in many cells, and a search read them all again.
    const tBox& extent = given.Extent();
    const double sides = given.Sides();
    const double width = extent.maxX - extent.minX, height = extent.maxY - extent.minY;
    const double count = static_cast<double>(given.size());
    m_cell = std::max({std::sqrt(width * height / count), leastCellInSides * sides / (2 * count),
                       width / kMostCellsPerSide, height / kMostCellsPerSide, 1e-6});
    m_minX = extent.minX, m_minY = extent.minY;
    m_cellsPerUnit = 1 / m_cell;
    m_columns = static_cast<int>(width / m_cell) + 1;
    m_rows = static_cast<int>(height / m_cell) + 1;
    // More boxes than an entry can name keep their own order, so that the
    // boxes named too late to enter are the same in both passes.
    const bool reorder = planOrder != nullptr && given.size() <= std::size_t{kIdPart} + 1;
    const std::size_t cells = static_cast<std::size_t>(m_columns) * m_rows;
    // Counted first: each cell's entries, and in plan order each first
    // cell's boxes (a wide box's first cell kept as its complement), each
    // count one place on, so that their sums are where each cell starts.
    std::vector<int> firstCells(reorder ? given.size() : 0);
    std::vector<int> planPlace(reorder ? cells + 1 : 0, 0);
    m_cellStart.assign(cells + 1, 0);
    for (std::size_t id = 0; id < given.size(); ++id) {
        const tCells c = CellsOf(given[id]);
        const bool wide = Wide(c) || id > kIdPart;
        const int first = c.r0 * m_columns + c.c0;
        if (reorder) {
            firstCells[id] = wide ? ~first : first;
            ++planPlace[static_cast<std::size_t>(first) + 1];
        }
        if (wide)
            continue;
        for (int r = c.r0; r <= c.r1; ++r)
            for (int col = c.c0; col <= c.c1; ++col)
                ++m_cellStart[static_cast<std::size_t>(r) * m_columns + col + 1];
    }
    for (std::size_t i = 1; i < m_cellStart.size(); ++i)
        m_cellStart[i] += m_cellStart[i - 1];
    for (std::size_t i = 1; i < planPlace.size(); ++i)
        planPlace[i] += planPlace[i - 1];
    // Then one pass over the boxes as given: each is written at its place
    // (in plan order, its first cell's next, so a cell's boxes keep their
    // order) and its id at each of its cells' next entry. The writes go to
    // the few places of the cells in use, where reading the boxes in plan
    // order would reach all over them.
    std::vector<int> nextEntry(m_cellStart.begin(), m_cellStart.end() - 1);
    m_cellIds.resize(static_cast<std::size_t>(m_cellStart.back()));
    m_boxes.resize(given.size());
    if (planOrder != nullptr)
        planOrder->resize(given.size());
    for (std::size_t id = 0; id < given.size(); ++id) {
        const tBox& b = given[id];
        std::size_t place = id;
        if (reorder) {
            const int first = firstCells[id];
            place =
                static_cast<std::size_t>(planPlace[static_cast<std::size_t>(first < 0 ? ~first : first)]++);
        }
        m_boxes[place] = b;
        if (planOrder != nullptr)
            (*planOrder)[place] = static_cast<int>(id);
        const tCells c = CellsOf(b);
        if (Wide(c) || id > kIdPart) {
            m_wide.push_back(static_cast<int>(place));
            continue;
        }
        for (int r = c.r0; r <= c.r1; ++r)
            for (int col = c.c0; col <= c.c1; ++col)
                m_cellIds[static_cast<std::size_t>(
                    nextEntry[static_cast<std::size_t>(r) * m_columns + col]++)] =
                    static_cast<std::uint32_t>(place) | (col == c.c0 ? kFirstColumn : 0) |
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
