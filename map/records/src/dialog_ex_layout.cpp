// The record dialogs' bars laid out in the client area, and the commands
// that show and hide them, the dialog and its controls moving with them.

#include <algorithm>

#include "map/records/dialog_ex.h"
#include "platform/ui/child_windows.h"

namespace {

enum class Side { None, Top, Bottom, Left, Right };

// Where a shown bar child lies and how thick it is along that side.
Side SideOf(CWnd& child, int& thickness) {
    if (const UINT id = static_cast<UINT>(child.GetDlgCtrlID());
        id < AFX_IDW_CONTROLBAR_FIRST || id > AFX_IDW_CONTROLBAR_LAST) {
        return Side::None;
    }
    if (auto* status = dynamic_cast<CStatusBar*>(&child)) {
        if (!status->IsVisible()) {
            return Side::None;
        }
        CRect place;
        status->GetWindowRect(&place);
        thickness = place.Height();
        return Side::Bottom;
    }
    auto* bar = dynamic_cast<CControlBar*>(&child);
    if (bar == nullptr || !bar->IsVisible()) {
        return Side::None;
    }
    const DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
    const bool horz = (align & CBRS_ORIENT_HORZ) != 0 || align == 0;
    const CSize size = bar->CalcFixedLayout(TRUE, horz ? TRUE : FALSE);
    thickness = horz ? size.cy : size.cx;
    if (align & CBRS_ALIGN_BOTTOM) {
        return Side::Bottom;
    }
    if (align & CBRS_ALIGN_LEFT) {
        return Side::Left;
    }
    if (align & CBRS_ALIGN_RIGHT) {
        return Side::Right;
    }
    return Side::Top;
}

// Takes each shown bar's strip off rect, in child order; moves the bars there unless only asked.
CRect LayOut(CWnd& parent, CRect rect, bool move) {
    for (CWnd* child : uiChildWindows(parent)) {
        int thickness = 0;
        CRect strip = rect;
        switch (SideOf(*child, thickness)) {
            case Side::None:
                continue;
            case Side::Top:
                strip.bottom = rect.top = std::min(rect.bottom, rect.top + thickness);
                break;
            case Side::Bottom:
                strip.top = rect.bottom = std::max(rect.top, rect.bottom - thickness);
                break;
            case Side::Left:
                strip.right = rect.left = std::min(rect.right, rect.left + thickness);
                break;
            case Side::Right:
                strip.left = rect.right = std::max(rect.left, rect.right - thickness);
                break;
        }
        if (move) {
            child->MoveWindow(&strip, TRUE);
        }
    }
    return rect;
}

}  // namespace

CRect CDialogEx::QueryBarsLayout() const {
    CRect client;
    GetClientRect(&client);
    return LayOut(const_cast<CDialogEx&>(*this), client, false);
}

void CDialogEx::LayOutBars(const CRect& rect) {
    LayOut(*this, rect, true);
}

CDialogEx::BarSwitch CDialogEx::SwitchBar(CWnd& bar, bool visible) {
    BarSwitch change;
    change.shown = !visible;
    if (bar.m_hWnd == nullptr) {
        return change;  // a bar never made: nothing to show or move
    }
    bar.ShowWindow(change.shown ? SW_SHOWNA : SW_HIDE);
    GetWindowRect(&change.window);
    bar.GetWindowRect(&change.bar);
    ScreenToClient(&change.bar);
    GetClientRect(&change.start);
    change.now = QueryBarsLayout();
    // The window's right edge follows a bar along a side; its bottom moves by the bar.
    change.window.right += change.start.Width() - change.now.Width();
    change.window.bottom += change.shown ? change.bar.Height() : -change.bar.Height();
    return change;
}

void CDialogEx::OnViewStatusBar() {
    const BarSwitch change = SwitchBar(m_statusBar, m_statusBar.m_hWnd != nullptr && m_statusBar.IsVisible());
    if (m_statusBarMade) {
        MoveWindow(&change.window, TRUE);
    }
}

void CDialogEx::OnViewToolBar() {
    const BarSwitch change = SwitchBar(m_toolBar, m_toolBar.m_hWnd != nullptr && m_toolBar.IsVisible());
    if (!m_toolBarMade) {
        return;
    }
    MoveChildren(change.now.left - change.start.left, change.shown ? change.bar.Height() : -change.bar.Height(),
                 TRUE);
    MoveWindow(&change.window, TRUE);
    CRect client;
    GetClientRect(&client);
    LayOutBars(client);
}
