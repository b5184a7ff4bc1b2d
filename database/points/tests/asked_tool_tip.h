#pragma once
// The tip a window gives for its control as the mouse rests on it (the
// request the platform sends when the window's tool tips are on).

#include <string>

#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"

inline std::string AskedToolTip(CWnd& window, int id) {
    TOOLTIPTEXT tip;
    tip.hdr.code = TTN_NEEDTEXT;
    tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(window.GetDlgItem(id)->m_hWnd);
    tip.uFlags = TTF_IDISHWND;
    window.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    return tip.lpszText != nullptr ? tip.lpszText : "";
}
