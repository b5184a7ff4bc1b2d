#pragma once
// CGridWindow: the suite's table control for dialogs, bars and windows. A grid
// of the kit with typed columns (text, number, yes/no, time: GRIDCOL_...),
// a character limit, range and decimals per column, drop lists, multi-line
// headings, hints, an optional context menu (rows, clipboard, CSV files) and
// cells addressed by 1-based row and column. A cell is checked when the user
// leaves it, and the parent hears of every move (WM_GRIDCELLCHANGED) and
// right click (WM_GRIDRBUTTONUP). Other libraries derive from it and call
// these overrides from theirs.

#include <array>
#include <string>
#include <vector>

#include "core/grid_messages.h"
#include "platform/grid/ug_ctrl.h"

class CGridWindow : public CUGCtrl {
public:
    // Context menu commands.
    static constexpr int kMenuDelete = 1000;
    static constexpr int kMenuInsert = 1001;
    static constexpr int kMenuCut = 1002;
    static constexpr int kMenuCopy = 1003;
    static constexpr int kMenuPaste = 1004;
    static constexpr int kMenuReadCsv = 1005;
    static constexpr int kMenuWriteCsv = 1006;
    // Columns 1 to kMaxColumns have a definition.
    static constexpr int kMaxColumns = 256;

    CGridWindow();
    ~CGridWindow() override;

    // Size and painting.
    void SetMaxRow(long rows);
    void SetMaxCol(int cols);
    long GetMaxRow() const;
    int GetMaxCol() const;
    void SetRepaint(int flag);
    // Gates both the start of edits and the checks on leaving a cell.
    void SetEditable(bool editable);
    // Set when an edit starts and after a CSV file was read; only owners clear it.
    bool GetModifiedFlag() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    // Which context menu entries are offered (non-zero: offered).
    void AllowDeleteMenu(int flag) { m_allowDelete = flag; }
    void AllowCopyMenu(int flag) { m_allowCopy = flag; }
    void AllowIOMenu(int flag) { m_allowIO = flag; }

    // Columns and headings. A column is as wide as width '0' characters, or as
    // its widest heading line; width is also its character limit.
    void SetColumn(int col, int type, int width, const char* line1 = nullptr, const char* line2 = nullptr,
                   const char* line3 = nullptr);
    void SetColumnHint(int col, int type, int width, const char* hint, const char* line1 = nullptr,
                       const char* line2 = nullptr, const char* line3 = nullptr);
    // Without a range a number column accepts only 0.
    void SetMinMax(int col, double minimum, double maximum, int decimals);
    // Texts of the column's drop list, one by one; Done makes the column's
    // cells choose from the list only.
    void SetColBuffer(int col, const char* text);
    void SetColBufferDone(int col);
    // Re-titles a column, widening it to the lines; nothing without line 1.
    void SetColText(int col, const char* line1, const char* line2 = nullptr, const char* line3 = nullptr);
    // The side heading of the row, widened to the text when needed.
    void SetRowText(long row, const char* text);
    // The side heading of the 0-based row; the length copied.
    int GetRowText(long row, char* buffer, int size) const;

    // Cells, 1-based.
    void SetTextRC(long row, int col, const char* text);
    std::string GetTextRC(long row, int col) const;
    std::string GetFormattedTextRC(long row, int col) const { return GetTextRC(row, col); }
    // By the column's type: a number column takes the number read from the
    // text, text and yes/no columns the text, others nothing.
    void SetFormattedTextRC(long row, int col, const char* text);
    void SetIntRC(long row, int col, int value);
    int GetIntRC(long row, int col) const;
    // Printed with the column's decimals.
    void SetNumberRC(long row, int col, double value);
    double GetNumberRC(long row, int col) const;
    // The comma-separated fields into columns 1, 2 ... (empty fields skipped).
    void SetRowData(long row, const char* text);
    void AddRow(const char* text);
    // The row's texts, each cut to its column's limit, joined by commas; 0
    // when the first cell is empty. At most size - 1 characters, terminated.
    int GetRowData(long row, char* buffer, int size) const;
    // The column's texts from row 1 on, each cut to the limit and followed by
    // a comma; 0 when the first is empty. At most size - 1, terminated.
    int GetColumnData(int col, char* buffer, int size) const;
    void SetRowTextColor(long row, COLORREF color);
    // Empties texts; types, lists and formats stay. Row and column 0-based.
    void Clear();
    void ClearRow(long row);
    void ClearCol(int col);
    void GetActiveCell(long* row, int* col) const;
    // 0 or less goes to the first row or column.
    void SetActiveCell(long row, int col);
    // The kit's current row and column, 0-based.
    long GetRow() const { return GetCurrentRow(); }
    int GetCol() const { return GetCurrentCol(); }
    // The path of the last CSV file read or written.
    const std::string& GetLastCsvPath() const { return m_lastCsvPath; }

    // The kit's events.
    void OnSetup() override;
    void OnSheetSetup(int sheetNumber) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    using CUGCtrl::OnRButtonUp;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnMenuStart(int col, long row, int section) override;
    int OnHint(int col, long row, int section, std::string* string) override;
    void OnTabSelected(int ID) override;
    COLORREF OnGetDefBackColor(int section) override;

protected:
    struct ColumnInfo {
        int width = 30;
        int type = GRIDCOL_TEXT;
        int limit = 0;
        int decimals = 0;
        double minimum = 0.0;
        double maximum = 0.0;
        std::vector<std::string> dropList;
    };
    // The definition of the 1-based column; null outside 1 to kMaxColumns.
    ColumnInfo* Column(int col);
    const ColumnInfo* Column(int col) const;
    // The kit's edit of the current cell, marking the grid modified.
    void BeginEdit(int firstKey = 0);
    // "&Insert New": a blank row at row; the last row makes room, so the row count stays.
    void InsertNewRow(long row);
    // Sends a message to the parent window of the moment, if there is one.
    void NotifyParent(UINT message, long row, int col);
    HWND ParentHandle() const;
    void ReadCsvFile();
    void WriteCsvFile();

    std::array<ColumnInfo, kMaxColumns> m_columns;
    std::vector<std::string> m_hints;
    bool m_editable = true;
    bool m_modified = false;
    int m_allowDelete = 1;
    int m_allowCopy = 0;
    int m_allowIO = 0;
    int m_headingLines = 0;
    int m_fontHeight = 0;
    int m_normalFont = -1;
    int m_boldFont = -1;
    int m_underlineFont = -1;
    std::string m_lastCsvPath;
};
