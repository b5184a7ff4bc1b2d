#pragma once
// Cell storage of one sheet: per column, rows in blocks made only when a
// cell of the block is written; a cell is its text and, when it carries
// properties of its own, an index into the sheet's property pool.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/ug_cell.h"

namespace tvgrid {

struct CellRec {
    std::string text;
    std::uint32_t props = 0;  // 1-based index into the sheet's pool; 0: none
    bool Empty() const { return text.empty() && props == 0; }
};

// Rows of one column (or the top heading rows of one, indexed from 0 for row -1).
class ColumnCells {
public:
    static constexpr long kBlockRows = 64;

    const CellRec* Find(long row) const;
    CellRec* FindMutable(long row);
    CellRec& At(long row);
    // Cells from row on move one down; row becomes empty. The cell pushed past
    // limit (the row count) is handed to dropped.
    void Insert(long row, long limit, std::vector<std::uint32_t>& dropped);
    // Cells below row move one up; the cell at row is handed to dropped.
    void Erase(long row, std::vector<std::uint32_t>& dropped);
    // Forgets rows from rows on.
    void Truncate(long rows, std::vector<std::uint32_t>& dropped);
    // One past the last row that may hold a cell.
    long Extent() const { return static_cast<long>(m_blocks.size()) * kBlockRows; }
    void Clear(std::vector<std::uint32_t>& dropped) { Truncate(0, dropped); }
    // Rows in the order given (order[i] is the old row that becomes row i).
    void Permute(const std::vector<long>& order);

private:
    using Block = std::array<CellRec, kBlockRows>;
    std::vector<std::unique_ptr<Block>> m_blocks;
};

struct Column {
    ColumnCells cells;
    ColumnCells heads;  // top heading rows: index 0 is row -1
    CUGCell def;        // the column's default (grid columns only)
    int width = 0;
};

struct Range {
    int startCol = 0;
    long startRow = 0;
    int endCol = 0;
    long endRow = 0;
    bool Contains(int col, long row) const {
        return col >= startCol && col <= endCol && row >= startRow && row <= endRow;
    }
};

// The block between two corners given in any order; false when it leaves the sheet.
bool OrderedRangeInSheet(int col1, long row1, int col2, long row2, int cols, long rows, Range* range);

struct Sheet {
    long rows = 0;
    int cols = 0;
    std::vector<Column> columns;
    Column side;  // the side heading: column -1 (its heads hold the corner)
    int thRows = 1;
    int thHeight = 20;
    int shWidth = 40;
    int defRowHeight = 20;
    int defColWidth = 75;
    bool uniformRows = false;
    std::map<long, int> rowHeights;
    CUGCell gridDefault;
    CUGCell headingDefault;
    std::vector<CUGCell> props;
    std::vector<std::uint32_t> freeProps;
    std::vector<Range> joins;
    int curCol = 0;
    long curRow = 0;
    // Selection: blocks besides the current cell, and where Shift extends from.
    std::vector<Range> blocks;
    int anchorCol = 0;
    long anchorRow = 0;
    // Enumeration of the selection.
    std::size_t enumBlock = 0;
    int enumCol = 0;
    long enumRow = 0;

    Sheet();
    Column* ColumnOf(int col);
    const Column* ColumnOf(int col) const;
    ColumnCells* CellsOf(int col, long row, long* index);
    const ColumnCells* CellsOf(int col, long row, long* index) const;
    const CellRec* Find(int col, long row) const;
    CellRec& At(int col, long row);
    bool InRange(int col, long row) const;

    // The merged cell: defaults below, the cell's own properties and text over them.
    void Merged(int col, long row, CUGCell* cell) const;
    // What a cell inherits from the defaults.
    void Inherited(int col, long row, CUGCell* cell) const;
    // Keeps the properties of cell that differ from what the cell inherits.
    void Store(int col, long row, const CUGCell& cell);
    std::uint32_t NewProps(const CUGCell& cell);
    void Release(const std::vector<std::uint32_t>& dropped);
};

}  // namespace tvgrid
