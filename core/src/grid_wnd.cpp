/*
 * Gives a CGridCtrl a table of columns with a type, a character limit, a number range and list
 * items, and applies these to the cells. Row 0 and column 0 hold headings, so data cells count
 * from 1, as does the table. The column setters come first; writing formatted values, editing and
 * reading cells back as comma-separated text then consult what they stored. A finished edit is
 * brought within the column's limits, handed to the base class and then reported to the parent
 * window.
 */
#include "core/grid_wnd.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "platform/grid/in_place_edit.h"
#include "platform/grid/in_place_list.h"

namespace {

// Runs vsnprintf twice, first without a buffer to learn the length. That run uses up args, so the
// second needs its own copy. A format error gives a negative length, which becomes an empty
// string.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// The first limit characters of a text.
std::string Cut(const std::string& text, int limit) {
    return coreUtf8Prefix(text, std::max(limit, 0));
}

// The first 19 characters, as the number readers see them.
std::string Leading(const std::string& text) {
    return text.substr(0, 19);
}

// Copies at most size - 1 bytes plus a terminator and returns the count without the terminator:
// "12345" into a buffer of 4 gives "123" and returns 3.
int CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const int length = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

}  // namespace

CGridWnd::CGridWnd() : CGridCtrl(0, 0, 0, 0) {
    EnableTitleTips(FALSE);
    SetRowResize(FALSE);
    SetColumnResize(FALSE);
    SetHeaderSort(FALSE);
}

// Null for column 0, which holds the row headings, and for columns past kMaxColumns, so callers
// must test for it. Numbers are not shifted: m_columns needs kMaxColumns + 1 slots.
CGridWnd::Column* CGridWnd::ColumnAt(int col) {
    return col >= 1 && col <= kMaxColumns ? &m_columns[static_cast<size_t>(col)] : nullptr;
}

const CGridWnd::Column* CGridWnd::ColumnAt(int col) const {
    return col >= 1 && col <= kMaxColumns ? &m_columns[static_cast<size_t>(col)] : nullptr;
}

void CGridWnd::Initialize(CWnd* parent) {
    m_parent = parent;
    SetEditable(TRUE);
    SetListMode(FALSE);
    EnableDragAndDrop(FALSE);
    EnableSelection(TRUE);
    SetHandleTabKey(TRUE);
    SetTextBkColor(RGB(255, 255, 255));
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    SetColumnWidth(0, 0);
}

void CGridWnd::SetMaxRow(int count) {
    SetRowCount(count + 1);
}

void CGridWnd::SetMaxCol(int count) {
    SetColumnCount(count + 1);
}

int CGridWnd::GetMaxRow() const {
    return GetRowCount() - 1;
}

int CGridWnd::GetMaxCol() const {
    return GetColumnCount() - 1;
}

// The heading lines given (line 2 only after line 1, line 3 only after line
// 2) widen width and go into the heading cell, centred with word wrap.
void CGridWnd::SetHeading(int col, int width, const char* line1, const char* line2, const char* line3) {
    std::string heading;
    for (const char* line : {line1, line2, line3}) {
        if (line == nullptr) {
            break;
        }
        // The two zeros are measured as padding. The widest line decides, and width never falls
        // below the one passed in.
        width = std::max(width, static_cast<int>(GetTextExtent(("0" + std::string(line) + "0").c_str()).cx));
        heading += (heading.empty() ? "" : "\n") + std::string(line);
    }
    SetItemText(0, col, heading.c_str());
    SetItemFormat(0, col, DT_CENTER | DT_WORDBREAK);
    SetColumnWidth(col, width);
    if (Column* column = ColumnAt(col)) {
        column->width = width;
        column->heading = heading;
    }
}

// width counts characters here: it is kept as the text limit, and the extent of that many zeros
// becomes the display width. A width of 10 allows 10 characters, while a long heading can still
// widen the column.
void CGridWnd::SetColumn(int col, int type, int width, const char* line1, const char* line2,
                         const char* line3) {
    Column* column = ColumnAt(col);
    if (column == nullptr) {
        return;
    }
    column->width = GetTextExtent(std::string(static_cast<size_t>(std::max(width, 0)), '0').c_str()).cx;
    column->type = type;
    column->limit = width;
    const int lines = 1 + (line1 != nullptr && line2 != nullptr ? 1 + (line3 != nullptr ? 1 : 0) : 0);
    if (line1 != nullptr) {
        SetHeading(col, column->width, line1, line2, line3);
    } else {
        column->heading.clear();
        SetColumnWidth(col, column->width);
    }
    // All columns share the heading row, so its height follows the tallest heading so far and
    // isn't lowered here.
    if (lines > m_headingLines) {
        m_headingLines = lines;
        SetRowHeight(0, lines * GetTextExtent("Y").cy);
    }
}

// The range is applied when an edit ends, the decimals also when SetNumberRC writes; values
// written by code are not held to the range.
void CGridWnd::SetMinMax(int col, double minimum, double maximum, int decimals) {
    if (Column* column = ColumnAt(col)) {
        column->minimum = minimum;
        column->maximum = maximum;
        column->decimals = decimals;
    }
}

