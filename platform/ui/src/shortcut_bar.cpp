#include "platform/ui/shortcut_bar.h"

BOOL COXShortcutBar::Create(CWnd* parent, const RECT& rect, DWORD barStyle, UINT id, DWORD style,
                            DWORD exStyle) {
    if (parent == nullptr) {
        return FALSE;
    }
    m_barStyle = barStyle;
    return CWnd::CreateEx(exStyle, AfxRegisterWndClass(0, nullptr, GetSysColor(COLOR_BTNFACE)), nullptr,
                          style | WS_CHILD, rect, parent, id);
}
