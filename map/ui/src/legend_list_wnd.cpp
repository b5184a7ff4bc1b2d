/*
 * Shows the themes as a scrolling list, with a button, a check box and colour samples for each.
 * BuildList makes the rows at their scrolled places, and scrolling then shifts the stored
 * rectangles and child controls instead of making them again. The scroll positions, the totals and
 * the client size are shared state: SetRanges keeps the positions within the totals, and
 * UpdateScrollBars decides which bars show. OnCommand finds the row from the control's ID, changes
 * its theme and rebuilds, which replaces the row objects, so pointers to them do not outlast a
 * rebuild.
 */
#include "map/ui/legend_list_wnd.h"

#include <algorithm>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_sheet.h"
#include "platform/ui/check_box_room.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window_font.h"

namespace {

constexpr int kMargin = 5;      // above the first row and after the totals
constexpr int kRowWidth = 140;  // a row's area, buttons and samples

// A theme without a legend counts as hidden, so callers may use the legend once this returns true.
bool Shown(const CTheme* theme) {
    return theme->Legend != nullptr && theme->Legend->Visible != 0;
}

// A sample's rectangle as stored: 2 pixels inside the room it is given.
CRect Sample(int left, int top, int right, int bottom) {
    CRect r(left, top, right, bottom);
    r.DeflateRect(2, 2);
    return r;
}

// The new position a scroll request asks for; -1 for none.
int Scrolled(UINT code, UINT thumb, int pos, int page, int limit) {
    // The limit must not be negative. With position 90, page 100 and limit 150, a page down gives
    // 150 rather than 190, and a page up gives 0 rather than -10.
    switch (code) {
        case SB_LINEUP:
            return std::max(0, pos - 1);
        case SB_LINEDOWN:
            return std::min(limit, pos + 1);
        case SB_PAGEUP:
            return std::max(0, pos - page);
        case SB_PAGEDOWN:
            return std::min(limit, pos + page);
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return limit;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return std::clamp(static_cast<int>(thumb), 0, limit);
        default:
            return -1;
    }
}

void MoveControl(CWnd& control, int dx, int dy) {
    CRect r;
    control.GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its parent's
    // client coordinates.
    control.GetParent()->ScreenToClient(&r);
    r.OffsetRect(dx, dy);
    control.MoveWindow(&r, FALSE);
}

}  // namespace

CLegendListWnd::CLegendListWnd() {
    m_Font.CreatePointFont(80, "Ms Sans Serif");
}

CLegendListWnd::~CLegendListWnd() = default;

BOOL CLegendListWnd::Create(CWnd* parent, const RECT& rect, UINT id) {
    // CS_HREDRAW and CS_VREDRAW have the whole window painted again when its width or height
    // changes.
    LPCSTR className = AfxRegisterWndClass(CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                           GetSysColor(COLOR_MENU));
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL, rect,
                        parent, id);
}

int CLegendListWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    TakeClientSize();
    UpdateScrollBars();
    return 0;
}

void CLegendListWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // The size must be taken first, because the bars and ranges are worked out from it.
    TakeClientSize();
    UpdateScrollBars();
}

void CLegendListWnd::TakeClientSize() {
    GetClientRect(&m_ClientRect);
    m_ClientHeight = m_ClientRect.Height();
    m_ClientWidth = m_ClientRect.Width();
}

// With reset 0 the rows go but the scroll positions stay, so that BuildList can put the new rows
// where the old ones stood. Any other value also returns the list to its start and empties the
// totals.
void CLegendListWnd::ClearList(int reset) {
    // A drag whose row goes ends with it.
    if (m_bDragging) {
        // Cleared before the capture is released, since that leads to OnCaptureChanged, which
        // would draw the drag rectangle again for a drag still marked as running.
        m_bDragging = false;
        ReleaseCapture();
    }
    // Both point into the list freed below.
    m_pDragRow = nullptr;
    m_pDropRow = nullptr;
    m_pRows.reset();
    if (reset == 0)
        return;
    m_VScrollPos = m_HScrollPos = 0;
    m_TotalHeight = m_TotalWidth = 0;
    Invalidate();
}

