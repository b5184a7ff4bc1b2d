// What a cell carries for the caller (its item data), its states, and
// columns fitted to their texts.

#include <algorithm>

#include "grid_ctrl_impl.h"

// Coordinates are checked before At is called, so a bad position returns FALSE and leaves the
// cells untouched.
BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    g.cells.At(row, col).data = data;
    return TRUE;
}

// A cell without a record reads as 0, the same as a stored 0, so a caller cannot tell the two
// apart.
LPARAM CGridCtrl::GetItemData(int row, int col) const {
    const tvgridctrl::Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr ? cell->data : 0;
}

// Replaces both stored flags at once: a state without GVIS_READONLY makes the cell writable again.
// The fixed, focused and selected bits are ignored here, because GetItemState works them out
// afresh.
BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    tvgridctrl::Cell& cell = g.cells.At(row, col);
    cell.readOnly = (state & GVIS_READONLY) != 0;
    cell.modified = (state & GVIS_MODIFIED) != 0;
    // The grid's own flag is only raised here; clearing one cell's mark does not lower it.
    if (cell.modified) {
        g.modified = true;
    }
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
    const Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return 0;
    }
    UINT state = 0;
    if (const tvgridctrl::Cell* cell = g.cells.Find(row, col); cell != nullptr) {
        state |= (cell->readOnly ? GVIS_READONLY : 0) | (cell->modified ? GVIS_MODIFIED : 0);
    }
    // A cell in both a fixed row and a fixed column collects both marks.
    if (row < g.fixedRows) {
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    }
    if (col < g.fixedCols) {
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    }
    const CCellID here(row, col);
    if (g.focus == here) {
        state |= GVIS_FOCUSED;
    }
    if (g.IsDataCell(here) && g.InSelection(here)) {
        state |= GVIS_SELECTED;
    }
    return state;
}

// Rows count from 0, so headings widen the column too: texts 40 and 65 wide ask for 65.
BOOL CGridCtrl::AutoSizeColumn(int col) {
    const Grid& g = *m_grid;
    if (col < 0 || col >= g.Cols()) {
        return FALSE;
    }
    int width = 0;
    for (int row = 0; row < g.Rows(); ++row) {
        const tvgridctrl::Cell* cell = g.cells.Find(row, col);
        if (cell != nullptr) {
            width = std::max(width, static_cast<int>(GetTextExtent(cell->text.c_str()).cx));
        }
    }
    return SetColumnWidth(col, std::max(width, static_cast<int>(GetTextExtent("").cx)));
}
