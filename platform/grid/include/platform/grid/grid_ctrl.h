#pragma once
// CGridCtrl: the grid of fixed heading rows and columns. Rows and columns are
// numbered from 0 with the fixed ones first (at most one of each, shown as the
// heading row and the row-heading column); cells hold text, DT_ format
// flags and, if given, a background colour of their own. The user edits it
// as a spreadsheet: arrows, Tab, Enter, F2, typing starts an edit, Escape
// cancels, Ctrl+C and Ctrl+V copy and paste a block as tab-separated text.
// Points are in client coordinates: the cell area, so the fixed cells lie at
// negative coordinates above and left of it. The parent hears of edits and
// focus moves by WM_NOTIFY with an NM_GRIDVIEW, and of a left click that
// went down on a cell by a click command (WM_COMMAND, BN_CLICKED with the
// grid's id) posted to it at the release.

#include <memory>
#include <string>

#include "platform/gdi/gdi_defs.h"
#include "platform/ui/wnd.h"

class CDC;
class CImageList;

struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
};

// Notifications to the parent (WM_NOTIFY codes).
inline constexpr UINT GVN_SELCHANGING = static_cast<UINT>(-100);     // the focus leaves the cell
inline constexpr UINT GVN_SELCHANGED = static_cast<UINT>(-101);      // the focus reached the cell
inline constexpr UINT GVN_BEGINLABELEDIT = static_cast<UINT>(-105);  // nonzero answer: no edit
inline constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-106);    // the cell holds the new text

struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// A cell's states (GetItemState, SetItemState). Read-only and modified are
// the cell's own; the others follow from where the cell lies and from the
// focus and selection, so setting them changes nothing.
inline constexpr UINT GVIS_FOCUSED = 0x0001;
inline constexpr UINT GVIS_SELECTED = 0x0002;
inline constexpr UINT GVIS_DROPHILITED = 0x0004;
inline constexpr UINT GVIS_READONLY = 0x0008;
inline constexpr UINT GVIS_FIXED = 0x0010;
inline constexpr UINT GVIS_FIXEDROW = 0x0020;
inline constexpr UINT GVIS_FIXEDCOL = 0x0040;
inline constexpr UINT GVIS_MODIFIED = 0x0080;

// The control id of the in-place editor while an edit is open.
inline constexpr UINT IDC_INPLACE_CONTROL = 8;

class CGridCtrl : public CWnd {
public:
    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;

    // A child grid of parent at rect (the parent's client coordinates).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Takes the place of a dialog's control (its placeholder): its position,
    // its place in the dialog's layout and its id. The placeholder stays hidden.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Size. Fixed counts are 0 or 1 and grow the row or column count to hold them.
    BOOL SetRowCount(int rows);
    int GetRowCount() const;
    BOOL SetColumnCount(int cols);
    int GetColumnCount() const;
    BOOL SetFixedRowCount(int fixedRows);
    int GetFixedRowCount() const;
    BOOL SetFixedColumnCount(int fixedCols);
    int GetFixedColumnCount() const;
    BOOL SetColumnWidth(int col, int width);
    // The column as wide as its widest text, its heading's included.
    BOOL AutoSizeColumn(int col);
    int GetColumnWidth(int col) const;
    BOOL SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    // Inserts before column (-1: at the end); the heading goes into the fixed
    // row. Returns the new column, or -1.
    int InsertColumn(LPCSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int column = -1);
    BOOL DeleteColumn(int column);
    // Inserts before row (-1: at the end); the heading goes into the fixed column.
    int InsertRow(LPCSTR heading, int row = -1);
    BOOL DeleteRow(int row);