// Lays out the rows from top to bottom. With a row height of 20 and no scrolling, a hidden theme
// has its controls at y 5 to 25 and its area ends at 45, where the next row starts. A shown legend
// with three active classes adds samples at 25, 45 and 65, so its area ends at 105. A null list
// gives an empty window.
void CLegendListWnd::BuildList(UI_LIST* themes) {
    ClearList(0);
    m_pRows = std::make_unique<UI_LIST>();
    const int h = m_HScrollPos;
    const int rowHeight = m_RowHeight;
    int y = kMargin - m_VScrollPos;
    m_TotalHeight = m_TotalWidth = 0;
    CClientDC dc(this);
    // Names are measured in the font the check boxes are given, or the widths would not fit the
    // text.
    CFont* oldFont = dc.SelectObject(&m_Font);
    // The check box's box and gap beside the name, so that it shows whole.
    const int room = uiCheckBoxTextRoom();
    int i = 0;
    for (UI_ELEMENT* e = themes != nullptr ? themes->First() : nullptr; e != nullptr; e = e->Next(), ++i) {
        auto* theme = static_cast<CTheme*>(e);
        auto* row = new CThemeWidgets;
        m_pRows->Add(row);
        row->Theme = theme;
        const int top = y;
        row->LegendButton.Create("...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                 CRect(10 - h, y, 30 - h, y + 20), this,
                                 kLegendRowStride * i + kLegendButtonId);
        SetWindowFont(&row->LegendButton, m_Font.Description());
        const int w = dc.GetTextExtent(theme->Name).cx;
        row->CheckBox.Create(theme->Name.c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                             CRect(40 - h, y, 40 + w + room - h, y + rowHeight), this,
                             kLegendRowStride * i + kLegendCheckBoxId);
        SetWindowFont(&row->CheckBox, m_Font.Description());
        row->CheckBox.SetCheck(Shown(theme) ? BST_CHECKED : BST_UNCHECKED);
        // The button is 20 pixels high, so a smaller row height must not let the samples run into
        // it.
        y += std::max(rowHeight, 20);
        if (Shown(theme)) {
            const CLegend& legend = *theme->Legend;
            if (legend.AttributeIsActive() != 0) {
                row->Rects.push_back(Sample(10 - h, y, 60 - h, y + rowHeight));
                y += rowHeight;
                for (int k = 1; k < legend.GetColourArraySize(); ++k, y += rowHeight)
                    row->Rects.push_back(Sample(20 - h, y, 60 - h, y + rowHeight));
            } else {
                row->Rects.push_back(Sample(20 - h, y, 60 - h, y + rowHeight));
                y += rowHeight;
            }
        }
        // The area takes in the gap of one row height below the content. Neighbouring areas
        // therefore meet, and a drag that ends in a gap still finds a row.
        row->Area = CRect(-h, top, kRowWidth - h, y + rowHeight);
        m_TotalHeight += row->Area.Height();
        y += rowHeight;
    }
    dc.SelectObject(oldFont);
    if (i > 0)
        m_TotalWidth = kRowWidth;
    m_TotalHeight += kMargin;
    m_TotalWidth += kMargin;
    Invalidate();
    SetRanges();
}

void CLegendListWnd::SetRanges() {
    const int vLimit = std::max(0, m_TotalHeight - m_ClientHeight);
    const int hLimit = std::max(0, m_TotalWidth - m_ClientWidth);
    // Fewer rows or a larger window: a position past the new end would leave
    // the rows above a blank window, out of the thumb's reach.
    const int v = std::min(m_VScrollPos, vLimit), h = std::min(m_HScrollPos, hLimit);
    // With a total of 305 and a client height of 200 the limit is 105. A position of 150 is cut to
    // 105 and the rows move down by 45.
    if (v != m_VScrollPos || h != m_HScrollPos) {
        ScrollRows(m_HScrollPos - h, m_VScrollPos - v);
        m_VScrollPos = v;
        m_HScrollPos = h;
    }
    SetScrollRange(SB_VERT, 0, vLimit, FALSE);
    SetScrollPos(SB_VERT, m_VScrollPos);
    SetScrollRange(SB_HORZ, 0, hLimit, FALSE);
    SetScrollPos(SB_HORZ, m_HScrollPos);
}

// Leaves the choice of visible bars alone; callers that may change the list's size call
// UpdateScrollBars afterwards.
void CLegendListWnd::Rebuild() {
    BuildList(mapGetDatabase()->m_ThemeList.get());
}

void CLegendListWnd::ShowAllThemes(int show) {
    if (m_pRows == nullptr)
        return;
    for (UI_ELEMENT* e = m_pRows->First(); e != nullptr; e = e->Next()) {
        CTheme* theme = static_cast<CThemeWidgets*>(e)->Theme;
        if (theme->Legend != nullptr)
            theme->Legend->Visible = show;
        theme->ShowAnnotationLayer();
    }
    // Must wait until the loop is done, because it frees the rows being walked.
    Rebuild();
    UpdateScrollBars();
}

bool CLegendListWnd::ShowBars() {
    // Content that fits exactly still gets its bar, with a range of 0.
    const bool horizontal = m_TotalWidth >= m_ClientWidth;
    const bool vertical = m_TotalHeight >= m_ClientHeight;
    const bool changed = horizontal != m_HScrollShown || vertical != m_VScrollShown;
    // The flags first: showing a bar resizes the client area, which comes
    // back here.
    m_HScrollShown = horizontal;
    m_VScrollShown = vertical;
    ShowScrollBar(SB_HORZ, horizontal);
    ShowScrollBar(SB_VERT, vertical);
    return changed;
}

