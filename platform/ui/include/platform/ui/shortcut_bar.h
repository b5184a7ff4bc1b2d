#pragma once
// COXShortcutBar: the toolbox kit's bar of shortcut groups, in which the
// libraries show legends. Made as a child window that its holder sizes.

#include "platform/ui/wnd.h"

class COXShortcutBar : public CWnd {
public:
    // A child of parent at rect (the parent's client coordinates) with the
    // kit's bar style bits and the id.
    virtual BOOL Create(CWnd* parent, const RECT& rect, DWORD barStyle, UINT id = 0xFFFF,
                        DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);
    DWORD GetBarStyle() const { return m_barStyle; }

private:
    DWORD m_barStyle = 0;
};
