#pragma once
// CGridWnd: the typed-column grid window on the grid of fixed rows and
// columns. One heading row and one row-heading column, so its rows and
// columns are numbered from 1 as the kit numbers them. Cells are checked when
// an edit ends (text length, number range), drop-list columns edit through a
// list, and the parent hears of every finished edit (WM_GRIDCELLCHANGED) and
// of right clicks on cells (WM_GRIDRBUTTONUP), as from the other grid window.

#include <array>
#include <string>
#include <vector>

#include "core/grid_messages.h"
#include "platform/grid/grid_ctrl.h"

class CGridWnd : public CGridCtrl {
public:
    static constexpr int kMaxColumns = 256;

    // No rows or columns yet; title tips, row and column resizing and sorting
    // by heading clicks off.
    CGridWnd();

    // Records the parent and sets the grid up: editable, selection on, Tab
    // between cells, white background, one fixed row and column, the
    // row-heading column hidden until SetRowText widens it.
    void Initialize(CWnd* parent);
    // count data rows / columns besides the heading row / column.
    void SetMaxRow(int count);
    void SetMaxCol(int count);
    int GetMaxRow() const;
    int GetMaxCol() const;
    // A column of type (GRIDCOL_TEXT, GRIDCOL_NUMBER ...) width characters
    // wide (also its character limit), with up to three heading lines.
    void SetColumn(int col, int type, int width, const char* line1 = nullptr, const char* line2 = nullptr,
                   const char* line3 = nullptr);
    void SetMinMax(int col, double minimum, double maximum, int decimals);
    // Adds an entry to the column's drop list; such a column edits through it.
    void SetColBuffer(int col, const char* text);
    void SetColText(int col, const char* line1, const char* line2 = nullptr, const char* line3 = nullptr);
    // Removes columns first to last (hide), or inserts them again empty with
    // their headings and widths.
    void SetColHidden(int first, int last, BOOL hide);
    void SetRepaint(BOOL repaint);
    void SetRowText(int row, const char* text);
    int GetRowText(int row, char* buffer, int size) const;

    void SetTextRC(int row, int col, const char* text);
    std::string GetTextRC(int row, int col) const;
    std::string GetFormattedTextRC(int row, int col) const;
    void SetFormattedTextRC(int row, int col, const char* text);
    void SetNumberRC(int row, int col, double value);
    int GetIntRC(int row, int col) const;
    double GetNumberRC(int row, int col) const;
    // Comma-separated fields (empty ones skipped) into columns 1, 2 ...
    void SetRowData(int row, const char* text);
    void AddRow(const char* text);
    // The row's texts cut to their columns' limits, joined by commas; 0 (and
    // an empty buffer) when the row's first cell is empty. At most size - 1
    // characters are written.
    int GetRowData(int row, char* buffer, int size) const;
    // The column's texts cut to its limit, each followed by a comma; 0 when
    // its first cell is empty.
    int GetColumnData(int col, char* buffer, int size) const;
    void Clear();
    void ClearRow(int row);
    void GetActiveCell(int& row, int& col) const;
    void SetActiveCell(int row, int col);
    int GetRow() const;
    int GetCol() const;

    // Checks and corrects the text by its column's type, stores it, then
    // tells the parent (WM_GRIDCELLCHANGED with row and column).
    void OnEndEditCell(int row, int col, std::string text) override;
    // A drop-list column edits through an in-place list of its entries.
    std::unique_ptr<CWnd> CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                                   const std::string& initText, UINT firstChar) override;
    // Over a data cell the parent hears WM_GRIDRBUTTONUP first; its answer 1
    // ends the click there.
    void OnRButtonUp(UINT flags, CPoint point) override;

private:
    struct Column {
        int width = 30;  // pixels
        int type = GRIDCOL_TEXT;
        int limit = 0;  // characters
        int decimals = 0;
        double minimum = 0.0;
        double maximum = 0.0;
        std::string heading;
        std::vector<std::string> items;
    };
    Column* ColumnAt(int col);
    const Column* ColumnAt(int col) const;
    void SetHeading(int col, int width, const char* line1, const char* line2, const char* line3);

    std::array<Column, kMaxColumns + 1> m_columns;  // by kit column; entry 0 unused
    int m_headingLines = 1;
    CWnd* m_parent = nullptr;
};
