#pragma once
// A static grid over the plan boxes of a service's pipes: the candidates of
// an element are the pipes whose boxes meet its box, in their own order, so
// a search visits them as a walk over all pipes would. Pipes whose boxes
// span a great part of the grid are kept apart and always offered.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/block_sequence.h"

namespace crossings {

// What is gathered of a service's pipes, their number not known until the
// source ends.
template <typename T>
using tGatheredBlocks = tBlockSequence<T, 2048>;

struct tBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Boxes gathered one at a time for an index, their extent and sides summed
// as they come: a caller gathering from a source of no known count builds
// the index without reading its boxes again for those.
class tPlanBoxes {
public:
    void Add(const tBox& b) {
        if (m_boxes.empty())
            m_extent = b;
        m_extent.minX = std::min(m_extent.minX, b.minX), m_extent.minY = std::min(m_extent.minY, b.minY);
        m_extent.maxX = std::max(m_extent.maxX, b.maxX), m_extent.maxY = std::max(m_extent.maxY, b.maxY);
        m_sides += (b.maxX - b.minX) + (b.maxY - b.minY);
        m_boxes.push_back(b);
    }
    std::size_t size() const { return m_boxes.size(); }
    bool empty() const { return m_boxes.empty(); }
    const tBox& operator[](std::size_t i) const { return m_boxes[i]; }
    const tBox& Extent() const { return m_extent; }
    // The sum of every box's width and height.
    double Sides() const { return m_sides; }

private:
    tGatheredBlocks<tBox> m_boxes;
    tBox m_extent;
    double m_sides = 0;
};

class tPlanIndex {
public:
    // Cells are at least leastCellInSides mean box sides wide: a caller
    // whose queries span several boxes gives more, so that dense boxes are
    // each entered in fewer cells at little cost to a query's reading.
    // Ids are the positions in the boxes given; with planOrder, the boxes
    // are numbered instead in the order of the cells they start in, so a
    // query's boxes lie together, and planOrder gets each id's position in
    // the boxes given.
    void Build(const tPlanBoxes& boxes, double leastCellInSides = 1, std::vector<int>* planOrder = nullptr);
    void Build(const std::vector<tBox>& boxes, double leastCellInSides = 1,
               std::vector<int>* planOrder = nullptr);
    // The ids of the boxes meeting box, ascending.
    void Query(const tBox& box, std::vector<int>& ids) const;
    // The same ids in the order the cells hold them, for a caller that
    // orders only the few it keeps.
    void Meeting(const tBox& box, std::vector<int>& ids) const;
    const tBox& Box(int id) const { return m_boxes[static_cast<std::size_t>(id)]; }

private:
    struct tCells {
        int c0, c1, r0, r1;  // first and last column and row
    };
    // The column (row) of a coordinate, within the grid.
    int CellOf(double v, double origin, int cells) const;
    tCells CellsOf(const tBox& box) const;
    // A box spanning too many cells, offered to every query instead.
    static bool Wide(const tCells& cells);
    std::vector<tBox> m_boxes;
    double m_minX = 0, m_minY = 0, m_cell = 1;
    // Cells are reckoned by multiplying: as a division, it outweighed the
    // rest of a box's placing. Any rounding keeps cells in the order of
    // their coordinates, which is all a query relies on.
    double m_cellsPerUnit = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<int> m_cellStart;          // m_columns * m_rows + 1 entries into m_cellIds
    std::vector<std::uint32_t> m_cellIds;  // ids with their first column and row marks
    std::vector<int> m_wide;
};

}  // namespace crossings
