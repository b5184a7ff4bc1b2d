#pragma once
// A control's tool tip as the platform asks for it: TTN_NEEDTEXT sent to the
// control's parent, the control named by its window.

#include <string>

#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"

inline std::string TipAsked(CWnd& parent, int id) {
    CWnd* control = parent.GetDlgItem(id);
    TOOLTIPTEXT request;
    request.hdr = NMHDR{parent.m_hWnd, reinterpret_cast<UINT_PTR>(control->m_hWnd), TTN_NEEDTEXT};
    request.uFlags = TTF_IDISHWND;
    parent.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&request));
    return request.lpszText != nullptr ? request.lpszText : request.szText;
}
