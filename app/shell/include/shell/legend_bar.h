#pragma once
// CLegendBar: the resizable docking bar that holds the shortcut bar in which
// the libraries show legends and shortcut groups.

#include "platform/ui/shortcut_bar.h"
#include "platform/ui/sizing_control_bar.h"

inline constexpr DWORD kLegendShortcutBarStyle = 0x1303;

class CLegendBar : public CSizingControlBar {
public:
    COXShortcutBar& GetShortcutBar() { return m_shortcutBar; }

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    COXShortcutBar m_shortcutBar;
};
