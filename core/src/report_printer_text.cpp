// Texts placed on the page, lines and pages, and the header, footer and
// page-number lines every page ends with.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/report_printer.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

std::string TextOf(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

// Takes and returns x from the left margin but keeps it on the printable area, so results can be
// negative: with a margin of 300 and a strip of 100, -250 becomes -200.
int CReportPrinter::ClampX(int x) const {
    return std::max(x + m_marginLeft, m_unprintableLeft) - m_marginLeft;
}

// Makes y, counted from the top margin, the current line. A position beyond the paper falls back
// to the end of the printable area instead of starting a new page.
int CReportPrinter::LineAt(int y) {
    int paperY = std::max(y + m_marginTop, m_unprintableTop);
    if (paperY > m_paperHeight) {
        paperY = m_paperHeight - m_unprintableBottom;
    }
    m_currentY = paperY - m_marginTop;
    return m_currentY;
}

// From 0 up, y is a place on the page; below 0 it is a code. kNextLine moves down, which may begin
// a new page, and other negative values keep the current line. Rounding avoids an exact comparison
// of doubles.
int CReportPrinter::ResolveY(double y) {
    if (y >= 0) {
        return LineAt(MMToDeviceY(y));
    }
    if (std::lround(y) == std::lround(kNextLine)) {
        NewLine();
    }
    return m_currentY;
}

void CReportPrinter::DrawTextAt(int x, int y, const std::string& text) {
    m_dc->TextOut(x + m_marginLeft - m_unprintableLeft, y + m_marginTop - m_unprintableTop + m_textOffset, text);
    // Kept relative to the left margin, so a following text with a negative x continues where this
    // one ended.
    m_endX = x + m_dc->GetTextExtent(text).cx;
}

void CReportPrinter::PrintAt(double x, double y, const char* text) {
    if (!Printing()) {
        return;
    }
    // The line must be settled first: a new line sets m_endX to 0, and a negative x reads it just
    // after.
    const int line = ResolveY(y);
    DrawTextAt(x >= 0 ? ClampX(MMToDeviceX(x)) : m_endX, line, TextOf(text));
}

void CReportPrinter::PrintAtCurrentLine(double x, const char* text) {
    PrintAt(x, kCurrentLine, text);
}

void CReportPrinter::PrintAligned(int alignment, double y, const char* text) {
    if (!Printing()) {
        return;
    }
    const std::string shown = TextOf(text);
    const int line = ResolveY(y);
    // A text wider than the margins starts at the left one.
    DrawTextAt(ClampX(std::max(AlignedX(alignment, shown), 0)), line, shown);
}

void CReportPrinter::PrintCentred(double y, const char* text) {
    PrintAligned(1, y, text);
}

void CReportPrinter::PrintRight(double y, const char* text) {
    PrintAligned(2, y, text);
}

// Paper 4960 wide with margins of 300 leaves 4360; a text of 360 is centred at 2000 and set right
// at 4000. A text too wide gives a negative x when centred or set right. The width is that of the
// selected font, so the font must be chosen before the call.
int CReportPrinter::AlignedX(int alignment, const std::string& text) const {
    const int width = m_paperWidth - m_marginLeft - m_marginRight;
    const int textWidth = m_dc->GetTextExtent(text).cx;
    switch (alignment) {
        case 1:
            return width / 2 - textWidth / 2;
        case 2:
            return width - textWidth;
        default:
            return 0;
    }
}

void CReportPrinter::NewLine() {
    if (!Printing()) {
        return;
    }
    const int h = GetLineHeight();
    // The same limit as in EndRow: a step is taken only if a full line still fits after it. With
    // lines of 100 and a height of 1000, 700 moves to 800, and 800 starts a new page.
    if (m_currentY + 2 * h < m_textHeight) {
        m_currentY += h;
        m_endX = 0;
    } else {
        NewPage();
    }
}

// Lines count from 1. Since they are drawn when a page ends, a change also applies to the page
// being filled. One flag serves the whole block, and a line is blanked by giving it an empty text.
void CReportPrinter::SetPageLine(std::array<tPageLine, kLineSlots>& lines, bool& flag, int line, double distance,
                                 const char* text, int alignment, const char* faceName, int points, int style) {
    if (!Printing() || line < 1 || line > kLineSlots) {
        return;
    }
    lines[line - 1] = tPageLine{TextOf(text), distance, alignment, faceName != nullptr ? faceName : "Arial",
                                points, style};
    flag = true;
}

void CReportPrinter::SetHeaderLine(int line, double distance, const char* text, int alignment, const char* faceName,
                                   int points, int style) {
    SetPageLine(m_headers, m_hasHeaders, line, distance, text, alignment, faceName, points, style);
}

void CReportPrinter::SetFooterLine(int line, double distance, const char* text, int alignment, const char* faceName,
                                   int points, int style) {
    SetPageLine(m_footers, m_hasFooters, line, distance, text, alignment, faceName, points, style);
}

void CReportPrinter::SetPageNumbering(double distance, const char* prefix, int alignment, const char* faceName,
                                      int points, int style) {
    if (!Printing()) {
        return;
    }
    m_pageNumbering = tPageLine{TextOf(prefix), distance, alignment, faceName != nullptr ? faceName : "Arial",
                                points, style};
    m_numbering = true;
}

// Here paperY counts from the paper's top edge, so only the unprintable strip is taken off, while
// x still follows the margins.
void CReportPrinter::PrintPageLine(const tPageLine& line, int paperY, bool styled) {
    std::unique_ptr<CFont> font;
    // Selected before AlignedX, which measures the text in the current font.
    SelectPageLineFont(line, styled, font);
    const int x = AlignedX(line.alignment, line.text);
    m_dc->TextOut(x + m_marginLeft - m_unprintableLeft, paperY - m_unprintableTop, line.text);
    // The body font again before this one goes.
    m_dc->SelectObject(m_font.get());
}

// FinishPage runs this before closing each page. Header distances count from the paper's top,
// those of footers and the page number from its bottom up to the top of the text. Only headers are
// drawn with their style.
void CReportPrinter::PrintPageLines() {
    if (m_hasHeaders) {
        for (const tPageLine& line : m_headers) {
            if (!line.text.empty()) {
                PrintPageLine(line, MMToDeviceY(line.distance), true);
            }
        }
    }
    if (m_hasFooters) {
        for (const tPageLine& line : m_footers) {
            if (!line.text.empty()) {
                PrintPageLine(line, m_paperHeight - MMToDeviceY(line.distance), false);
            }
        }
    }
    if (m_numbering) {
        // A copy, so the stored prefix stays as it was; otherwise "Page " would give "Page 1" and
        // then "Page 12" on the second page.
        tPageLine number = m_pageNumbering;
        number.text += std::to_string(m_pageNumber);
        PrintPageLine(number, m_paperHeight - MMToDeviceY(number.distance), false);
    }
}
