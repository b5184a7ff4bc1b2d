#include "database/roadwindow/road_wnd.h"

#include "database/roadwindow/road_window.h"

void CRoadWnd::SendHookMessage(int message, const char* text) {
    if (m_messageHook != nullptr)
        m_messageHook(message, text);
}

int dbfRoadInitView(_bsRECT* rect, int mode, CRoadWnd::tEventHook hook, const char* title, int flags,
                    int show) {
    CRoadWnd* road = dbfRoadWnd();
    if (road == nullptr)
        return 0;
    road->m_busyInit = true;
    if (rect != nullptr)
        road->m_viewLimits = *rect;
    road->m_viewMode = mode;
    road->m_eventHook = hook;
    road->m_viewFlags = flags;
    road->SetWindowText(title != nullptr ? title : "");
    road->ShowWindow(show);
    road->m_busyInit = false;
    return 1;
}
