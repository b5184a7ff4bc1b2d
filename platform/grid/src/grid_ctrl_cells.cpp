/*
 * Grows, trims and shifts the row vectors that hold a grid's cells. Find treats a place past the
 * end of its row as unset, so inserting or removing a column touches only rows that reach it.
 * Positions must be checked by the caller, except in Find.
 */
#include "grid_ctrl_cells.h"

#include <algorithm>

namespace tvgridctrl {

const Cell* CellStore::Find(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0) {
        return nullptr;
    }
    const auto& cells = m_rows[static_cast<size_t>(row)];
    return col < static_cast<int>(cells.size()) ? &cells[static_cast<size_t>(col)] : nullptr;
}

Cell& CellStore::At(int row, int col) {
    auto& cells = m_rows[static_cast<size_t>(row)];
    if (col >= static_cast<int>(cells.size())) {
        // Growing may move the row's cells, so pointers and references taken from it earlier no
        // longer hold.
        cells.resize(static_cast<size_t>(col) + 1);
    }
    return cells[static_cast<size_t>(col)];
}

void CellStore::SetRows(int rows) {
    m_rows.resize(static_cast<size_t>(std::max(rows, 0)));
}

void CellStore::SetCols(int cols) {
    m_cols = std::max(cols, 0);
    for (auto& cells : m_rows) {
        if (static_cast<int>(cells.size()) > m_cols) {
            cells.resize(static_cast<size_t>(m_cols));
        }
    }
}

void CellStore::InsertRow(int at) {
    m_rows.insert(m_rows.begin() + at, std::vector<Cell>{});
}

void CellStore::RemoveRow(int at) {
    m_rows.erase(m_rows.begin() + at);
}

void CellStore::InsertCol(int at) {
    ++m_cols;
    for (auto& cells : m_rows) {
        if (at < static_cast<int>(cells.size())) {
            cells.insert(cells.begin() + at, Cell{});
        }
    }
}

void CellStore::RemoveCol(int at) {
    --m_cols;
    for (auto& cells : m_rows) {
        if (at < static_cast<int>(cells.size())) {
            cells.erase(cells.begin() + at);
        }
    }
}

void CellStore::Reorder(int first, const std::vector<int>& order) {
    std::vector<std::vector<Cell>> moved;
    moved.reserve(order.size());
    // All rows are taken out before any is put back, so none is overwritten. The order must name
    // each row of the stretch once: first 1 with 3, 1, 2 puts old row 3 at 1, 1 at 2 and 2 at 3.
    for (int row : order) {
        moved.push_back(std::move(m_rows[static_cast<size_t>(row)]));
    }
    std::move(moved.begin(), moved.end(), m_rows.begin() + first);
}

}  // namespace tvgridctrl
