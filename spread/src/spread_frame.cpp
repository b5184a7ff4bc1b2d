/*
 * Passes a caller's sheet operations on to the grid view that the frame owns, turning 1-based
 * rows, columns and sheets into the view's 0-based ones and row-first addresses into column-first.
 * Row -1 addresses the column headings. Writing a cell's text or moving rows ends in the view's
 * MarkModified, which drops the cached row counts and runs the edit hook; changes to headings,
 * widths and formats do not. Null texts are taken as empty.
 */
#include "spread/spread_frame.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/ui/paint_dc.h"
#include "spread_view.h"

namespace {

// The help file name and topic hold at most 259 characters.
constexpr std::size_t kHelpChars = 259;

std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

// The view object exists from here on, so hooks and the kerb menu can be set before CreateGrid
// gives it a window.
CSpreadFrame::CSpreadFrame() : m_view(std::make_unique<CSpreadView>()) {}

CSpreadFrame::~CSpreadFrame() = default;

CWnd* CSpreadFrame::CreateObject() {
    return new CSpreadFrame;
}

const CRuntimeClass CSpreadFrame::classCSpreadFrame{"CSpreadFrame", &CSpreadFrame::CreateObject};

void CSpreadFrame::SetCloseHook(SpreadHook hook) {
    m_closeHook = hook;
}

void CSpreadFrame::SetEditHook(SpreadHook hook) {
    m_editHook = hook;
    m_view->SetEditHook(hook);
}

void CSpreadFrame::AllowKerbsMenu(int firstSheet, SpreadKerbCallback callback) {
    m_view->SetKerbsMenu(firstSheet, callback);
}

void CSpreadFrame::SetHelpFile(const char* helpFile, const char* helpTopic) {
    m_helpFile = Text(helpFile).substr(0, kHelpChars);
    m_helpTopic = Text(helpTopic).substr(0, kHelpChars);
}

void CSpreadFrame::StartLongOp() {
    m_view->SetPaintMode(FALSE);
}

void CSpreadFrame::EndLongOp() {
    // Painting is switched on first, so that the redraw can show what changed in the meantime.
    m_view->SetPaintMode(TRUE);
    m_view->RedrawAll();
}

void CSpreadFrame::NumSheets(int count) {
    if (m_view->SetNumberSheets(count) != UG_SUCCESS) {
        MessageBox(m_hWnd, "Unable to add required views", "Error", MB_OK | MB_ICONERROR);
    }
    // Every call puts the tabs back to 250, even after the error message, so a caller's own
    // SetTabWidth has to come after NumSheets.
    m_view->SetTabWidth(250);
}

int CSpreadFrame::NumSheets() {
    return m_view->GetNumberSheets();
}

// The tab's ID is the 0-based sheet number, which OnTabSelected hands to SetSheetNumber when the
// user picks the tab.
void CSpreadFrame::SheetName(int sheet, const char* title) {
    if (m_view->AddTab(Text(title).c_str(), sheet - 1) != UG_SUCCESS) {
        MessageBox(m_hWnd, "Unable to set sheet title", "Error", MB_OK | MB_ICONERROR);
    }
}

void CSpreadFrame::SetTabWidth(int width) {
    m_view->SetTabWidth(width);
}

void CSpreadFrame::Sheet(int sheet, int redraw) {
    // Readers turn to the sheet they read row by row: the one shown stays,
    // with its count of rows in use. A cell being typed into still goes into
    // the sheet, as a turn takes it, so that the reader reads what was typed.
    if (!redraw && sheet - 1 == m_view->GetSheetNumber()) {
        m_view->CommitEdit();
        return;
    }
    // The focus is read before the turn, because turning the sheet may move it to the grid.
    CWnd* focus = CWnd::GetFocus();
    m_view->SetSheetNumber(sheet - 1, redraw);
    // The counts carry their sheet number, but that alone would keep them when the sheet already
    // shown is turned to again with redraw set.
    m_view->ForgetLastRow();
    if (!redraw && focus != nullptr) {
        focus->SetFocus();
    }
}

int CSpreadFrame::Sheet() {
    return m_view->GetSheetNumber() + 1;
}

void CSpreadFrame::MaxRow(int count) {
    m_view->SetNumberRows(count, TRUE);
    m_view->NumberSideHeadings(0);
    // A count kept from more rows would name rows the sheet no longer has.
    m_view->ForgetLastRow();
}

int CSpreadFrame::MaxRow() {
    return static_cast<int>(m_view->GetNumberRows());
}

void CSpreadFrame::MaxCol(int count) {
    m_view->SetNumberCols(count, TRUE);
    // This writes plain numbers over all column headings, so titles given with ColText have to be
    // set after MaxCol.
    m_view->NumberTopHeadings(0);
}

int CSpreadFrame::MaxCol() {
    return m_view->GetNumberCols();
}

void CSpreadFrame::ColText(int column, const char* text) {
    m_view->QuickSetText(column - 1, -1, Text(text).c_str());
    m_view->RedrawCell(column - 1, -1);
}

std::string CSpreadFrame::ColText(int column) {
    return Text(m_view->QuickGetText(column - 1, -1));
}

void CSpreadFrame::ColWidth(int column, short characters) {
    CClientDC dc(m_view.get());
    // A negative count is taken as 0, since converted straight to size_t it would ask for an
    // enormous string. An empty string gives width 0 without measuring.
    const std::string xs(static_cast<std::size_t>(std::max<short>(characters, 0)), 'X');
    m_view->SetColWidth(column - 1, xs.empty() ? 0 : dc.GetTextExtent(xs).cx);
}

// The result is in pixels while the setter takes characters, so a width read here cannot be handed
// back to it.
short CSpreadFrame::ColWidth(int column) {
    return static_cast<short>(m_view->GetColWidth(column - 1));
}

void CSpreadFrame::HdrHeight(short height) {
    m_view->SetTH_Height(height);
}

short CSpreadFrame::HdrHeight() {
    return static_cast<short>(m_view->GetTH_Height());
}

void CSpreadFrame::NumberFormat(int firstColumn, int lastColumn, const char* format) {
    const char* point = format != nullptr ? std::strchr(format, '.') : nullptr;
    // Every character after the first point counts, whatever it is: "0.000" and "0.0##" both give
    // 3, while "0" and null give 0.
    const int decimals = point != nullptr ? static_cast<int>(std::strlen(point + 1)) : 0;
    const long rows = m_view->GetNumberRows();
    for (int column = firstColumn; column <= lastColumn; ++column) {
        CUGCell cell;
        // Starting from the column's default keeps the settings that are not replaced below.
        m_view->GetColDefault(column - 1, &cell);
        cell.SetAlignment(UG_ALIGNRIGHT | UG_ALIGNVCENTER);
        cell.SetDataType(UGCELLDATA_NUMBER);
        cell.SetNumberDecimals(decimals);
        // The cell is given the address of the view's one format object, which therefore has to
        // outlive the cells that use it.
        cell.SetFormatClass(&m_view->NumberFormat());
        m_view->SetColDefault(column - 1, &cell);
        if (rows > 0) {
            // The default serves rows added later; the range gives the same format to the rows
            // that exist now.
            m_view->QuickSetRange(column - 1, 0, column - 1, rows - 1, &cell);
        }
    }
}

void CSpreadFrame::NumberFormat(const char* /*format*/) {}

std::string CSpreadFrame::NumberFormat() {
    return {};
}

void CSpreadFrame::Modified(int flag) {
    m_view->MarkModified(flag);
}

int CSpreadFrame::Modified() {
    return m_view->IsModified();
}

// The edit hook runs on every call, also when a program fills the sheet, and the changed flag then
// stays set until Modified(0).
void CSpreadFrame::TextRC(int row, int column, const char* text) {
    m_view->QuickSetText(column - 1, row - 1, Text(text).c_str());
    m_view->RedrawCell(column - 1, row - 1);
    m_view->MarkModified(TRUE);
}

std::string CSpreadFrame::TextRC(int row, int column) {
    return Text(m_view->QuickGetText(column - 1, row - 1));
}

void CSpreadFrame::NumberRC(int row, int column, double value) {
    // Every digit is kept; the column's format shows the number rounded.
    CUGCell number;
    number.SetNumber(value);
    m_view->QuickSetText(column - 1, row - 1, number.GetText());
    m_view->RedrawCell(column - 1, row - 1);
    m_view->MarkModified(TRUE);
}

double CSpreadFrame::NumberRC(int row, int column) {
    // Reading stops at the first character that does not fit a number: "12.5 m" gives 12.5 and
    // "abc" gives 0.
    return std::atof(TextRC(row, column).c_str());
}

double CSpreadFrame::NumberRCBlancInvalid(int row, int column) {
    const std::string text = TextRC(row, column);
    // Only a text of length zero gives the marker value; a single space is not empty and reads as
    // 0.
    return text.empty() ? -2147483647.0 : std::atof(text.c_str());
}

// The column plays no part: a row counts as used when any of its cells holds text.
int CSpreadFrame::LastRow(int /*column*/) {
    return m_view->LastDataRow();
}

int CSpreadFrame::LastFilledRow() {
    return m_view->LastFilledRow();
}

void CSpreadFrame::InsertRows(int firstRow, int lastRow) {
    if (firstRow <= 0 || lastRow <= 0 || lastRow < firstRow) {
        return;
    }
    // Painting stays off until rows, side headings and flag agree, so no half-shifted sheet is
    // drawn. The edit hook, called from MarkModified, runs within this stretch.
    m_view->SetPaintMode(FALSE);
    // Rows 3 to 5 become first row 2 and a count of 3.
    m_view->InsertBlankRows(firstRow - 1, lastRow - firstRow + 1);
    m_view->NumberSideHeadings(firstRow - 1);
    m_view->MarkModified(TRUE);
    m_view->SetPaintMode(TRUE);
    m_view->RedrawAll();
}

// A reversed span or one below row 1 leaves the sheet and its changed flag untouched, as in
// InsertRows.
void CSpreadFrame::DeleteRows(int firstRow, int lastRow) {
    if (firstRow <= 0 || lastRow <= 0 || lastRow < firstRow) {
        return;
    }
    m_view->SetPaintMode(FALSE);
    m_view->DeleteRowsAt(firstRow - 1, lastRow - firstRow + 1);
    m_view->NumberSideHeadings(firstRow - 1);
    m_view->MarkModified(TRUE);
    m_view->SetPaintMode(TRUE);
    m_view->RedrawAll();
}

// Only the rows present at the call get the list, as the column's default is not touched.
void CSpreadFrame::AddDropList(int column, const char* list) {
    const long rows = m_view->GetNumberRows();
    for (long row = 0; row < rows; ++row) {
        m_view->QuickSetCellType(column, row, UGCT_DROPLIST);
        m_view->QuickSetLabelText(column, row, Text(list).c_str());
    }
}

// Goes row by row and stops at the first refusal without undoing earlier cells. An empty span,
// with the last before the first, changes nothing and returns 1.
int CSpreadFrame::SetReadOnly(int firstRow, int firstColumn, int lastRow, int lastColumn, int flag) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            CUGCell cell;
            if (m_view->GetCell(column - 1, row - 1, &cell) != UG_SUCCESS ||
                m_view->QuickSetReadOnly(column - 1, row - 1, flag) != UG_SUCCESS) {
                return 0;
            }
        }
    }
    return 1;
}

