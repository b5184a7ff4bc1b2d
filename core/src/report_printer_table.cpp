// The table: its columns, head, rows and the rules and column lines around
// them, broken over pages with the head repeated.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/report_printer.h"
#include "platform/gdi/dc.h"

namespace {

// This and the pen widths are millimetres, converted at each use because the resolution depends on
// the printer.
constexpr double kCellIndent = 0.5;
constexpr double kHeavyPen = 0.25;
constexpr double kLightPen = 0.1;
constexpr int kMostDecimals = 20;

// These kinds are set to the right with centred headings. Kind C gets left headings; other kinds
// get no headings, and their text goes to the left.
bool IsNumberKind(char kind) {
    return kind == 'F' || kind == 'L' || kind == 'N';
}

}  // namespace

void CReportPrinter::ClearColumns() {
    if (!Printing()) {
        return;
    }
    m_columns.fill(tColumn{});
    m_columnCount = 0;
}

// Columns count from 1, and a number out of range is ignored. Positions run from the left margin.
void CReportPrinter::SetColumn(int column, double x, double width, const char* heading1, const char* heading2,
                               const char* heading3, char kind, int decimals) {
    if (!Printing() || column < 1 || column > kMaxColumns) {
        return;
    }
    tColumn& slot = m_columns[column];
    slot.x = MMToDeviceX(x);
    slot.width = MMToDeviceX(width);
    slot.headings = {heading1 != nullptr ? heading1 : "", heading2 != nullptr ? heading2 : "",
                     heading3 != nullptr ? heading3 : ""};
    slot.kind = kind;
    slot.decimals = decimals;
    // Holds the highest number set, not how many were set: after columns 1 and 3 it is 3, and
    // column 2 takes part with its default values.
    m_columnCount = std::max(m_columnCount, column);
}

// Leaves headings, kind and m_columnCount alone, so a column needs SetColumn before it shows in
// the table.
void CReportPrinter::SetColumnPosition(int column, double x, double width) {
    if (!Printing() || column < 1 || column > kMaxColumns) {
        return;
    }
    m_columns[column].x = MMToDeviceX(x);
    m_columns[column].width = MMToDeviceX(width);
}

// Guards the column printing calls, so that PrintInCell may index m_columns without a check.
bool CReportPrinter::ColumnSet(int column) const {
    return Printing() && column >= 1 && column <= m_columnCount;
}

// Without columns the right edge is 0, and rules shrink to nothing instead of reading a slot.
int CReportPrinter::ColumnRight(int column) const {
    return column >= 1 ? m_columns[column].x + m_columns[column].width : 0;
}

// For a cell at 100, 400 wide, with indent 11 and text 150 wide, right gives x 339 and centre 225.
// Text is not cut to the cell: a wider one runs over the neighbours.
void CReportPrinter::PrintInCell(int column, int y, tCellAlign align, int indent, const std::string& text) {
    const tColumn& slot = m_columns[column];
    const int textWidth = align == tCellAlign::left ? 0 : m_dc->GetTextExtent(text).cx;
    int x = slot.x + indent;
    if (align == tCellAlign::right) {
        x = slot.x + slot.width - indent - textWidth;
    } else if (align == tCellAlign::centre) {
        x = slot.x + (slot.width - textWidth) / 2;
    }
    DrawTextAt(ClampX(x), y, text);
}

void CReportPrinter::DrawTableRule(int y, double penWidth) {
    SetPenWidth(penWidth);
    // Starts at the left margin even if the first column begins further in.
    DrawLine(0, y, ColumnRight(m_columnCount), y);
}

void CReportPrinter::PrintHeadings() {
    if (!Printing()) {
        return;
    }
    PrintTableHead();
}

