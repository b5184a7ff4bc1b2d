#pragma once
// The road window: the view of the road library inside its frame. The
// Database library makes it (createRoadWnd) and keeps what the exported
// members set: the message hook, layout, view and redraw limits, and the
// printing and busy-initialising flags.

#include "core/geometry_records.h"
#include "platform/ui/wnd.h"

struct EVENT;

class CRoadWnd : public CWnd {
public:
    using tMessageHook = void (*)(int message, const char* text);
    using tEventHook = void (*)(EVENT* event);

    // Road messages 11024..11027 carry the texts of the frame's panes 0..3.
    static constexpr int kFirstPaneMessage = 11024;

    void MessageHook(tMessageHook hook) { m_messageHook = hook; }
    // Hands a message of the road code to the hook (nothing without one).
    void SendHookMessage(int message, const char* text);
    void SetLayout(int layout) { m_layout = layout; }
    int GetLayout() const { return m_layout; }
    // The current view limits become the redraw limits.
    void SetRedrawLimits() { m_redrawLimits = m_viewLimits; }
    void GetRedrawLimits(_bsRECT& limits) const { limits = m_redrawLimits; }
    void EndPrint() { m_printing = false; }
    bool GetBusyInit() const { return m_busyInit; }

    tMessageHook m_messageHook = nullptr;
    tEventHook m_eventHook = nullptr;
    int m_layout = 0;
    int m_viewMode = 0;
    int m_viewFlags = 0;
    _bsRECT m_viewLimits{};
    _bsRECT m_redrawLimits{};
    bool m_printing = false;
    bool m_busyInit = false;
};

// Prepares the road window's view: its limits (null keeps them), mode, event
// hook, title and flags, then shows it with show. 1, or 0 without a road window.
int dbfRoadInitView(_bsRECT* rect, int mode, CRoadWnd::tEventHook hook, const char* title, int flags,
                    int show);
