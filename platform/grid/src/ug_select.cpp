// Selection, clipboard and sorting of the current sheet.

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/ui/clipboard.h"
#include "ug_impl.h"

using tvgrid::Range;
using tvgrid::Sheet;

namespace tvgrid {

// With no blocks selected, the current cell stands in as a one-cell range, as it does in
// IsSelected and EnumFirstSelected. Otherwise the result is the smallest rectangle round the
// blocks, so it can hold cells that are not selected: columns 1-2, rows 1-3 together with column
// 4, rows 0-2 give columns 1-4, rows 0-3. Callers such as CopySelected must still ask IsSelected
// for each cell.
Range UG::Bounds() const {
    if (sheet->blocks.empty()) {
        return Range{sheet->curCol, sheet->curRow, sheet->curCol, sheet->curRow};
    }
    Range bounds = sheet->blocks.front();
    for (const Range& block : sheet->blocks) {
        bounds.startCol = std::min(bounds.startCol, block.startCol);
        bounds.startRow = std::min(bounds.startRow, block.startRow);
        bounds.endCol = std::max(bounds.endCol, block.endCol);
        bounds.endRow = std::max(bounds.endRow, block.endRow);
    }
    return bounds;
}

}  // namespace tvgrid

int CUGCtrl::ClearSelections() {
    auto& ug = *m_ug;
    if (!ug.sheet->blocks.empty()) {
        ug.sheet->blocks.clear();
        ug.Refresh();
    }
    return UG_SUCCESS;
}

// A refused range returns before the blocks are touched, so the old selection stays. With
// multiSelect at 0 the new block replaces the earlier ones; otherwise it is added, and overlapping
// blocks are kept as they are.
int CUGCtrl::SelectRange(int startCol, long startRow, int endCol, long endRow) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    Range block;
    if (!OrderedRangeInSheet(startCol, startRow, endCol, endRow, sheet.cols, sheet.rows, &block)) {
        return UG_ERROR;
    }
    if (ug.multiSelect == 0) {
        sheet.blocks.clear();
    }
    sheet.blocks.push_back(block);
    ug.Refresh();
    return UG_SUCCESS;
}

// Starts a walk whose position lives in the sheet, so a sheet can have one walk going at a time
// and a second call here restarts it. Either out pointer may be null.
int CUGCtrl::EnumFirstSelected(int* col, long* row) {
    Sheet& sheet = *m_ug->sheet;
    if (sheet.rows <= 0 || sheet.cols <= 0) {
        return UG_ERROR;
    }
    sheet.enumBlock = 0;
    if (sheet.blocks.empty()) {
        sheet.enumCol = sheet.curCol;
        sheet.enumRow = sheet.curRow;
    } else {
        sheet.enumCol = sheet.blocks.front().startCol;
        sheet.enumRow = sheet.blocks.front().startRow;
    }
    if (col != nullptr)
        *col = sheet.enumCol;
    if (row != nullptr)
        *row = sheet.enumRow;
    return UG_SUCCESS;
}

// Goes along a row, then down, then to the next block: columns 1-2, rows 3-4 come as (1,3), (2,3),
// (1,4), (2,4). A cell lying in two overlapping blocks is reported once for each.
int CUGCtrl::EnumNextSelected(int* col, long* row) {
    Sheet& sheet = *m_ug->sheet;
    // With no blocks this fails at once, since EnumFirstSelected has already given the current
    // cell.
    if (sheet.enumBlock >= sheet.blocks.size()) {
        return UG_ERROR;
    }
    const Range* block = &sheet.blocks[sheet.enumBlock];
    if (sheet.enumCol < block->endCol) {
        ++sheet.enumCol;
    } else if (sheet.enumRow < block->endRow) {
        sheet.enumCol = block->startCol;
        ++sheet.enumRow;
    } else {
        // The index stays past the last block, so further calls keep failing until
        // EnumFirstSelected resets it.
        if (++sheet.enumBlock >= sheet.blocks.size()) {
            return UG_ERROR;
        }
        block = &sheet.blocks[sheet.enumBlock];
        sheet.enumCol = block->startCol;
        sheet.enumRow = block->startRow;
    }
    if (col != nullptr)
        *col = sheet.enumCol;
    if (row != nullptr)
        *row = sheet.enumRow;
    return UG_SUCCESS;
}

BOOL CUGCtrl::IsSelected(int col, long row) const {
    const Sheet& sheet = *m_ug->sheet;
    if (sheet.blocks.empty()) {
        return col == sheet.curCol && row == sheet.curRow ? TRUE : FALSE;
    }
    for (const Range& block : sheet.blocks) {
        if (block.Contains(col, row)) {
            return TRUE;
        }
    }
    return FALSE;
}

int CUGCtrl::CopySelected() {
    return CopySelected(FALSE);
}

