// The report window's screen: painting, sizing, scrolling and copying a selection.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "output/output_wnd.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr COLORREF kMarginColour = RGB(128, 128, 128);
constexpr std::size_t kMaxCopiedChars = 2048;

}  // namespace

// Sets the sizes that painting, scrolling and the mouse code calculate with. Character width and
// line height are at least 1, so the divisions hold. A row cut off at the foot is not counted: 410
// pixels at 16 a row give 25.
void COutputWnd::MeasureScreenFont() {
    if (m_hWnd == nullptr) {
        return;
    }
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(&m_screenFont);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(oldFont);
    m_charWidth = std::max<int>(metrics.tmAveCharWidth, 1);
    m_lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    RECT client;
    GetClientRect(&client);
    m_linesPerWindow = client.bottom / m_lineHeight;
    m_columnsPerWindow = client.right / m_charWidth;
}

// The top is held at row 0 or below and the bottom within the client area: RowRect(21, 4) with
// 16-pixel rows covers 336 to 400.
RECT COutputWnd::RowRect(int firstRow, int rows) const {
    RECT client;
    GetClientRect(&client);
    const int top = std::max(firstRow, 0) * m_lineHeight;
    return RECT{0, top, client.right, std::min<LONG>(top + rows * m_lineHeight, client.bottom)};
}

// One line in its row, and the part of the margin guide it covers.
void COutputWnd::DrawRow(CDC& dc, int row, int lineIndex) {
    const char* text = LineText(lineIndex);
    if (text == nullptr) {
        return;
    }
    const std::string line(text);
    RECT client;
    GetClientRect(&client);
    const int top = row * m_lineHeight;
    CFont* oldFont = dc.SelectObject(&m_screenFont);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    dc.FillSolidRect(0, top, client.right, m_lineHeight, GetSysColor(COLOR_WINDOW));
    dc.TextOut(m_offset * m_charWidth, top, line);
    const int guide =
        dc.GetTextExtent(std::string(static_cast<std::size_t>(std::max(m_rightMargin, 0)), '=')).cx;
    CPen grey(PS_SOLID, 0, kMarginColour);
    CPen* oldPen = dc.SelectObject(&grey);
    dc.MoveTo(guide, top);
    dc.LineTo(guide, top + m_lineHeight);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    // Grows as lines are drawn and gives OnHScroll its right end; a long line not yet drawn does
    // not count.
    m_longest = std::max(m_longest, static_cast<int>(line.size()));
}

void COutputWnd::OnPaint() {
    // Must come before CPaintDC: the scroll it may do marks more of the window for painting, and
    // this paint then takes that in.
    ShowPendingLines();
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    const int first = std::max(m_bottom - m_linesPerWindow, 0);
    for (int index = first, row = 0; index < m_bottom && index < m_lineCount; ++index, ++row) {
        DrawRow(dc, row, index);
    }
    // The guide spans the whole height and ignores sideways scrolling.
    CFont* oldFont = dc.SelectObject(&m_screenFont);
    const int guide =
        dc.GetTextExtent(std::string(static_cast<std::size_t>(std::max(m_rightMargin, 0)), '=')).cx;
    dc.SelectObject(oldFont);
    CPen grey(PS_SOLID, 0, kMarginColour);
    CPen* oldPen = dc.SelectObject(&grey);
    dc.MoveTo(guide, 0);
    dc.LineTo(guide, client.bottom);
    dc.SelectObject(oldPen);
    SetScrollPos(SB_VERT, m_bottom);
    SetScrollPos(SB_HORZ, -m_offset);
}

void COutputWnd::OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {
    MeasureScreenFont();
    SCROLLINFO info;
    info.fMask = SIF_PAGE;
    info.nPage = static_cast<UINT>(std::max(m_linesPerWindow, 0));
    SetScrollInfo(SB_VERT, &info);
    info.nPage = static_cast<UINT>(std::max(m_columnsPerWindow, 0));
    SetScrollInfo(SB_HORZ, &info);
    Invalidate();
}

// Here bottom counts the lines down to the foot of the window. Page steps and the thumb may
// overshoot, because ScrollTo brings the value into range.
void COutputWnd::OnVScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    int bottom = m_bottom;
    switch (sbCode) {
        case SB_LINEUP:
            if (bottom > m_linesPerWindow)
                --bottom;
            break;
        case SB_LINEDOWN:
            if (bottom < m_lineCount)
                ++bottom;
            break;
        case SB_PAGEUP:
            bottom -= m_linesPerWindow;
            break;
        case SB_PAGEDOWN:
            bottom += m_linesPerWindow;
            break;
        case SB_THUMBPOSITION:
            bottom = static_cast<int>(pos);
            break;
        case SB_TOP:
            bottom = 0;
            break;
        case SB_BOTTOM:
            bottom = m_lineCount - m_linesPerWindow;
            break;
        default:  // dragging the thumb takes effect when it is released
            return;
    }
    ScrollTo(bottom);
}