    // Cells; operations outside the grid do nothing.
    BOOL SetItemText(int row, int col, LPCSTR text);
    std::string GetItemText(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    // A cell's own background (a heading cell's too); without one it has
    // the text background.
    BOOL SetItemBkColour(int row, int col, COLORREF colour);
    COLORREF GetItemBkColour(int row, int col) const;
    // A cell's own text colour; without one it has the window text colour.
    BOOL SetItemFgColour(int row, int col, COLORREF colour);
    COLORREF GetItemFgColour(int row, int col) const;
    // A cell's own font (null: the grid's again); without one the grid's
    // font is answered.
    BOOL SetItemFont(int row, int col, const LOGFONT* font);
    LOGFONT GetItemFont(int row, int col) const;
    // The image list the cells' images come from; not owned.
    void SetImageList(CImageList* images);
    CImageList* GetImageList() const;
    // A cell's image (-1: none), drawn at its left with the text after it.
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    // A read-only cell opens no editor and takes no paste or drop.
    BOOL SetItemReadOnly(int row, int col, BOOL readOnly = TRUE);
    BOOL IsItemReadOnly(int row, int col) const;
    // A value of the caller's kept with a cell (0 until set).
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    // GVIS_ bits; 0 outside the grid.
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL IsValid(int row, int col) const;
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    // The size of text in a cell of the grid's font, its margins included.
    CSize GetTextExtent(LPCSTR text) const;

    // Behaviour.
    void SetEditable(BOOL editable = TRUE);
    BOOL IsEditable() const;
    // List mode: a click selects whole rows.
    void SetListMode(BOOL listMode = TRUE);
    BOOL GetListMode() const;
    // Dragging a selected block drops its texts on the cell under the mouse.
    void EnableDragAndDrop(BOOL allow = TRUE);
    void EnableSelection(BOOL allow = TRUE);
    BOOL IsSelectable() const;
    // A cell whose text does not fit shows it whole as a tip.
    void EnableTitleTips(BOOL enable = TRUE);
    BOOL GetTitleTips() const;
    // Dragging the fixed cells' dividers resizes rows / columns.
    void SetRowResize(BOOL resize = TRUE);
    void SetColumnResize(BOOL resize = TRUE);
    // A click on a heading cell sorts by that column, again in the other order.
    void SetHeaderSort(BOOL sortOnClick = TRUE);
    // Tab and Shift+Tab move between cells instead of leaving the grid.
    void SetHandleTabKey(BOOL handle = TRUE);
    void SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    // The view's own scroll bars (SB_HORZ, SB_VERT): on, each shows when the
    // cells need it (the default); off, never. Shown: whether it shows now.
    void EnableScrollBars(int bar, BOOL enable);
    BOOL IsScrollBarShown(int bar) const;
    // The lines between the cells (shown by default).
    void SetGridLines(BOOL show);
    BOOL GetGridLines() const;

    // Painting.
    void SetRedraw(BOOL allowDraw, BOOL resetScrollBars = FALSE);
    void Refresh();

    // Modified state: of a cell, or (row and column -1) of the grid; clearing
    // the grid's clears every cell's.
    void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
    BOOL GetModified(int row = -1, int col = -1) const;

    // The focus cell (always a cell outside the fixed rows and columns).
    CCellID SetFocusCell(int row, int col);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    CCellID GetFocusCell() const;
    // The selected block (top left, bottom right); invalid cells when none.
    void GetSelectedRange(CCellID& topLeft, CCellID& bottomRight) const;
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol);
    // The cell under a client point, fixed cells included; invalid when none.
    CCellID GetCellFromPt(CPoint point) const;
    // A cell's rectangle in client coordinates; FALSE when it is not shown.
    BOOL GetCellRect(int row, int col, RECT* rect) const;

    // Opens the in-place editor on a cell (firstChar: a typed character, or 0).
    BOOL EditCell(int row, int col, UINT firstChar = 0);
    BOOL IsEditing() const;
    // Ends an open in-place edit as leaving its field does: the cell takes
    // the text and the parent hears of it. For an owner going away, whose
    // focus moves are not heard while its window is inactive.
    void EndEditing();

    // Clipboard: the selected block (or the focus cell) as tab-separated
    // lines, and back from the focus cell down and right, inside the grid.
    void OnEditCopy();
    void OnEditPaste();

    // Sorting of the rows below the fixed rows by the text of a column.
    BOOL SortTextItems(int col, BOOL ascending);
    BOOL SortItems(int col, BOOL ascending);

    // The end of an in-place edit: stores the text, marks the cell modified
    // when it changed, then tells the parent (GVN_ENDLABELEDIT).
    virtual void OnEndEditCell(int row, int col, std::string text);
    // Makes the in-place editor for a cell (the grid owns it); null: no edit.
    virtual std::unique_ptr<CWnd> CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row,
                                                           int col, const std::string& initText,
                                                           UINT firstChar);

    // A click on a cell of the heading row: sorts by its column or selects
    // the column, as the switches say.
    virtual void OnFixedRowClick(const CCellID& cell);
    // Called after the grid drew a cell outside the fixed row and column, to
    // draw over it; rect is the cell in client coordinates, which dc takes.
    virtual void DrawCell(CDC* dc, int row, int col, const CRect& rect);

    void OnLButtonDown(UINT flags, CPoint point) override;
    // Then posts the parent the click command, when the press went down on a
    // cell (a heading cell too): a release that ends a press elsewhere
    // names no cell the parent could act on.
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    // Tells the parent of the click (NM_RCLICK with the cell under the point).
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;

    struct Grid;

protected:
    // The in-place editors hand their end back: the text, the key that ended
    // the edit (VK_RETURN, VK_TAB, an arrow; 0 otherwise) with Shift, or a cancel.
    friend class CInPlaceEdit;
    friend class CInPlaceList;
    void EndInPlaceEdit(const std::string& text, UINT lastKey, bool shift, bool cancelled);

private:
    std::unique_ptr<Grid> m_grid;
};