void CGridWnd::SetColBuffer(int col, const char* text) {
    if (Column* column = ColumnAt(col); column != nullptr && text != nullptr) {
        column->items.emplace_back(text);
    }
}

void CGridWnd::SetColText(int col, const char* line1, const char* line2, const char* line3) {
    if (line1 == nullptr) {
        return;  // nothing given: the heading stays
    }
    // The column table keeps the heading SetColumn gave, for SetColHidden.
    const Column* column = ColumnAt(col);
    // A copy by value, taken before SetHeading overwrites the width and heading in the table; the
    // pointer would show the new ones.
    const Column kept = column != nullptr ? *column : Column{};
    SetHeading(col, GetColumnWidth(col), line1, line2, line3);
    if (Column* restored = ColumnAt(col)) {
        restored->width = kept.width;
        restored->heading = kept.heading;
    }
    const int lines = 1 + (line2 != nullptr ? 1 + (line3 != nullptr ? 1 : 0) : 0);
    if (lines > m_headingLines) {
        m_headingLines = lines;
        SetRowHeight(0, lines * GetTextExtent("Y").cy);
    }
}

void CGridWnd::SetColHidden(int first, int last, BOOL hide) {
    if (hide) {
        // Deleting a column moves those after it down by one, so the loop runs from the end:
        // hiding 2 to 4 deletes 4, 3, 2, and the numbers still to come stay right.
        for (int col = last; col >= first; --col) {
            DeleteColumn(col);
        }
        return;
    }
    // Ascending, so that each column lands on its own number once those before it are back. Only
    // the heading and width are restored, from the table.
    for (int col = first; col <= last; ++col) {
        const Column* column = ColumnAt(col);
        InsertColumn(column != nullptr ? column->heading.c_str() : "", DT_CENTER | DT_VCENTER, col);
        if (column != nullptr) {
            SetColumnWidth(col, column->width);
        }
    }
}

void CGridWnd::SetRepaint(BOOL repaint) {
    SetRedraw(repaint);
}

