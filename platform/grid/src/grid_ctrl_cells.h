#pragma once
// The cells of a grid, kept compactly: a row holds cells only up to the last
// one set, so a grid of many rows costs little until its cells are filled.

#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi_defs.h"

namespace tvgridctrl {

inline constexpr UINT kDefaultFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// A cell's own font: as given, and as the view draws it.
struct CellFont {
    LOGFONT description;
    QFont font;
};

struct Cell {
    std::string text;
    UINT format = kDefaultFormat;
    bool modified = false;
    bool hasBkColour = false;  // else the grid's text background
    COLORREF bkColour = 0;
    bool hasFgColour = false;  // else the window text colour
    COLORREF fgColour = 0;
    std::shared_ptr<const CellFont> font;  // null: the grid's
    int image = -1;
    bool readOnly = false;
    LPARAM data = 0;
};

class CellStore {
public:
    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Cols() const { return m_cols; }
    // The cell, or null when it was never set (empty, default format).
    const Cell* Find(int row, int col) const;
    // The cell, made when missing; row and column must lie inside.
    Cell& At(int row, int col);
    void SetRows(int rows);
    void SetCols(int cols);
    void InsertRow(int at);
    void RemoveRow(int at);
    void InsertCol(int at);
    void RemoveCol(int at);
    // Puts row order[i] at place first + i.
    void Reorder(int first, const std::vector<int>& order);
    template <typename F>
    void ForEach(F&& visit) {
        for (auto& row : m_rows)
            for (Cell& cell : row)
                visit(cell);
    }

private:
    std::vector<std::vector<Cell>> m_rows;
    int m_cols = 0;
};

}  // namespace tvgridctrl
