// Keys, mouse, cursor, texts, hook and popup menus: being built.
#include "database/roadwindow/road_wnd.h"

// The outgoing hook is told before the change, so the kRoadHookReplaced event reaches it and not
// its successor. Passing null just removes the hook.
void CRoadWnd::SetHookFunc(tEventHook hook) {
    if (m_hook != nullptr) {
        // Only the kind is set; the other members keep what the last event left in them.
        m_event.kind = kRoadHookReplaced;
        m_hook(&m_event);
    }
    m_hook = hook;
}
void CRoadWnd::CloseCalled() {}
void CRoadWnd::SendEvent(short) {}
void CRoadWnd::SetCursorPos(PNT_2D_record) {}
void CRoadWnd::FixGrade(PNT_2D_record, double) {}
void CRoadWnd::UnfixGrade() {}
void CRoadWnd::DispOffEle(PNT_2D_record) {}
void CRoadWnd::SetPrompt(const char*) {}
void CRoadWnd::SetStatus(const char*) {}
void CRoadWnd::SetSnap(const char*) {}
void CRoadWnd::SetActiveSide(const char*) {}
void CRoadWnd::SetActive(const char*) {}
// Overload for two numbers, the one dbfRoadDisplayActive reaches.
void CRoadWnd::SetActive(int, int) {}
void CRoadWnd::SetCoords(const char*) {}
void CRoadWnd::SetCoords(PNT_2D_record) {}
// The view starts call this before InitView or UserInit.
void CRoadWnd::SetRatio(const char*, int) {}
void CRoadWnd::InsertButtonClick() {}
void CRoadWnd::EditButtonClick() {}
void CRoadWnd::DeleteButtonClick() {}
void CRoadWnd::MoveButtonClick() {}
void CRoadWnd::GrdLineButtonClick() {}
void CRoadWnd::CWayButtonClick() {}
void CRoadWnd::RedrawButtonClick() {}
void CRoadWnd::ZoomButtonClick() {}
// This and the mouse and character handlers below hand their arguments unchanged to the base
// class, so its default handling still takes place.
void CRoadWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags) { CWnd::OnKeyDown(key, repeatCount, flags); }
void CRoadWnd::OnChar(UINT character, UINT repeatCount, UINT flags) { CWnd::OnChar(character, repeatCount, flags); }
void CRoadWnd::OnMouseMove(UINT flags, CPoint point) { CWnd::OnMouseMove(flags, point); }
void CRoadWnd::OnLButtonDown(UINT flags, CPoint point) { CWnd::OnLButtonDown(flags, point); }
void CRoadWnd::OnRButtonDown(UINT flags, CPoint point) { CWnd::OnRButtonDown(flags, point); }
void CRoadWnd::OnLButtonUp(UINT flags, CPoint point) { CWnd::OnLButtonUp(flags, point); }
void CRoadWnd::OnRButtonUp(UINT flags, CPoint point) { CWnd::OnRButtonUp(flags, point); }
void CRoadWnd::OnDestroy() { CWnd::OnDestroy(); }
// The base class's answer is returned, since it tells whether the command was handled.
BOOL CRoadWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }
// TRUE reports the command as handled, whatever its id.
BOOL CRoadWnd::OnVertPopup(UINT) { return TRUE; }