void COutputWnd::ScrollTo(int bottom) {
    // Waiting lines are shown first, so that the pixels match m_bottom before they are moved
    // again.
    ShowPendingLines();
    // With 100 lines and 25 rows, bottom stays within 25 to 100; with 10 lines both limits are 10
    // and nothing scrolls.
    bottom = std::max(bottom, std::min(m_linesPerWindow, m_lineCount));
    bottom = std::min(bottom, m_lineCount);
    const int change = bottom - m_bottom;
    if (change == 0) {
        return;
    }
    m_bottom = bottom;
    // Moves what stays visible and repaints the rest. Going down 3 lines with 25 rows repaints
    // rows 21 to 24, one more than was uncovered, and on to the client edge for a partly visible
    // row. Going up 3 repaints rows 0 to 3.
    if (std::abs(change) < m_linesPerWindow) {
        ScrollWindow(0, -change * m_lineHeight);
        RECT client;
        GetClientRect(&client);
        RECT uncovered =
            change > 0 ? RowRect(m_linesPerWindow - change - 1, change + 1) : RowRect(0, 1 - change);
        if (change > 0)
            uncovered.bottom = client.bottom;
        InvalidateRect(&uncovered, FALSE);
    } else {
        Invalidate();
    }
    SetScrollPos(SB_VERT, m_bottom);
}

void COutputWnd::OnHScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    // The offset counts columns and is kept at 0 or below, so moving left adds and moving right
    // subtracts; the scroll bar gets the negated value.
    int offset = m_offset;
    switch (sbCode) {
        case SB_LINELEFT:
            offset += 1;
            break;
        case SB_LINERIGHT:
            offset -= 1;
            break;
        case SB_PAGELEFT:
            offset += 8;
            break;
        case SB_PAGERIGHT:
            offset -= 8;
            break;
        case SB_THUMBPOSITION:
            offset = -static_cast<int>(pos);
            break;
        case SB_LEFT:
            offset = 0;
            break;
        case SB_RIGHT:
            // A longest line of 120 in 80 columns gives -40. One that fits gives a positive value,
            // which the limit below turns into 0.
            offset = -(m_longest - m_columnsPerWindow);
            break;
        default:
            return;
    }
    offset = std::min(offset, 0);
    ShowPendingLines();
    // Going from 0 to -8 with 10-pixel characters makes dx -80: the contents move left and a strip
    // of 100 pixels at the right is repainted.
    const int dx = (offset - m_offset) * m_charWidth;
    m_offset = offset;
    if (dx == 0) {
        return;
    }
    ScrollWindow(dx, 0);
    RECT client;
    GetClientRect(&client);
    const int strip = std::abs(dx) + 2 * m_charWidth;
    RECT uncovered = dx > 0 ? RECT{0, 0, strip, client.bottom}
                            : RECT{client.right - strip, 0, client.right, client.bottom};
    InvalidateRect(&uncovered, FALSE);
    // The margin guide moved with the contents: draw it again where it belongs.
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(&m_screenFont);
    const int guide =
        dc.GetTextExtent(std::string(static_cast<std::size_t>(std::max(m_rightMargin, 0)), '=')).cx;
    dc.SelectObject(oldFont);
    // A guide at 770 moved by -80 leaves a copy at 690; both places are repainted, each three
    // pixels wide.
    RECT moved{guide + dx - 1, 0, guide + dx + 2, client.bottom};
    InvalidateRect(&moved, FALSE);
    RECT home{guide - 1, 0, guide + 2, client.bottom};
    InvalidateRect(&home, FALSE);
    SetScrollPos(SB_HORZ, -m_offset);
}

void COutputWnd::PointToIndex(CPoint point, int& line, int& column) const {
    // Counted from the first line shown, as painted: a window not yet full shows line 0 at the top.
    line = std::max(m_bottom - m_linesPerWindow, 0) + point.y / m_lineHeight;
    column = point.x / m_charWidth;
}

void COutputWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
    if (m_lineHeight > 0) {
        PointToIndex(point, m_selStartLine, m_selStartColumn);
    }
}

void COutputWnd::OnLButtonUp(UINT /*flags*/, CPoint point) {
    if (m_lineHeight == 0) {
        return;
    }
    PointToIndex(point, m_selEndLine, m_selEndColumn);
    // After an upward drag the ends change places, each column with its line, because
    // SelectionText accepts no start line after the end line.
    if (m_selEndLine < m_selStartLine) {
        std::swap(m_selStartLine, m_selEndLine);
        std::swap(m_selStartColumn, m_selEndColumn);
    }
}

void COutputWnd::OnRButtonUp(UINT /*flags*/, CPoint /*point*/) {
    CopySelection();
}

std::string COutputWnd::SelectionText() const {
    std::string text;
    // A selection reaching outside the list gives empty text, so the loop asks LineText for
    // existing lines only and never builds a string from null.
    if (m_selStartLine < 0 || m_selEndLine >= m_lineCount || m_selStartLine > m_selEndLine) {
        return text;
    }
    for (int index = m_selStartLine; index <= m_selEndLine; ++index) {
        std::string line = LineText(index);
        // The end is cut before the start so that, on a single line, both columns still count from
        // its beginning: "ABCDEFGH" from 3 to 6 becomes "ABCDEF", then "CDEF".
        if (index == m_selEndLine) {
            line = line.substr(0, static_cast<std::size_t>(std::max(m_selEndColumn, 0)));
        }
        if (index == m_selStartLine) {
            // The column counts from 1, so the character left of the pressed column comes too.
            const std::size_t from = static_cast<std::size_t>(std::max(m_selStartColumn - 1, 0));
            line = from < line.size() ? line.substr(from) : std::string();
        }
        // Stops at a whole line, so the text with its line breaks stays under 2048 characters.
        if (text.size() + line.size() + 1 >= kMaxCopiedChars) {
            break;
        }
        text += line + "\n";
    }
    return text;
}

// An empty selection leaves the clipboard's contents as they are.
void COutputWnd::CopySelection() {
    const std::string text = SelectionText();
    if (!text.empty() && OpenClipboard(m_hWnd)) {
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text);
        CloseClipboard();
    }
}
