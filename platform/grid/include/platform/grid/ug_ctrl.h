#pragma once
// CUGCtrl: the grid kit's spreadsheet control. A window (CWnd) showing one
// sheet of cells at a time, with a top heading (row -1) and a side heading
// (column -1), sheets chosen from a tab area, cell types, an in-place editor,
// multiple selection, the clipboard, sorting and a context menu. Columns are
// 0-based ints, rows 0-based longs. A class derives from it and overrides the
// On... events; the defaults do nothing unless said otherwise.
//
// Cells are stored only where something was set: a cell inherits what it does
// not carry from its column's default and the grid's (headings from the
// heading default), so a 16384 x 256 sheet costs nothing until it is filled.
// With painting off (SetPaintMode(FALSE)) changes are collected and shown at
// once when painting comes back on.

#include <memory>
#include <string>

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/wnd.h"

// Sections of the grid: where a click or a menu happened.
inline constexpr int UG_GRID = 1;
inline constexpr int UG_TOPHEADING = 2;
inline constexpr int UG_SIDEHEADING = 3;
inline constexpr int UG_CORNERBUTTON = 4;

// Sort directions of SortBy.
inline constexpr int UG_SORT_ASCENDING = 1;
inline constexpr int UG_SORT_DESCENDING = 2;

class CUGCtrl : public CWnd {
public:
    CUGCtrl();
    ~CUGCtrl() override;

    // Creation. Either makes the grid as a child window of parent at rect
    // (parent's client coordinates; WS_VISIBLE shows it), or takes the place
    // and id of parent's control id (a dialog's placeholder). Then OnSetup
    // runs, then OnSheetSetup(0) for the first sheet.
    BOOL CreateGrid(DWORD style, RECT rect, CWnd* parent, UINT id);
    BOOL AttachGrid(CWnd* parent, UINT id);

