#pragma once
// COXShortcutBar: the toolbox kit's bar of shortcut groups, in which the
// libraries show legends. Made as a child window that its holder sizes.
// Each group has a caption, a child window and a colour behind it; the
// captions stand one under the other from the top, and the expanded group's
// child fills the bar below them (inside the group margin). A click on a
// caption expands its group.

#include <string>
#include <vector>

#include "platform/ui/wnd.h"

// A group's handle; 0 names none.
using ShortcutGroup = int;

struct ShortcutGroupInfo {
    // A letter and a backslash before the caption ("B\Slope Key") order the
    // groups by it and are not shown; groups without one follow in insertion order.
    std::string text;
    CWnd* child = nullptr;  // not owned
    COLORREF background = 0;
};

class COXShortcutBar : public CWnd {
public:
    // A child of parent at rect (the parent's client coordinates) with the
    // kit's bar style bits and the id.
    virtual BOOL Create(CWnd* parent, const RECT& rect, DWORD barStyle, UINT id = 0xFFFF,
                        DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);
    DWORD GetBarStyle() const { return m_barStyle; }

    // Pixels between a group's child and the edges of its area.
    void SetGroupMargin(int margin);
    int GetGroupMargin() const { return m_margin; }
    // 0 without a child window.
    ShortcutGroup InsertGroup(const ShortcutGroupInfo& info);
    // Shows the group's child, hiding the others'; FALSE for no group of the bar.
    BOOL ExpandGroup(ShortcutGroup group);
    // The child is hidden, not destroyed; the next group expands in its place.
    BOOL DeleteGroup(ShortcutGroup group);
    // Lays the groups out and repaints.
    void RedrawBar();

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // In the bar's order, from 0; 0 out of range.
    ShortcutGroup GetGroup(int index) const;
    ShortcutGroup GetExpandedGroup() const { return m_expanded; }
    // The caption as shown.
    std::string GetGroupCaption(ShortcutGroup group) const;
    CWnd* GetGroupChild(ShortcutGroup group) const;
    // The caption's rectangle in the client area; empty for no group.
    RECT GetCaptionRect(ShortcutGroup group) const;

    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    struct Group {
        ShortcutGroup handle;
        ShortcutGroupInfo info;
    };
    const Group* Find(ShortcutGroup group) const;
    int CaptionHeight() const;
    void Layout();

    DWORD m_barStyle = 0;
    int m_margin = 4;
    ShortcutGroup m_expanded = 0;
    ShortcutGroup m_lastHandle = 0;
    std::vector<Group> m_groups;
};
