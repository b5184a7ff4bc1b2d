// Cells, defaults, rows and columns of the current sheet.

#include <algorithm>

#include "platform/grid/ug_ctrl.h"
#include "ug_impl.h"

using tvgrid::CellRec;
using tvgrid::Range;
using tvgrid::Sheet;

namespace {

// Commits a running edit before the sheet's shape changes (cancels it when refused).
void EndEdit(tvgrid::UG& ug) {
    if (ug.editing && !ug.FinishEdit(false)) {
        ug.FinishEdit(true);
    }
    ug.CloseDropList();
}

}  // namespace

// Growing only raises the count and leaves stored cells alone; shrinking first cuts what is stored
// at or beyond the new end. A negative count is refused before a running edit is touched.
int CUGCtrl::SetNumberRows(long rows, BOOL redraw) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (rows < 0) {
        return UG_ERROR;
    }
    EndEdit(ug);
    const long had = sheet.rows;
    if (rows < had) {
        // Truncate collects the property ids of the cells it removes, and Release gives them back
        // in one go once all columns and the side are cut.
        std::vector<std::uint32_t> dropped;
        for (auto& column : sheet.columns) {
            column.cells.Truncate(rows, dropped);
        }
        sheet.side.cells.Truncate(rows, dropped);
        sheet.Release(dropped);
        sheet.rowHeights.erase(sheet.rowHeights.lower_bound(rows), sheet.rowHeights.end());
        // A join that reaches into the cut rows goes as a whole, while a block is shortened. Going
        // from 10 rows to 6, a join over rows 4 to 6 disappears and a block over 4 to 8 becomes 4
        // to 5.
        std::erase_if(sheet.joins, [rows](const Range& join) { return join.endRow >= rows; });
        std::erase_if(sheet.blocks, [rows](const Range& block) { return block.startRow >= rows; });
        for (Range& block : sheet.blocks) {
            block.endRow = std::min(block.endRow, rows - 1);
        }
    }
    sheet.rows = rows;
    // The inner max keeps the upper bound at 0 when no rows are left, so clamp stays defined and
    // the current row becomes 0.
    sheet.curRow = std::clamp(sheet.curRow, 0L, std::max(rows - 1, 0L));
    // A live model is told just the difference, such as InsertRows(5, 3) for going from 5 to 8
    // rows. If it is not live, or a structure change is already pending, the dirty flag stands in
    // for that.
    if (ug.Live() && !ug.structureDirty) {
        if (rows > had) {
            ug.model->InsertRows(had, rows - had);
        } else {
            ug.model->RemoveRows(rows, had - rows);
        }
    } else {
        ug.structureDirty = true;
    }
    if (redraw) {
        ug.Refresh();
    }
    return UG_SUCCESS;
}

long CUGCtrl::GetNumberRows() const {
    return m_ug->sheet->rows;
}