void CLegendListWnd::UpdateScrollBars() {
    if (ShowBars()) {
        // The rows go back to where rows made at positions 0 stand. They are
        // moved, not made again: this comes in as the window is sized, which
        // may be while the toolkit walks its child controls to show them.
        const int dx = m_HScrollPos, dy = m_VScrollPos;
        m_VScrollPos = m_HScrollPos = 0;
        ScrollRows(dx, dy);
        // A bar that has just appeared takes room from the client area, which may make the other
        // bar necessary, so the test is made again.
        ShowBars();
    }
    // A new size changes the ranges even when no bar comes or goes.
    SetRanges();
}

void CLegendListWnd::OnPaint() {
    // Made even when there are no rows: it validates the window, and without it Windows would go
    // on sending WM_PAINT.
    CPaintDC dc(this);
    if (m_pRows == nullptr)
        return;
    for (UI_ELEMENT* e = m_pRows->First(); e != nullptr; e = e->Next()) {
        auto* row = static_cast<CThemeWidgets*>(e);
        CRect area = row->Area;
        area.NormalizeRect();
        const bool meets = area.left < m_ClientRect.right && m_ClientRect.left < area.right &&
                           area.top < m_ClientRect.bottom && m_ClientRect.top < area.bottom;
        if (meets && row->Theme->Legend != nullptr)
            row->Theme->Legend->DrawLegendinThemeList(&dc, row);
    }
}

void CLegendListWnd::OnVScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    const int to =
        Scrolled(sbCode, pos, m_VScrollPos, m_ClientHeight, std::max(0, m_TotalHeight - m_ClientHeight));
    if (to < 0)
        return;
    // The shift is the old position minus the new, so it comes before the position is stored.
    // Going from 30 to 50 moves the rows up by 20.
    ScrollRows(0, m_VScrollPos - to);
    m_VScrollPos = to;
    SetScrollPos(SB_VERT, to);
}

void CLegendListWnd::OnHScroll(UINT sbCode, UINT pos, CScrollBar* /*scrollBar*/) {
    const int to =
        Scrolled(sbCode, pos, m_HScrollPos, m_ClientWidth, std::max(0, m_TotalWidth - m_ClientWidth));
    if (to < 0)
        return;
    ScrollRows(m_HScrollPos - to, 0);
    m_HScrollPos = to;
    SetScrollPos(SB_HORZ, to);
}

void CLegendListWnd::ScrollRows(int dx, int dy) {
    if (m_pRows != nullptr) {
        for (UI_ELEMENT* e = m_pRows->First(); e != nullptr; e = e->Next()) {
            auto* row = static_cast<CThemeWidgets*>(e);
            row->Area.OffsetRect(dx, dy);
            MoveControl(row->CheckBox, dx, dy);
            MoveControl(row->LegendButton, dx, dy);
            for (CRect& r : row->Rects)
                r.OffsetRect(dx, dy);
        }
    }
    Invalidate();
    // Painted at once because OnMouseMove draws the drag rectangle straight after scrolling. A
    // later paint would wipe it, and the next erasing stroke would then leave a mark.
    UpdateWindow();
}

BOOL CLegendListWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_pRows == nullptr)
        return TRUE;
    const int id = LOWORD(wParam);
    // Undoes the numbering of BuildList: the quotient is the row, and the remainder tells the
    // check box (0) from the button.
    const int i = (id - static_cast<int>(kLegendCheckBoxId)) / static_cast<int>(kLegendRowStride);
    const int kind = (id - static_cast<int>(kLegendCheckBoxId)) % static_cast<int>(kLegendRowStride);
    // IDs below the first check box are refused, since integer division would turn those just
    // below it into row 0.
    auto* row =
        id >= static_cast<int>(kLegendCheckBoxId) ? static_cast<CThemeWidgets*>(m_pRows->Get(i)) : nullptr;
    if (row == nullptr || row->Theme->Legend == nullptr)
        return CWnd::OnCommand(wParam, lParam);
    if (kind == static_cast<int>(kLegendButtonId - kLegendCheckBoxId)) {
        mapRunLegendSheet(*row->Theme, this);
        // The rows and the theme the sheet changed are gone over again.
        Rebuild();
        UpdateScrollBars();
        return TRUE;
    }
    if (kind != 0)
        return CWnd::OnCommand(wParam, lParam);
    row->Theme->Legend->Visible = row->CheckBox.GetCheck() == BST_CHECKED ? 1 : 0;
    row->Theme->ShowAnnotationLayer();
    // The row is gone after this, so whatever is needed from it must be read before.
    Rebuild();
    UpdateScrollBars();
    return TRUE;
}
