/*
 * Scrolls a drawing larger than its window by keeping one offset, m_pos, and painting through a
 * viewport origin shifted by it. Scroll bar requests and wheel turns become a target that goes
 * through ScrollBy to ScrollToPosition, which clamps it, sets both bars and repaints. New sizes
 * and changes of the client area go through UpdateBars, which sets the bars' ranges and pulls the
 * offset back within bounds. Two views can be paired, so that a horizontal move in one is repeated
 * in the other.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/ui/paint_dc.h"

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() {
    // The other view may have been paired with a third one since; its link is cleared only while
    // it still points here.
    if (m_across != nullptr && m_across->m_across == this) {
        m_across->m_across = nullptr;
    }
}

BOOL CScrollView::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                         UINT id) {
    if (!CWnd::Create(className, windowName, style | WS_HSCROLL | WS_VSCROLL, rect, parent, id)) {
        return FALSE;
    }
    // SetScrollSizes may have run before there was a window, when UpdateBars returns at once, so
    // the sizes take effect here.
    UpdateBars();
    return TRUE;
}

void CScrollView::SetScrollSizes(int /*mapMode*/, SIZE total, const SIZE& page, const SIZE& line) {
    m_total = CSize(std::max<LONG>(total.cx, 0), std::max<LONG>(total.cy, 0));
    // Kept as given: zero or less asks for a default, which UpdateBars works out from the total.
    m_pageGiven = CSize(page.cx, page.cy);
    m_lineGiven = CSize(line.cx, line.cy);
    UpdateBars();
    Invalidate();
}

CPoint CScrollView::GetScrollPosition() const {
    return m_pos;
}

// The largest offset of one axis: a total of 500 in a client area of 200 gives 300, and 0 once
// everything fits.
int CScrollView::Limit(int bar) const {
    CRect client;
    GetClientRect(&client);
    const int extent = bar == SB_HORZ ? m_total.cx - client.Width() : m_total.cy - client.Height();
    return std::max(extent, 0);
}

void CScrollView::UpdateBars() {
    // Showing or hiding a bar resizes the client area, which comes back here
    // through OnSize; at some sizes the two bars would take turns for ever.
    if (m_hWnd == nullptr || m_updatingBars) {
        return;
    }
    m_updatingBars = true;
    CRect client;
    GetClientRect(&client);
    // A page not given is a tenth of the total and a line not given a tenth of the page, at least
    // 1 each: a total of 1000 gives 100 and 10.
    m_page.cx = m_pageGiven.cx > 0 ? m_pageGiven.cx : std::max(m_total.cx / 10, 1);
    m_page.cy = m_pageGiven.cy > 0 ? m_pageGiven.cy : std::max(m_total.cy / 10, 1);
    m_line.cx = m_lineGiven.cx > 0 ? m_lineGiven.cx : std::max(m_page.cx / 10, 1);
    m_line.cy = m_lineGiven.cy > 0 ? m_lineGiven.cy : std::max(m_page.cy / 10, 1);
    for (int bar : {SB_HORZ, SB_VERT}) {
        const int total = bar == SB_HORZ ? m_total.cx : m_total.cy;
        const int shown = bar == SB_HORZ ? client.Width() : client.Height();
        LONG& pos = bar == SB_HORZ ? m_pos.x : m_pos.y;
        // A grown window or a shrunken total lowers the limit, so the offset is pulled back before
        // the bar is told of it.
        pos = std::clamp<LONG>(pos, 0, Limit(bar));
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // The range includes its last unit: a total of 500 runs from 0 to 499, and with 200 shown
        // the thumb stops at 300, the same value Limit gives.
        info.nMax = std::max(total - 1, 0);
        info.nPage = static_cast<UINT>(std::max(shown, 0));
        info.nPos = pos;
        SetScrollInfo(bar, &info, TRUE);
        ShowScrollBar(static_cast<UINT>(bar), total > shown ? TRUE : FALSE);
    }
    m_updatingBars = false;
}

void CScrollView::ScrollToPosition(POINT point) {
    const CPoint target(std::clamp<LONG>(point.x, 0, Limit(SB_HORZ)), std::clamp<LONG>(point.y, 0, Limit(SB_VERT)));
    if (target == m_pos) {
        return;
    }
    const bool across = target.x != m_pos.x;
    m_pos = target;
    SetScrollPos(SB_HORZ, m_pos.x);
    SetScrollPos(SB_VERT, m_pos.y);
    Invalidate();
    // The other follows once; its own clamp does not bounce back here.
    if (across && m_across != nullptr && !m_following && m_across->m_hWnd != nullptr) {
        m_following = true;
        m_across->m_following = true;
        // The other view keeps its own vertical offset and clamps x to its own limit.
        m_across->ScrollToPosition(CPoint(m_pos.x, m_across->m_pos.y));
        m_across->m_following = false;
        m_following = false;
    }
}

void CScrollView::ShareHorizontalScroll(CScrollView* other) {
    if (other == this) {
        return;
    }
    m_across = other;
    if (other != nullptr) {
        other->m_across = this;
    }
}

void CScrollView::ScrollBy(int bar, int pos) {
    CPoint target = m_pos;
    (bar == SB_HORZ ? target.x : target.y) = pos;
    ScrollToPosition(target);
}

// Lets OnDraw work in document coordinates: at an offset of 30, document x 30 lands on client x 0.
void CScrollView::OnPrepareDC(CDC* dc) {
    dc->SetViewportOrg(-m_pos.x, -m_pos.y);
}

void CScrollView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    UpdateBars();
}

namespace {

// Turns a scroll request into a target that may lie outside 0 to limit, since ScrollToPosition
// clamps it. Other codes give pos back, which moves nothing.
int StepOf(UINT sbCode, UINT thumb, int pos, int line, int page, int limit) {
    switch (sbCode) {
        case SB_LINEUP:
            return pos - line;
        case SB_LINEDOWN:
            return pos + line;
        case SB_PAGEUP:
            return pos - page;
        case SB_PAGEDOWN:
            return pos + page;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return static_cast<int>(thumb);
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return limit;
        default:
            return pos;
    }
}

}  // namespace

void CScrollView::OnHScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    ScrollBy(SB_HORZ, StepOf(sbCode, pos, m_pos.x, m_line.cx, m_page.cx, Limit(SB_HORZ)));
}

void CScrollView::OnVScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    ScrollBy(SB_VERT, StepOf(sbCode, pos, m_pos.y, m_line.cy, m_page.cy, Limit(SB_VERT)));
}

// A positive delta scrolls up. Multiplying before dividing keeps part notches: with a line of 10,
// a delta of 40 moves 10 and one of 120 moves 30.
BOOL CScrollView::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
    // One notch (120) moves three lines, as the desktop's default.
    ScrollBy(SB_VERT, m_pos.y - delta * 3 * m_line.cy / 120);
    return TRUE;
}