int CUGCtrl::SetNumberCols(int cols, BOOL redraw) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (cols < 0) {
        return UG_ERROR;
    }
    EndEdit(ug);
    const int had = sheet.cols;
    if (cols < had) {
        std::vector<std::uint32_t> dropped;
        for (int c = cols; c < had; ++c) {
            // Clear has to run before the resize below destroys these columns, or their property
            // ids would never get to Release.
            sheet.columns[static_cast<std::size_t>(c)].cells.Clear(dropped);
            sheet.columns[static_cast<std::size_t>(c)].heads.Clear(dropped);
        }
        sheet.Release(dropped);
        std::erase_if(sheet.joins, [cols](const Range& join) { return join.endCol >= cols; });
        std::erase_if(sheet.blocks, [cols](const Range& block) { return block.startCol >= cols; });
        for (Range& block : sheet.blocks) {
            block.endCol = std::min(block.endCol, cols - 1);
        }
    }
    sheet.columns.resize(static_cast<std::size_t>(cols));
    for (int c = had; c < cols; ++c) {
        sheet.columns[static_cast<std::size_t>(c)].width = sheet.defColWidth;
    }
    sheet.cols = cols;
    sheet.curCol = std::clamp(sheet.curCol, 0, std::max(cols - 1, 0));
    // Unlike rows, columns have no incremental path here: the structure is marked dirty even when
    // the count is unchanged.
    ug.structureDirty = true;
    if (redraw) {
        ug.Refresh();
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetNumberCols() const {
    return m_ug->sheet->cols;
}

int CUGCtrl::InsertRow(long row) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    // row may equal the row count, which adds a row at the end.
    if (row < 0 || row > sheet.rows) {
        return UG_ERROR;
    }
    EndEdit(ug);
    std::vector<std::uint32_t> dropped;
    for (auto& column : sheet.columns) {
        column.cells.Insert(row, sheet.rows + 1, dropped);
    }
    sheet.side.cells.Insert(row, sheet.rows + 1, dropped);
    sheet.Release(dropped);
    std::map<long, int> heights;
    for (const auto& [r, h] : sheet.rowHeights) {
        // Map keys cannot be changed in place, so the heights are rebuilt. Inserting at 3 moves
        // the height of row 3 to row 4, and the new row has no entry of its own.
        heights[r >= row ? r + 1 : r] = h;
    }
    sheet.rowHeights = std::move(heights);
    // Joined blocks move with their rows, and one the new row falls in grows.
    for (Range& join : sheet.joins) {
        // Inserting at 3 turns a join over rows 2 to 4 into 2 to 5, and inserting at 2 turns it
        // into 3 to 5.
        if (join.startRow >= row) {
            ++join.startRow;
        }
        if (join.endRow >= row) {
            ++join.endRow;
        }
    }
    ++sheet.rows;
    if (ug.Live() && !ug.structureDirty) {
        ug.model->InsertRows(row, 1);
        ug.Refresh();
    } else {
        ug.structureDirty = true;
    }
    return UG_SUCCESS;
}

int CUGCtrl::DeleteRow(long row) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (row < 0 || row >= sheet.rows) {
        return UG_ERROR;
    }
    EndEdit(ug);
    std::vector<std::uint32_t> dropped;
    for (auto& column : sheet.columns) {
        column.cells.Erase(row, dropped);
    }
    sheet.side.cells.Erase(row, dropped);
    sheet.Release(dropped);
    std::map<long, int> heights;
    for (const auto& [r, h] : sheet.rowHeights) {
        if (r != row) {
            heights[r > row ? r - 1 : r] = h;
        }
    }
    sheet.rowHeights = std::move(heights);
    for (Range& join : sheet.joins) {
        // The start moves only when it lies past the deleted row, the end also when it is that
        // row. Deleting row 5 turns a join over 5 to 7 into 5 to 6, and one over row 5 alone into
        // 5 to 4, an empty range.
        if (join.startRow > row) {
            --join.startRow;
        }
        if (join.endRow >= row) {
            --join.endRow;
        }
    }
    // Removes such empty ranges and joins that have shrunk to a single cell, which join nothing.
    std::erase_if(sheet.joins, [](const Range& join) {
        return join.endRow < join.startRow || (join.endRow == join.startRow && join.endCol == join.startCol);
    });
    --sheet.rows;
    sheet.curRow = std::clamp(sheet.curRow, 0L, std::max(sheet.rows - 1, 0L));
    if (ug.Live() && !ug.structureDirty) {
        ug.model->RemoveRows(row, 1);
        ug.Refresh();
    } else {
        ug.structureDirty = true;
    }
    return UG_SUCCESS;
}

int CUGCtrl::AppendRow() {
    return SetNumberRows(m_ug->sheet->rows + 1, TRUE);
}

int CUGCtrl::GetCell(int col, long row, CUGCell* cell) const {
    if (cell == nullptr || !m_ug->sheet->InRange(col, row)) {
        return UG_ERROR;
    }
    m_ug->sheet->Merged(col, row, cell);
    return UG_SUCCESS;
}

int CUGCtrl::SetCell(int col, long row, CUGCell* cell) {
    if (cell == nullptr || !m_ug->sheet->InRange(col, row)) {
        return UG_ERROR;
    }
    m_ug->sheet->Store(col, row, *cell);
    m_ug->Redraw(col, row, col, row);
    return UG_SUCCESS;
}

