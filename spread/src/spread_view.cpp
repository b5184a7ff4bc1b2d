/*
 * Gives the grid its spreadsheet behaviour: set-up of each sheet, selection from headings, ways
 * into editing, and tracking of changes. Edits by the user and writes by the frame meet in
 * MarkModified, which forgets the cached row counts, sets the flag and calls the edit hook. The
 * two row counts are made on demand and stored with the sheet they belong to, so a turn to another
 * sheet makes them stale without further notice.
 */
#include "spread_view.h"

#include <string>

#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr int kSheetRows = 10;
constexpr int kSheetCols = 10;

}  // namespace

void CSpreadView::MarkModified(BOOL flag) {
    // The counts are dropped and the flag is set before the hook runs, so a hook that asks for
    // either gets the new state.
    ForgetLastRow();
    m_changed = flag;
    if (flag && m_editHook != nullptr) {
        m_editHook();
    }
}

bool CSpreadView::RowIsEmpty(long row) {
    const int cols = GetNumberCols();
    for (int col = 0; col < cols; ++col) {
        const char* text = QuickGetText(col, row);
        if (text != nullptr && *text != '\0') {
            return false;
        }
    }
    return true;
}

int CSpreadView::LastDataRow() {
    const int sheet = GetSheetNumber();
    if (m_dataRows.sheet != sheet) {
        const long rows = GetNumberRows();
        long row = 0;
        // Stops at the first gap: with rows 1, 2 and 4 filled the result is 2, where LastFilledRow
        // gives 4.
        while (row < rows && !RowIsEmpty(row)) {
            ++row;
        }
        m_dataRows = {sheet, static_cast<int>(row)};
    }
    return m_dataRows.rows;
}

int CSpreadView::LastFilledRow() {
    const int sheet = GetSheetNumber();
    if (m_filledRows.sheet != sheet) {
        long row = GetNumberRows();
        // Searches upwards from the end, so gaps higher up do not matter; a wholly empty sheet
        // ends at 0.
        while (row > 0 && RowIsEmpty(row - 1)) {
            --row;
        }
        m_filledRows = {sheet, static_cast<int>(row)};
    }
    return m_filledRows.rows;
}

void CSpreadView::SetKerbsMenu(int firstSheet, SpreadKerbCallback callback) {
    m_kerbSheet = firstSheet;
    m_kerbCallback = callback;
}

void CSpreadView::NumberSideHeadings(long firstRow) {
    const long rows = GetNumberRows();
    for (long row = std::max(firstRow, 0L); row < rows; ++row) {
        // Column -1 holds the side headings, and the 0-based row 0 is labelled "1".
        QuickSetText(-1, row, std::to_string(row + 1).c_str());
    }
}

void CSpreadView::NumberTopHeadings(int firstCol) {
    const int cols = GetNumberCols();
    for (int col = std::max(firstCol, 0); col < cols; ++col) {
        QuickSetText(col, -1, std::to_string(col + 1).c_str());
    }
}

void CSpreadView::OnSetup() {
    // Each sheet is set up as the kit makes it.
}

void CSpreadView::OnSheetSetup(int /*sheetNumber*/) {
    EnableMenu(1);
    EnableCellOverLap(0);
    EnableColSwapping(0);
    SetMultiSelectMode(1);
    SetVScrollMode(1);
    SetHScrollMode(1);

    CClientDC dc(this);
    // Turns 8 points into pixels: at 96 dots per inch 8 * 96 / 72 rounds to 11. The negative value
    // passed to AddFont asks for that character height rather than cell height.
    const int height = MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    SetDefFont(AddFont("Arial", -height, 400));
    // Rows are a fifth taller than the text: a height of 15 gives 18.
    SetDefRowHeight(dc.GetTextExtent("Yy", 2).cy * 12 / 10);

    CUGCell cell;
    GetGridDefault(&cell);
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    SetGridDefault(&cell);
    const int bold = AddFont("Arial", -height, 700);
    GetHeadingDefault(&cell);
    cell.SetFontIndex(bold);
    cell.SetMultiLine(TRUE);
    SetHeadingDefault(&cell);

    SetNumberCols(kSheetCols);
    SetNumberRows(kSheetRows);
    // Headings are written once the counts are set, because the loops run up to the sheet's
    // present rows and columns.
    NumberSideHeadings(0);
    NumberTopHeadings(0);
}

void CSpreadView::OnDClicked(int col, long row, RECT* /*rect*/, POINT* /*point*/, BOOL /*processed*/) {
    if (col >= 0 && row >= 0) {
        StartEdit();
    }
}

void CSpreadView::OnTH_LClicked(int col, long /*row*/, int updn, RECT* /*rect*/, POINT* /*point*/,
                                BOOL /*processed*/) {
    // Acts on only one of the two calls a click makes, for press and release, so the selection is
    // not rebuilt twice.
    if (updn && col >= 0) {
        ClearSelections();
        SelectRange(col, 0, col, GetNumberRows() - 1);
        RedrawAll();
    }
}

void CSpreadView::OnSH_LClicked(int /*col*/, long row, int updn, RECT* /*rect*/, POINT* /*point*/,
                                BOOL /*processed*/) {
    if (updn && row >= 0) {
        ClearSelections();
        SelectRange(0, row, GetNumberCols() - 1, row);
        RedrawAll();
    }
}

void CSpreadView::OnKeyDown(UINT* vcKey, BOOL processed) {
    if (vcKey == nullptr) {
        return;
    }
    if (*vcKey == VK_F2) {
        StartEdit();
    } else if (processed && (*vcKey == 'X' || *vcKey == 'V')) {
        // Ctrl+X and Ctrl+V change the sheet as the menu's Cut and Paste do.
        RedrawAll();
        MarkModified(TRUE);
    }
}

void CSpreadView::OnCharDown(UINT* vcKey, BOOL /*processed*/) {
    if (vcKey != nullptr) {
        // The typed character is passed along so that it becomes the start of the new text instead
        // of being lost.
        StartEdit(static_cast<int>(*vcKey));
    }
}

int CSpreadView::OnCellTypeNotify(long /*ID*/, int /*col*/, long /*row*/, long msg, LONG_PTR /*param*/) {
    if (msg == UGCT_DROPLISTSELECT) {
        // A choice alone leaves the rows in use as they were counted.
        m_changed = 1;
    }
    return TRUE;
}

int CSpreadView::OnEditStart(int /*col*/, long /*row*/, CWnd** /*edit*/) {
    // The sheet counts as changed as soon as an edit begins, even if the text ends up the same.
    MarkModified(TRUE);
    return TRUE;
}

void CSpreadView::OnTabSelected(int ID) {
    // The ID is the 0-based sheet number given to AddTab by the frame's SheetName.
    SetSheetNumber(ID, TRUE);
}

COLORREF CSpreadView::OnGetDefBackColor(int /*section*/) {
    return GetSysColor(COLOR_APPWORKSPACE);
}