// The head takes three lines even when headings are empty. With a line height of 100 and the top
// at 0, headings stand at 0, 100 and 200, and the closing rule at 300, where the first row begins.
void CReportPrinter::PrintTableHead() {
    const int h = GetLineHeight();
    const int top = m_currentY;
    // Column lines on this page start here, so the top is set anew for each repeated head.
    m_tableTop = m_tableBottom = top;
    DrawTableRule(top, kHeavyPen);
    const int indent = MMToDeviceX(kCellIndent);
    for (int line = 0; line < 3; ++line) {
        for (int column = 1; column <= m_columnCount; ++column) {
            const tColumn& slot = m_columns[column];
            if (slot.kind == 'C') {
                PrintInCell(column, top + line * h, tCellAlign::left, indent, slot.headings[line]);
            } else if (IsNumberKind(slot.kind)) {
                PrintInCell(column, top + line * h, tCellAlign::centre, 0, slot.headings[line]);
            }
        }
    }
    m_currentY = top + 3 * h;
    m_endX = 0;
    DrawTableRule(m_currentY, kHeavyPen);
}

// Does not move down the page; the cells of a row may be filled in any order until EndRow.
void CReportPrinter::PrintColumnText(int column, const char* text) {
    if (!ColumnSet(column)) {
        return;
    }
    const tCellAlign align = IsNumberKind(m_columns[column].kind) ? tCellAlign::right : tCellAlign::left;
    PrintInCell(column, m_currentY, align, MMToDeviceX(kCellIndent), text != nullptr ? text : "");
}

void CReportPrinter::PrintColumnValue(int column, double value) {
    if (!ColumnSet(column)) {
        return;
    }
    const int decimals = std::clamp(m_columns[column].decimals, 0, kMostDecimals);
    // Large enough for the longest double: a sign, 309 digits, a point, 20 decimals and the
    // terminator make 332 characters.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    PrintInCell(column, m_currentY, tCellAlign::right, MMToDeviceX(kCellIndent), text);
}

// Unlike PrintColumnText it sets no indent, and y goes through ResolveY, so the call can move the
// current line or even start a new page.
void CReportPrinter::PrintInColumn(int column, double y, const char* text) {
    if (ColumnSet(column)) {
        PrintInCell(column, ResolveY(y), tCellAlign::left, 0, text != nullptr ? text : "");
    }
}

void CReportPrinter::PrintRightInColumn(int column, double y, const char* text) {
    if (ColumnSet(column)) {
        PrintInCell(column, ResolveY(y), tCellAlign::right, 0, text != nullptr ? text : "");
    }
}

void CReportPrinter::PrintCentredInColumn(int column, double y, const char* text) {
    if (ColumnSet(column)) {
        PrintInCell(column, ResolveY(y), tCellAlign::centre, 0, text != nullptr ? text : "");
    }
}

void CReportPrinter::EndRow() {
    if (!Printing()) {
        return;
    }
    const int h = GetLineHeight();
    m_tableBottom = m_currentY + h;
    // Breaks unless another row fits below this one. With lines of 100 and a text height of 1000,
    // a row at 700 stays on the page and one at 800 closes it.
    if (m_currentY + 2 * h >= m_textHeight) {
        // The column lines must be drawn before the new page, whose head overwrites m_tableTop.
        DrawColumnLines();
        DrawTableRule(m_tableBottom, kHeavyPen);
        NewPage();
        // NewPage may have abandoned the job, and the head must not be drawn then.
        if (Printing()) {
            PrintTableHead();
        }
    } else {
        DrawTableRule(m_tableBottom, kLightPen);
        m_currentY += h;
        m_endX = 0;
    }
}

// Spans m_tableTop to m_tableBottom, so both must be final for the page. Inner lines stand at the
// left edge of columns 2 onwards; the outer two use the heavy pen.
void CReportPrinter::DrawColumnLines() {
    SetPenWidth(kHeavyPen);
    DrawLine(0, m_tableTop, 0, m_tableBottom);
    if (m_columnCount >= 2) {
        SetPenWidth(kLightPen);
        for (int column = 2; column <= m_columnCount; ++column) {
            DrawLine(m_columns[column].x, m_tableTop, m_columns[column].x, m_tableBottom);
        }
    }
    SetPenWidth(kHeavyPen);
    const int right = ColumnRight(m_columnCount);
    DrawLine(right, m_tableTop, right, m_tableBottom);
}

// Expects the last row to be closed by EndRow, which has already moved m_currentY below it. The
// heavy rule then covers the light one drawn at the same height.
void CReportPrinter::EndTable() {
    if (!Printing()) {
        return;
    }
    m_tableBottom = m_currentY;
    DrawTableRule(m_tableBottom, kHeavyPen);
    DrawColumnLines();
}