int CUGCtrl::DeleteCell(int col, long row) {
    Sheet& sheet = *m_ug->sheet;
    if (!sheet.InRange(col, row)) {
        return UG_ERROR;
    }
    // Find looks without creating a record, so deleting a cell that was never stored adds none and
    // still succeeds.
    if (const CellRec* rec = sheet.Find(col, row); rec != nullptr && !rec->Empty()) {
        CellRec& own = sheet.At(col, row);
        if (own.props != 0) {
            // The id must go back before the record is reset, since the reset loses it; 0 means
            // there is nothing to release.
            sheet.Release({own.props});
        }
        own = CellRec{};
    }
    m_ug->Redraw(col, row, col, row);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetText(int col, long row, LPCSTR string) {
    Sheet& sheet = *m_ug->sheet;
    if (!sheet.InRange(col, row)) {
        return UG_ERROR;
    }
    // Clearing a grid writes empty texts over mostly empty cells: those cost nothing.
    CellRec* rec = const_cast<CellRec*>(sheet.Find(col, row));
    if (string == nullptr || *string == '\0') {
        if (rec == nullptr || rec->text.empty()) {
            return UG_SUCCESS;
        }
        // Only the text goes; properties kept in the record stay.
        rec->text.clear();
    } else if (rec != nullptr && rec->text == string) {
        return UG_SUCCESS;
    } else {
        sheet.At(col, row).text = string;
    }
    m_ug->Redraw(col, row, col, row);
    return UG_SUCCESS;
}

// Returns null for a position outside the sheet and an empty string for a cell with no record. The
// pointer leads into the cell's own string, so use it before that text is changed or the cell
// removed.
const char* CUGCtrl::QuickGetText(int col, long row) const {
    const Sheet& sheet = *m_ug->sheet;
    if (!sheet.InRange(col, row)) {
        return nullptr;
    }
    const CellRec* rec = sheet.Find(col, row);
    return rec != nullptr ? rec->text.c_str() : "";
}

int CUGCtrl::QuickGetText(int col, long row, std::string* string) const {
    const char* text = QuickGetText(col, row);
    if (text == nullptr) {
        return UG_ERROR;
    }
    if (string != nullptr) {
        *string = text;
    }
    return UG_SUCCESS;
}

namespace {

// Changes one property of a cell through its merged value.
template <typename Change>
int ChangeCell(CUGCtrl& grid, int col, long row, Change change) {
    // Starts from the full merged cell because SetCell takes a whole cell; a blank one would hand
    // over no text and none of the other properties. GetCell also does the range check.
    CUGCell cell;
    if (grid.GetCell(col, row, &cell) != UG_SUCCESS) {
        return UG_ERROR;
    }
    change(cell);
    return grid.SetCell(col, row, &cell);
}

}  // namespace

int CUGCtrl::QuickSetNumber(int col, long row, double number) {
    // The decimals in the merged cell shape the text: with 2, the number 1.5 becomes "1.50".
    return ChangeCell(*this, col, row, [number](CUGCell& cell) { cell.SetNumber(number); });
}

int CUGCtrl::QuickSetTextColor(int col, long row, COLORREF color) {
    return ChangeCell(*this, col, row, [color](CUGCell& cell) { cell.SetTextColor(color); });
}

int CUGCtrl::QuickSetBackColor(int col, long row, COLORREF color) {
    return ChangeCell(*this, col, row, [color](CUGCell& cell) { cell.SetBackColor(color); });
}

int CUGCtrl::QuickSetAlignment(int col, long row, short align) {
    return ChangeCell(*this, col, row, [align](CUGCell& cell) { cell.SetAlignment(align); });
}

int CUGCtrl::QuickSetFont(int col, long row, int index) {
    return ChangeCell(*this, col, row, [index](CUGCell& cell) { cell.SetFontIndex(index); });
}

int CUGCtrl::QuickSetCellType(int col, long row, long type) {
    return ChangeCell(*this, col, row, [type](CUGCell& cell) { cell.SetCellType(static_cast<int>(type)); });
}

int CUGCtrl::QuickSetLabelText(int col, long row, LPCSTR string) {
    return ChangeCell(*this, col, row, [string](CUGCell& cell) { cell.SetLabelText(string); });
}

int CUGCtrl::QuickSetReadOnly(int col, long row, BOOL state) {
    return ChangeCell(*this, col, row, [state](CUGCell& cell) { cell.SetReadOnly(state); });
}

int CUGCtrl::QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell) {
    Sheet& sheet = *m_ug->sheet;
    if (cell == nullptr || startCol > endCol || startRow > endRow || !sheet.InRange(startCol, startRow) ||
        !sheet.InRange(endCol, endRow)) {
        return UG_ERROR;
    }
    CUGCell properties = *cell;
    CUGCell merged;
    for (int c = startCol; c <= endCol; ++c) {
        for (long r = startRow; r <= endRow; ++r) {
            sheet.Merged(c, r, &merged);
            // CopyInfoFrom always copies text, so each cell's own text is put into the working
            // copy first; otherwise the caller's text would land in every cell of the range.
            properties.SetText(merged.Text());
            merged.CopyInfoFrom(properties);
            sheet.Store(c, r, merged);
        }
    }
    m_ug->Redraw(startCol, startRow, endCol, endRow);
    return UG_SUCCESS;
}