    // Events.
    virtual void OnSetup();
    // A new sheet, made current while the event runs.
    virtual void OnSheetSetup(int sheetNumber);
    // The current cell moved (by mouse, keys or GotoCell).
    virtual void OnCellChange(int oldcol, int newcol, long oldrow, long newrow);
    // updn: TRUE on the press, FALSE on the release; processed: the kit acted
    // on it already (moved the current cell, pressed a cell type's button).
    virtual void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    virtual void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    virtual void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed);
    // A click on a column heading (row -1 and above) or a row heading (column -1).
    virtual void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    virtual void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed);
    // A double click on a row heading, after the click events of its first click.
    virtual void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed);
    // The right button let go over the grid: col and row -1 for headings.
    virtual void OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed);
    using CWnd::OnRButtonUp;
    // A key pressed while no edit runs, after the kit's own handling (moves,
    // Tab, Enter, clipboard keys): processed tells whether it acted.
    virtual void OnKeyDown(UINT* vcKey, BOOL processed);
    using CWnd::OnKeyDown;
    // A character typed while no edit runs (printable characters only).
    virtual void OnCharDown(UINT* vcKey, BOOL processed);
    // An edit is about to start; *edit is the editor window. FALSE refuses it.
    virtual int OnEditStart(int col, long row, CWnd** edit);
    // An edit ends with string (cancelFlag: Escape, or focus lost in cancel
    // mode). FALSE keeps the editor open (ignored when cancelled).
    virtual int OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag);
    // A cell type's notification (UGCT_DROPLISTSELECT ...). Returns TRUE to
    // accept; FALSE undoes a drop-list choice or a check box toggle.
    virtual int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param);
    // Asked before the context menu opens; non-zero shows it.
    virtual int OnMenuStart(int col, long row, int section);
    virtual void OnMenuCommand(int col, long row, int section, int item);
    // The hint for the cell the mouse rests on (with UseHints); FALSE shows none.
    virtual int OnHint(int col, long row, int section, std::string* string);
    virtual void OnTabSelected(int ID);
    // The colour behind the cells where no cell is (section UG_GRID).
    virtual COLORREF OnGetDefBackColor(int section);
    // The kit keeps its sizes when the window is resized; a class extends this.
    void OnSize(UINT type, int cx, int cy) override;

    // Sheets: each has its own cells, sizes and defaults. A new sheet gets
    // OnSheetSetup. Fewer sheets drops the last ones.
    int SetNumberSheets(int numSheets);
    int GetNumberSheets() const;
    int SetSheetNumber(int index, BOOL update = TRUE);
    int GetSheetNumber() const;
    // The tab area below the cells: a tab shows label; a click on it calls
    // OnTabSelected with its ID. Width 0 hides the area.
    int AddTab(LPCSTR label, long ID);
    int DeleteTab(long ID);
    int GetNumberTabs() const;
    int SetTabWidth(int width);
    int GetTabWidth() const;

    // Size of the current sheet.
    int SetNumberRows(long rows, BOOL redraw = TRUE);
    long GetNumberRows() const;
    int SetNumberCols(int cols, BOOL redraw = TRUE);
    int GetNumberCols() const;
    int InsertRow(long row);
    int DeleteRow(long row);
    int AppendRow();

    // Headings and sizes in pixels.
    int SetTH_NumberRows(int rows);
    int GetTH_NumberRows() const;
    int SetTH_Height(int height);
    int GetTH_Height() const;
    int SetSH_Width(int width);
    int GetSH_Width() const;
    int SetColWidth(int col, int width);
    int GetColWidth(int col) const;
    int GetColWidth(int col, int* width) const;
    int SetDefColWidth(int width);
    int SetDefRowHeight(int height);
    int GetDefRowHeight() const;
    // Ignored while row heights are uniform.
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row) const;
    int GetRowHeight(long row, int* height) const;
    int SetUniformRowHeight(int flag);
    // Widths of startCol..endCol scaled so that all columns fill the window's width.
    int FitToWindow(int startCol, int endCol);
    // The cell's rectangle in the window; UG_ERROR when it is not in view.
    int GetCellRect(int col, long row, RECT* rect) const;
    // The cell at a point of the window; UG_ERROR outside the cells and headings.
    int GetCellFromPoint(int x, int y, int* col, long* row) const;

    // Cells. GetCell gives the merged cell (the cell's own properties over its
    // column's and the grid's defaults); SetCell keeps what it sets.
    int GetCell(int col, long row, CUGCell* cell) const;
    int SetCell(int col, long row, CUGCell* cell);
    // The cell's own text and properties forgotten.
    int DeleteCell(int col, long row);
    int QuickSetText(int col, long row, LPCSTR string);
    // The cell's text; valid until the next change of the grid. Null out of range.
    const char* QuickGetText(int col, long row) const;
    int QuickGetText(int col, long row, std::string* string) const;
    int QuickSetNumber(int col, long row, double number);
    int QuickSetTextColor(int col, long row, COLORREF color);
    int QuickSetBackColor(int col, long row, COLORREF color);
    int QuickSetAlignment(int col, long row, short align);
    int QuickSetFont(int col, long row, int index);
    int QuickSetCellType(int col, long row, long type);
    int QuickSetLabelText(int col, long row, LPCSTR string);
    // UG_ERROR (refused) for a cell out of range.
    int QuickSetReadOnly(int col, long row, BOOL state);
    // The properties set in cell, given to every cell of the block.
    int QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell);
    int GetColDefault(int col, CUGCell* cell) const;
    int SetColDefault(int col, CUGCell* cell);
    int GetGridDefault(CUGCell* cell) const;
    int SetGridDefault(CUGCell* cell);
    int GetHeadingDefault(CUGCell* cell) const;
    int SetHeadingDefault(CUGCell* cell);
    // Shows the block as one cell, the top left cell's, while joins are enabled.
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    int UnJoinCells(int col, long row);

    // Cell types: UGCT_ built-ins, then the added ones (not owned).
    int AddCellType(CUGCellType* type);
    // The window the cells are shown in, the parent for a cell type's own
    // child windows (a drop list); WM_PAINT sent to it repaints the cells.
    // Null before the grid is made.
    CWnd* GetGridWnd() const;
    CUGCellType* GetCellType(int index) const;

    // Fonts of the grid, by index (0, 1, ...).
    int AddFont(LPCSTR fontName, int height, int weight);
    int AddFontIndirect(LOGFONT logFont);
    CFont* GetFont(int index) const;
    int GetNumberFonts() const;
    // The grid default cell's font.
    int SetDefFont(int index);

    // Modes, on their nearest equivalents here.
    int EnableCellOverLap(BOOL state);  // long texts run into empty cells to their right
    int SetUserSizingMode(int state);   // 0 fixed sizes; else the user drags heading borders
    int SetMultiSelectMode(int state);  // 0 one cell; else ranges, with Shift and Ctrl
    int SetVScrollMode(int mode);       // 0 scrolls on release of the thumb; else while dragging
    int SetHScrollMode(int mode);       // the same across
    int SetBallisticMode(int mode);     // 0 one row per wheel step; n: n+2 rows a step
    int SetBallisticKeyMode(int mode);  // 0 one row per held arrow key; n: up to n+1 rows a repeat
    int SetCancelMode(int state);       // non-zero: an editor losing the focus cancels, else keeps
    int EnableColSwapping(BOOL state);  // headings dragged to reorder columns
    int EnableJoins(BOOL state);        // joined blocks shown as one cell (off: every cell its own)
    int EnableMenu(BOOL state);         // the context menu on right clicks
    int UseHints(BOOL state);           // OnHint asked as the mouse rests on a cell
    // Which scroll bars may show (each as the cells need it); one switched off never shows.
    int EnableScrollBars(BOOL vertical, BOOL horizontal);
    // How the current cell shows: bit 0 a frame round it, bit 1 the cell in the highlight colours.
    int SetCurrentCellMode(int mode);
    int GetCurrentCellMode() const;
    // Painting on (TRUE) or off; back on, the grid shows every change made meanwhile.
    int SetPaintMode(int mode);
    int GetPaintMode() const;
    int RedrawAll();
    int RedrawCell(int col, long row);
    int RedrawRow(long row);
    int RedrawCol(int col);
    int RedrawRange(int startCol, long startRow, int endCol, long endRow);

    // The current cell.
    int GotoCell(int col, long row);
    int GotoRow(long row);
    int GotoCol(int col);
    long GetCurrentRow() const;
    int GetCurrentCol() const;

    // Editing in place: UG_ERROR when the cell is read-only, out of range or
    // OnEditStart refuses. firstKey replaces the text with that character.
    int StartEdit();
    int StartEdit(int firstKey);
    // The most characters the running edit takes, typed or pasted (0: no
    // limit); every edit starts without one, so OnEditStart sets it.
    int SetEditLimit(int maxChars);
    // A running edit taken into its cell; FALSE when the cell refuses it,
    // the edit then dropped. TRUE when none runs.
    BOOL CommitEdit();

    // Selection: blocks of cells; the current cell counts as selected when
    // nothing else is. Enumeration is block by block, row by row.
    int ClearSelections();
    int SelectRange(int startCol, long startRow, int endCol, long endRow);
    int EnumFirstSelected(int* col, long* row);
    int EnumNextSelected(int* col, long* row);
    BOOL IsSelected(int col, long row) const;

    // Clipboard as tab-separated lines; a pasted block lands at the current cell.
    int CopySelected();
    int CopySelected(int cutFlag);
    int CutSelected();
    int Paste();
    int Paste(const std::string& text);
    // Off: Ctrl+X and Ctrl+V do nothing, for a grid whose cells change only
    // through its own edits and commands.
    void EnableClipboardEdits(BOOL enable);

    // Rows ordered by the column: numbers when the column's default data type
    // is a number, else texts; empty cells last.
    int SortBy(int col, int flag = UG_SORT_ASCENDING);

    // The context menu: an empty or null text adds a separator.
    int EmptyMenu();
    int AddMenuItem(int ID, LPCSTR string);

    struct UGImpl;
    UGImpl& Grid() const { return *m_ug; }

private:
    std::unique_ptr<UGImpl> m_ug;
};