namespace {

// The kit's cell made 1-based, also when none was given.
int OneBased(int result, int col, long r, long* row, int* column) {
    if (row != nullptr) {
        *row = r + 1;
    }
    if (column != nullptr) {
        *column = col + 1;
    }
    // The result has to be tested before the cell is used: start values of 0 and 0 that the grid
    // left alone come out as 1 and 1.
    return result;
}

}  // namespace

int CSpreadFrame::EnumFirstSelected(long* row, int* column) {
    int col = 0;
    long r = 0;
    const int result = m_view->EnumFirstSelected(&col, &r);
    return OneBased(result, col, r, row, column);
}

// Continues the walk that EnumFirstSelected began; the position is kept in the grid, not in the
// frame.
int CSpreadFrame::EnumNextSelected(long* row, int* column) {
    int col = 0;
    long r = 0;
    const int result = m_view->EnumNextSelected(&col, &r);
    return OneBased(result, col, r, row, column);
}

long CSpreadFrame::GetCurrentRow() {
    return m_view->GetCurrentRow();
}

int CSpreadFrame::GetCurrentCol() {
    return m_view->GetCurrentCol();
}

// Kept for callers of the sheet interface; the grid has no use for them.
void CSpreadFrame::InsertRange(int, int, int, int) {}
void CSpreadFrame::DeleteRange(int, int, int, int) {}
void CSpreadFrame::SetSelection(int, int, int, int) {}
void CSpreadFrame::SelStartCol(int) {}
int CSpreadFrame::SelStartCol() {
    return 0;
}
void CSpreadFrame::SelStartRow(int) {}
int CSpreadFrame::SelStartRow() {
    return 0;
}
void CSpreadFrame::SelEndCol(int) {}
int CSpreadFrame::SelEndCol() {
    return 0;
}
void CSpreadFrame::SelEndRow(int) {}
int CSpreadFrame::SelEndRow() {
    return 0;
}

BOOL CSpreadFrame::UpdateData(BOOL saveAndValidate) {
    if (!saveAndValidate || !m_view)
        return TRUE;
    return m_view->CommitEdit();
}
