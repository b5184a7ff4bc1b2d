// The road window's hook: the one function of the driving library that hears
// every event, and the commands (buttons, popup menu) sent to it as codes.

#include <utility>

#include "database/roadwindow/road_wnd.h"
#include "road_hook_call.h"
#include "road_popup_menus.h"
#include "road_window_slot.h"

void CRoadWnd::CallHook() {
    if (m_hook == nullptr)
        return;
    const tRoadHookCall call;
    m_hook(&m_event);
}

void CRoadWnd::SetHookFunc(tEventHook hook) {
    m_event.kind = kRoadHookReplaced;
    CallHook();
    m_hook = hook;
}

// The driving library hears of the end of the view as the window closing.
// The hook goes before it hears it: one that ends its view again on hearing
// it must not hear it again, and one that starts a new view keeps it.
void CRoadWnd::SendClosed() {
    const tEventHook closed = std::exchange(m_hook, nullptr);
    m_event.kind = kRoadClosed;
    m_event.x = 0.0;
    m_event.y = 0.0;
    if (closed != nullptr) {
        const tRoadHookCall call;
        closed(&m_event);
    }
}

void CRoadWnd::CloseCalled() {
    if (CWnd* frame = GetParent())
        frame->SendMessage(kViewClosedMessage);
    SendClosed();
}

// A window still starting its view has no view the hook could know of, and
// the library must forget the window either way.
void CRoadWnd::OnDestroy() {
    if (m_busy == 0) {
        CWnd::OnDestroy();
        if (m_active != 0)
            SendClosed();
    }
    ForgetRoadWnd(this);
}

void CRoadWnd::SendEvent(short code) {
    if (m_active == 0)
        return;
    m_event.kind = kRoadKey;
    m_event.key = code;
    m_event.shift = 0;
    m_event.control = 0;
    CallHook();
}

void CRoadWnd::InsertButtonClick() {
    SendEvent(0);
}
void CRoadWnd::EditButtonClick() {
    SendEvent(1);
}
void CRoadWnd::DeleteButtonClick() {
    SendEvent(2);
}
void CRoadWnd::MoveButtonClick() {
    SendEvent(3);
}
void CRoadWnd::GrdLineButtonClick() {
    SendEvent(4);
}
void CRoadWnd::CWayButtonClick() {
    SendEvent(5);
}
void CRoadWnd::RedrawButtonClick() {
    Redraw();
}
// As the Z key typed without Shift or Control.
void CRoadWnd::ZoomButtonClick() {
    HandleCharacter('Z', 0, 0);
}

BOOL CRoadWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id >= kFirstRoadPopupCommand && id <= kLastRoadPopupCommand)
        return OnVertPopup(id);
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CRoadWnd::OnVertPopup(UINT id) {
    if (id >= 2024 && id <= 2027) {
        SendEvent(static_cast<short>(id - 2024));
    } else if (id == 2028) {
        SendEvent(5);
    } else if (id == 2029) {
        SendEvent(4);
    } else if (id >= 2030 && id <= 2035) {
        SendEvent(static_cast<short>(id - 2030 + 7));
    } else if (id >= 2036 && id <= 2044) {
        // The same codes as the characters "q" to "y".
        SendEvent(static_cast<short>(id - 2036 + 'q'));
    } else if (id == 2045) {
        PNT_2D_record at = m_cursor;
        JumpTo(at);
    } else if (id == 2046) {
        SetViewLimits();
        SendEvent(122);
    } else if (id == 2047) {
        SendEvent(123);
    }
    return TRUE;
}