int CUGCtrl::GetColDefault(int col, CUGCell* cell) const {
    const Sheet& sheet = *m_ug->sheet;
    if (cell == nullptr || col < 0 || col >= sheet.cols) {
        return UG_ERROR;
    }
    *cell = sheet.columns[static_cast<std::size_t>(col)].def;
    return UG_SUCCESS;
}

int CUGCtrl::SetColDefault(int col, CUGCell* cell) {
    Sheet& sheet = *m_ug->sheet;
    if (cell == nullptr || col < 0 || col >= sheet.cols) {
        return UG_ERROR;
    }
    sheet.columns[static_cast<std::size_t>(col)].def = *cell;
    // Defaults carry properties only, so any text in the caller's cell is dropped.
    sheet.columns[static_cast<std::size_t>(col)].def.SetText(std::string());
    m_ug->Redraw(col, 0, col, sheet.rows - 1);
    return UG_SUCCESS;
}

int CUGCtrl::GetGridDefault(CUGCell* cell) const {
    if (cell == nullptr) {
        return UG_ERROR;
    }
    *cell = m_ug->sheet->gridDefault;
    return UG_SUCCESS;
}

int CUGCtrl::SetGridDefault(CUGCell* cell) {
    if (cell == nullptr) {
        return UG_ERROR;
    }
    m_ug->sheet->gridDefault = *cell;
    m_ug->sheet->gridDefault.SetText(std::string());
    m_ug->Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::GetHeadingDefault(CUGCell* cell) const {
    if (cell == nullptr) {
        return UG_ERROR;
    }
    *cell = m_ug->sheet->headingDefault;
    return UG_SUCCESS;
}

int CUGCtrl::SetHeadingDefault(CUGCell* cell) {
    if (cell == nullptr) {
        return UG_ERROR;
    }
    m_ug->sheet->headingDefault = *cell;
    m_ug->sheet->headingDefault.SetText(std::string());
    m_ug->Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::JoinCells(int startCol, long startRow, int endCol, long endRow) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    Range join;
    if (!OrderedRangeInSheet(startCol, startRow, endCol, endRow, sheet.cols, sheet.rows, &join)) {
        return UG_ERROR;
    }
    // Drops every join that shares a cell with the new one, so no cell belongs to two. A join over
    // columns 1 to 3, rows 2 to 4 meets one over columns 3 to 5, rows 4 to 6 at column 3, row 4.
    std::erase_if(sheet.joins, [&join](const Range& other) {
        return other.startCol <= join.endCol && join.startCol <= other.endCol &&
               other.startRow <= join.endRow && join.startRow <= other.endRow;
    });
    sheet.joins.push_back(join);
    ug.StructureChanged();
    return UG_SUCCESS;
}

// Any cell of a join will do, not just its first; a cell outside all joins gives UG_ERROR.
int CUGCtrl::UnJoinCells(int col, long row) {
    Sheet& sheet = *m_ug->sheet;
    const auto removed =
        std::erase_if(sheet.joins, [col, row](const Range& join) { return join.Contains(col, row); });
    if (removed == 0) {
        return UG_ERROR;
    }
    m_ug->StructureChanged();
    return UG_SUCCESS;
}
