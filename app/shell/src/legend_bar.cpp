/*
 * Keeps a shortcut bar filling the whole legend bar.
 */
#include "shell/legend_bar.h"

int CLegendBar::OnCreate(LPCREATESTRUCT cs) {
    if (CSizingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    m_shortcutBar.Create(this, RECT{0, 0, 0, 0}, kLegendShortcutBarStyle, 0xFFFF, WS_CHILD | WS_VISIBLE);
    return 0;
}

void CLegendBar::OnSize(UINT type, int cx, int cy) {
    CSizingControlBar::OnSize(type, cx, cy);
    // A size message can arrive before OnCreate has made the child window.
    if (m_shortcutBar.m_hWnd != nullptr) {
        m_shortcutBar.MoveWindow(0, 0, cx, cy);
    }
}