void CGridWnd::SetRowText(int row, const char* text) {
    if (!SetItemText(row, 0, text)) {
        return;
    }
    SetItemFormat(row, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const int width = GetTextExtent(text).cx;
    if (GetColumnWidth(0) < width) {
        SetColumnWidth(0, width);
    }
}

int CGridWnd::GetRowText(int row, char* buffer, int size) const {
    return CopyOut(GetItemText(row, 0), buffer, size);
}

void CGridWnd::SetTextRC(int row, int col, const char* text) {
    SetItemText(row, col, text);
    SetItemFormat(row, col, DT_LEFT | DT_TOP);
}

std::string CGridWnd::GetTextRC(int row, int col) const {
    return GetItemText(row, col);
}

std::string CGridWnd::GetFormattedTextRC(int row, int col) const {
    return GetItemText(row, col);
}

// Numbers go through atof and take the column's decimals: with 2 decimals "12.5" is stored as
// "12.50", and text that is no number as "0.00". Columns of other types are left as they are.
void CGridWnd::SetFormattedTextRC(int row, int col, const char* text) {
    const Column* column = ColumnAt(col);
    if (column == nullptr || text == nullptr) {
        return;
    }
    if (column->type == GRIDCOL_TEXT) {
        SetTextRC(row, col, text);
    } else if (column->type == GRIDCOL_NUMBER) {
        SetNumberRC(row, col, std::atof(text));
    }
}

void CGridWnd::SetNumberRC(int row, int col, double value) {
    const Column* column = ColumnAt(col);
    SetItemText(row, col, Format("%.*f", column != nullptr ? column->decimals : 0, value).c_str());
    SetItemFormat(row, col, DT_RIGHT);
}

int CGridWnd::GetIntRC(int row, int col) const {
    // Kept inside 32 bits rather than overflowing as the C library would.
    const long long value = std::strtoll(Leading(GetItemText(row, col)).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double CGridWnd::GetNumberRC(int row, int col) const {
    return std::atof(Leading(GetItemText(row, col)).c_str());
}

// Empty fields are skipped without using up a column: "5,,7" puts 5 in column 1 and 7 in column 2.
void CGridWnd::SetRowData(int row, const char* text) {
    if (text == nullptr) {
        return;
    }
    const std::string line(text);
    int col = 0;
    size_t start = 0;
    while (start <= line.size()) {
        // With no comma left, find returns npos and the minimum turns it into the end of the line;
        // start then passes the size and the loop stops.
        const size_t comma = std::min(line.find(',', start), line.size());
        if (comma > start) {
            SetFormattedTextRC(row, ++col, line.substr(start, comma - start).c_str());
        }
        start = comma + 1;
    }
}

void CGridWnd::AddRow(const char* text) {
    SetRowCount(GetRowCount() + 1);
    SetRowData(GetRowCount() - 1, text);
}

// A row whose column 1 is empty counts as blank and gives 0 with an emptied buffer. Otherwise the
// cells are cut to their limits and joined by commas; a column outside the table adds an empty
// field.
int CGridWnd::GetRowData(int row, char* buffer, int size) const {
    CopyOut("", buffer, size);
    if (GetItemText(row, 1).empty()) {
        return 0;
    }
    std::string data;
    for (int col = 1; col <= GetColumnCount() - GetFixedColumnCount(); ++col) {
        const Column* column = ColumnAt(col);
        data += (col > 1 ? "," : "") + Cut(GetItemText(row, col), column != nullptr ? column->limit : 0);
    }
    return CopyOut(data, buffer, size);
}

// Row 1 decides whether there is anything to return. Unlike in GetRowData, a comma follows each
// value, the last too: "a" and "b" give "a,b,".
int CGridWnd::GetColumnData(int col, char* buffer, int size) const {
    CopyOut("", buffer, size);
    if (GetItemText(1, col).empty()) {
        return 0;
    }
    const Column* column = ColumnAt(col);
    std::string data;
    for (int row = 1; row <= GetRowCount() - GetFixedRowCount(); ++row) {
        data += Cut(GetItemText(row, col), column != nullptr ? column->limit : 0) + ",";
    }
    return CopyOut(data, buffer, size);
}

void CGridWnd::Clear() {
    SetRedraw(FALSE);
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        ClearRow(row);
    }
    SetRedraw(TRUE);
}

void CGridWnd::ClearRow(int row) {
    for (int col = GetFixedColumnCount(); col < GetColumnCount(); ++col) {
        SetItemText(row, col, "");
    }
}

void CGridWnd::GetActiveCell(int& row, int& col) const {
    const CCellID focus = GetFocusCell();
    row = focus.row;
    col = focus.col;
}

void CGridWnd::SetActiveCell(int row, int col) {
    SetFocusCell(row, col);
}

int CGridWnd::GetRow() const {
    return GetFocusCell().row;
}

int CGridWnd::GetCol() const {
    return GetFocusCell().col;
}

void CGridWnd::OnEndEditCell(int row, int col, std::string text) {
    // The edited cell's own column: a paste ends edits away from the focus cell.
    if (const Column* column = ColumnAt(col)) {
        // Length is counted in characters, as in Cut, not in bytes. The message names limit + 1
        // because it says "less than": for a limit of 10, less than 11.
        if (column->type == GRIDCOL_TEXT &&
            coreUtf8Length(text) > static_cast<std::size_t>(std::max(column->limit, 0))) {
            ErrorMessage(Format("The data must be less than %d characters", column->limit + 1).c_str(),
                         m_hWnd);
            text = Cut(text, column->limit);
            SetModified(TRUE);
        } else if (column->type == GRIDCOL_NUMBER) {
            // With a range of 0 to 100 and 1 decimal, "250" becomes "100.0" with a message and "7"
            // becomes "7.0" without. Empty text reads as 0 and is then checked too.
            double value = std::atof(text.c_str());
            const bool below = value < column->minimum;
            const bool above = !below && value > column->maximum;
            if (below || above) {
                value = below ? column->minimum : column->maximum;
                ErrorMessage(Format("The value must be between %0.*f and %0.*f", column->decimals,
                                    column->minimum, column->decimals, column->maximum)
                                 .c_str(),
                             m_hWnd);
                SetModified(TRUE);
            }
            text = Format("%0.*f", column->decimals, value);
        }
    }
    CGridCtrl::OnEndEditCell(row, col, text);
    // SendMessage waits for the answer, so it comes last: the parent's handler runs after the base
    // class has taken the final text.
    if (m_parent != nullptr && m_parent->m_hWnd != nullptr) {
        m_parent->SendMessage(WM_GRIDCELLCHANGED, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
    }
}

std::unique_ptr<CWnd> CGridWnd::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row,
                                                         int col, const std::string& initText,
                                                         UINT firstChar) {
    const Column* column = ColumnAt(col);
    if (column != nullptr && !column->items.empty()) {
        return std::make_unique<CInPlaceList>(this, rect, style | CBS_DROPDOWNLIST, id, row, col,
                                              column->items, initText, firstChar);
    }
    return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, col, initText, firstChar);
}

void CGridWnd::OnRButtonUp(UINT flags, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    // The send stands last because it has effects of its own: the parent hears only of data cells.
    // Its answer 1 means the click is dealt with, and the base class is then not called.
    if (IsValid(cell) && cell.row >= GetFixedRowCount() && cell.col >= GetFixedColumnCount() &&
        m_parent != nullptr && m_parent->m_hWnd != nullptr &&
        m_parent->SendMessage(WM_GRIDRBUTTONUP, static_cast<WPARAM>(cell.row),
                              static_cast<LPARAM>(cell.col)) == 1) {
        return;
    }
    CGridCtrl::OnRButtonUp(flags, point);
}