int CUGCtrl::CopySelected(int cutFlag) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (sheet.rows <= 0 || sheet.cols <= 0) {
        return UG_ERROR;
    }
    const Range bounds = ug.Bounds();
    std::string text;
    for (long r = bounds.startRow; r <= bounds.endRow; ++r) {
        for (int c = bounds.startCol; c <= bounds.endCol; ++c) {
            // The tab is written for unselected cells too; they become empty fields, which keeps
            // the selected ones in their columns when the text is pasted.
            if (c > bounds.startCol) {
                text += '\t';
            }
            if (IsSelected(c, r)) {
                text += QuickGetText(c, r);
            }
        }
        text += "\r\n";
    }
    // Nothing has been cleared yet at this point, so a cut that cannot open the clipboard leaves
    // the cells' texts in place.
    if (!OpenClipboard(m_hWnd)) {
        return UG_ERROR;
    }
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text);
    CloseClipboard();
    if (cutFlag) {
        CUGCell cell;
        for (long r = bounds.startRow; r <= bounds.endRow; ++r) {
            for (int c = bounds.startCol; c <= bounds.endCol; ++c) {
                // Read-only cells are copied but not emptied by a cut.
                if (IsSelected(c, r) && GetCell(c, r, &cell) == UG_SUCCESS && !cell.GetReadOnly()) {
                    QuickSetText(c, r, "");
                }
            }
        }
        ug.Refresh();
    }
    return UG_SUCCESS;
}

// Only stores the flag; CutSelected and Paste do not look at it themselves.
void CUGCtrl::EnableClipboardEdits(BOOL enable) {
    m_ug->clipboardEdits = enable != FALSE;
}

int CUGCtrl::CutSelected() {
    return CopySelected(TRUE);
}

int CUGCtrl::Paste() {
    std::string text;
    if (!OpenClipboard(m_hWnd)) {
        return UG_ERROR;
    }
    const BOOL found = GetClipboardData(CF_TEXT, text);
    // The text is already in a local string, so the clipboard is released before any cell changes.
    CloseClipboard();
    return found ? Paste(text) : UG_ERROR;
}

// Fills cells rightwards and downwards from the current cell, whatever blocks are selected. Lines
// and fields that would fall past the last row or column are dropped.
int CUGCtrl::Paste(const std::string& text) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (text.empty() || sheet.rows <= 0 || sheet.cols <= 0) {
        return UG_ERROR;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a text ending in a newline yield one last empty line: "a\r\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // Drops that last empty line so it does not blank the row below. The size check keeps at least
    // one line.
    if (lines.size() > 1 && lines.back().empty()) {
        lines.pop_back();
    }
    CUGCell cell;
    long row = sheet.curRow;
    for (const std::string& line : lines) {
        if (row >= sheet.rows) {
            break;
        }
        int col = sheet.curCol;
        std::size_t from = 0;
        while (col < sheet.cols) {
            const std::size_t tab = line.find('\t', from);
            const std::string field =
                line.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
            // A read-only cell still uses up its field, so the fields after it land in their own
            // columns. An empty field empties a writable cell.
            if (GetCell(col, row, &cell) == UG_SUCCESS && !cell.GetReadOnly()) {
                sheet.At(col, row).text = field;
            }
            ++col;
            if (tab == std::string::npos) {
                break;
            }
            from = tab + 1;
        }
        ++row;
    }
    ug.Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::SortBy(int col, int flag) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (col < 0 || col >= sheet.cols) {
        return UG_ERROR;
    }
    CUGCell def;
    // The kind of comparison comes from what row 0 inherits in this column, not from a type set on
    // single cells.
    sheet.Inherited(col, 0, &def);
    const bool numbers = def.GetDataType() == UGCELLDATA_NUMBER;
    const bool descending = flag == UG_SORT_DESCENDING;
    std::vector<long> order(static_cast<std::size_t>(sheet.rows));
    std::iota(order.begin(), order.end(), 0L);
    auto textOf = [&](long row) -> const std::string& {
        // Static because the lambda returns a reference, which must stay valid for cells that have
        // no record.
        static const std::string kEmpty;
        const tvgrid::CellRec* rec = sheet.Find(col, row);
        return rec != nullptr ? rec->text : kEmpty;
    };
    // Descending swaps the operands instead of negating the result, so equal texts compare false
    // both ways and keep their order.
    std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
        const std::string& ta = textOf(a);
        const std::string& tb = textOf(b);
        if (ta.empty() || tb.empty()) {
            return !ta.empty() && tb.empty();  // empty cells last either way
        }
        if (numbers) {
            // strtod gives 0 for a text without a leading number, so "b" sorts as 0.
            const double na = std::strtod(ta.c_str(), nullptr);
            const double nb = std::strtod(tb.c_str(), nullptr);
            return descending ? nb < na : na < nb;
        }
        return descending ? tb < ta : ta < tb;
    });
    if (ug.editing && !ug.FinishEdit(false)) {
        ug.FinishEdit(true);
    }
    // Each column gets the same order, which keeps rows whole. Entry i names the old row that
    // moves to row i: texts 10, 9, empty, 100, b sorted ascending as text give 0, 3, 1, 4, 2.
    for (auto& column : sheet.columns) {
        column.cells.Permute(order);
    }
    ug.Refresh();
    return UG_SUCCESS;
}
