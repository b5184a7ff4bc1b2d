#pragma once
// CSpreadView: the grid inside a spreadsheet frame. A spreadsheet look
// (numbered headings, whole rows and columns selected from them), editing by
// typing, F2 or double-click, a context menu for the clipboard, rows, CSV
// files and the kerb selector, a changed flag with an edit hook, and the
// number of rows in use, counted again only after a change.

#include <string>

#include "spread/numeric_format.h"
#include "platform/grid/ug_ctrl.h"
#include "spread/spread_frame.h"

// Context menu commands of the view.
inline constexpr int kSpreadInsertRows = 2000;
inline constexpr int kSpreadDeleteRows = 2001;
inline constexpr int kSpreadReadCsv = 3000;
inline constexpr int kSpreadWriteCsv = 3001;
inline constexpr int kSpreadKerbSelector = 3002;

class CSpreadView : public CUGCtrl {
public:
    // Sets or clears the changed flag and forgets the rows in use; a set flag
    // calls the edit hook.
    void MarkModified(BOOL flag);
    int IsModified() const { return m_changed; }
    // Rows before the first row whose cells are all empty (counted again
    // after a change or on another sheet, however it was turned to).
    int LastDataRow();
    // The last row with a cell holding text, 0 when none: rows below a gap
    // count (counted again after a change or on another sheet).
    int LastFilledRow();
    // The rows in use are counted again at the next LastDataRow or LastFilledRow.
    void ForgetLastRow() { m_dataRows.sheet = m_filledRows.sheet = kNotCounted; }
    void SetKerbsMenu(int firstSheet, SpreadKerbCallback callback);
    void SetEditHook(SpreadHook hook) { m_editHook = hook; }
    CNumericFormat& NumberFormat() { return m_format; }

    // Blank rows before firstRow (0-based), count of them, each cell taking
    // the cell type (and drop list) of the cell below; the row count stays.
    void InsertBlankRows(long firstRow, long count);
    // Rows deleted from firstRow (0-based); blank rows fill the end.
    void DeleteRowsAt(long firstRow, long count);
    // Side headings "n" for the rows from firstRow to the last.
    void NumberSideHeadings(long firstRow);
    void NumberTopHeadings(int firstCol);

    // The current sheet from a file the user chooses, or into one.
    void ReadCSVFile();
    void WriteCSVFile();

    void OnSetup() override;
    void OnSheetSetup(int sheetNumber) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    using CUGCtrl::OnKeyDown;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnTabSelected(int ID) override;
    COLORREF OnGetDefBackColor(int section) override;

private:
    bool RowIsEmpty(long row);
    // The rows from the selection's first row to the row of its last cell.
    bool SelectedRowSpan(long& first, long& count);

    // A count of rows in use with the sheet it was made on: a tab click
    // turns the sheet without telling the frame.
    static constexpr int kNotCounted = -1;
    struct RowCount {
        int sheet = kNotCounted;
        int rows = 0;
    };

    int m_changed = 0;
    RowCount m_dataRows;
    RowCount m_filledRows;
    std::string m_csvPath;
    int m_kerbSheet = -1;
    CNumericFormat m_format;
    SpreadHook m_editHook = nullptr;
    SpreadKerbCallback m_kerbCallback = nullptr;
};
