/*
 * Stacks the captions of its groups at the top and shows the child window of the one expanded
 * group below them. InsertGroup keeps m_groups in display order, and m_expanded holds the open
 * group's handle, or 0 for none. Clicks and ExpandGroup open a group, DeleteGroup picks a
 * successor when the open one goes, and Layout then places the open child and hides the others.
 * Painting and hit testing both take their places from GetCaptionRect, so they agree.
 */
#include "platform/ui/shortcut_bar.h"

#include <algorithm>

#include "platform/ui/control_looks.h"
#include "platform/ui/paint_dc.h"

namespace {

// The ordering part of a caption ("B" of "B\Slope Key"); empty when none.
std::string OrderKey(const std::string& text) {
    const auto slash = text.find('\\');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

// The caption without its key: "B\Slope Key" shows "Slope Key", and a text without a backslash is
// shown whole. Only the first backslash splits, so a later one stays visible.
std::string Shown(const std::string& text) {
    const auto slash = text.find('\\');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Keyed groups by their key, then the others as they came.
bool Before(const std::string& a, const std::string& b) {
    // Equal keys, and two empty ones, give false both ways, which is what puts a new group after
    // its peers.
    return !a.empty() && (b.empty() || a < b);
}

}  // namespace

BOOL COXShortcutBar::Create(CWnd* parent, const RECT& rect, DWORD barStyle, UINT id, DWORD style,
                            DWORD exStyle) {
    if (parent == nullptr) {
        return FALSE;
    }
    m_barStyle = barStyle;
    return CWnd::CreateEx(exStyle, AfxRegisterWndClass(0, nullptr, GetSysColor(COLOR_BTNFACE)), nullptr,
                          style | WS_CHILD, rect, parent, id);
}

void COXShortcutBar::SetGroupMargin(int margin) {
    // Moves nothing by itself; the next Layout uses the new margin.
    m_margin = std::max(0, margin);
}

ShortcutGroup COXShortcutBar::InsertGroup(const ShortcutGroupInfo& info) {
    // 0 stands for no group, here as in GetGroup and m_expanded.
    if (info.child == nullptr) {
        return 0;
    }
    const std::string key = OrderKey(info.text);
    // The first group that the new one sorts before: with keys A and C present, B goes in front of
    // C. When none is found the group goes to the end.
    const auto at = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&key](const Group& g) { return Before(key, OrderKey(g.info.text)); });
    const ShortcutGroup handle = ++m_lastHandle;
    m_groups.insert(at, Group{handle, info});
    // The first group opens by itself and later ones start hidden. The child is not placed here
    // but by the next Layout, so its window may also be created after this call.
    if (m_expanded == 0) {
        m_expanded = handle;
    } else if (info.child->m_hWnd != nullptr) {
        info.child->ShowWindow(SW_HIDE);
    }
    return handle;
}

BOOL COXShortcutBar::ExpandGroup(ShortcutGroup group) {
    if (Find(group) == nullptr) {
        return FALSE;
    }
    m_expanded = group;
    Layout();
    return TRUE;
}

BOOL COXShortcutBar::DeleteGroup(ShortcutGroup group) {
    const auto at =
        std::find_if(m_groups.begin(), m_groups.end(), [group](const Group& g) { return g.handle == group; });
    if (at == m_groups.end()) {
        return FALSE;
    }
    // The child and the index are taken first, because erasing makes the iterator invalid. The
    // child window is only hidden, not destroyed.
    CWnd* child = at->info.child;
    const auto index = at - m_groups.begin();
    m_groups.erase(at);
    if (child->m_hWnd != nullptr) {
        child->ShowWindow(SW_HIDE);
    }
    if (m_expanded == group) {
        // The group that moved into the gap opens, or the new last one: deleting index 2 of three
        // groups opens index 1.
        m_expanded =
            m_groups.empty() ? 0 : m_groups[std::min<std::size_t>(index, m_groups.size() - 1)].handle;
    }
    Layout();
    return TRUE;
}

void COXShortcutBar::RedrawBar() {
    Layout();
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

ShortcutGroup COXShortcutBar::GetGroup(int index) const {
    return index >= 0 && index < GetGroupCount() ? m_groups[index].handle : 0;
}

std::string COXShortcutBar::GetGroupCaption(ShortcutGroup group) const {
    const Group* g = Find(group);
    return g != nullptr ? Shown(g->info.text) : std::string();
}

CWnd* COXShortcutBar::GetGroupChild(ShortcutGroup group) const {
    const Group* g = Find(group);
    return g != nullptr ? g->info.child : nullptr;
}

// Captions are strips over the full width, one CaptionHeight each, so index 1 covers y 22 to 44.
// An unknown handle gives an empty rectangle.
RECT COXShortcutBar::GetCaptionRect(ShortcutGroup group) const {
    RECT client{};
    if (m_hWnd != nullptr) {
        GetClientRect(&client);
    }
    for (int i = 0; i < GetGroupCount(); ++i) {
        if (m_groups[i].handle == group) {
            const int h = CaptionHeight();
            return RECT{0, i * h, client.right, (i + 1) * h};
        }
    }
    return RECT{};
}

void COXShortcutBar::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // The area below the captions takes the open group's background, which shows in the margin
    // around its child.
    if (const Group* open = Find(m_expanded)) {
        RECT area = client;
        area.top = GetGroupCount() * CaptionHeight();
        dc.FillSolidRect(&area, open->info.background);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    for (const Group& g : m_groups) {
        RECT caption = GetCaptionRect(g.handle);
        DrawEdge(dc.GetSafeHdc(), &caption, g.handle == m_expanded ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        dc.DrawText(Shown(g.info.text), &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void COXShortcutBar::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void COXShortcutBar::OnLButtonDown(UINT flags, CPoint point) {
    CWnd::OnLButtonDown(flags, point);
    for (const Group& g : m_groups) {
        const RECT caption = GetCaptionRect(g.handle);
        // The bottom edge is left out, so a click at y 22 belongs to the second caption alone.
        if (point.y >= caption.top && point.y < caption.bottom) {
            ExpandGroup(g.handle);
            // ExpandGroup only lays out the children; the captions need a repaint to swap their
            // sunken and raised edges.
            Invalidate();
            return;
        }
    }
}

// The pointer leads into m_groups and holds only until a group is inserted or erased.
const COXShortcutBar::Group* COXShortcutBar::Find(ShortcutGroup group) const {
    const auto at =
        std::find_if(m_groups.begin(), m_groups.end(), [group](const Group& g) { return g.handle == group; });
    return at == m_groups.end() ? nullptr : &*at;
}

int COXShortcutBar::CaptionHeight() const {
    return 22;
}

void COXShortcutBar::Layout() {
    if (m_hWnd == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    // Three groups and a margin of 4 put the child at y 70.
    const int top = GetGroupCount() * CaptionHeight() + m_margin;
    for (const Group& g : m_groups) {
        CWnd* child = g.info.child;
        // A group may be inserted before its child has a window; it is passed over until then.
        if (child->m_hWnd == nullptr) {
            continue;
        }
        if (g.handle != m_expanded) {
            child->ShowWindow(SW_HIDE);
            continue;
        }
        // The margin is taken off on both sides, and the size stops at 0 when the bar is smaller
        // than its captions and margins.
        child->MoveWindow(m_margin, top, std::max(0, static_cast<int>(client.right) - 2 * m_margin),
                          std::max(0, static_cast<int>(client.bottom) - top - m_margin));
        child->ShowWindow(SW_SHOW);
    }
}
