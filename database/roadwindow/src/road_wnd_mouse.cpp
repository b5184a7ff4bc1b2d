// The mouse: the cursor follows it in world units (held still while the
// mouse only jitters about an exactly placed cursor), on the fixed grade
// when there is one; the buttons report the cursor, the right one then
// offers the view's popup menu.

#include <cmath>

#include "database/roadwindow/road_wnd.h"
#include "platform/ui/win_app.h"

namespace {

constexpr double kTiny = 1e-12;

// Moving the pointer makes mouse moves of its own, which must not be taken
// for the user's.
bool gInMouseMove = false;

class tMouseMoveGuard {
public:
    tMouseMoveGuard() : m_was(gInMouseMove) { gInMouseMove = true; }
    ~tMouseMoveGuard() { gInMouseMove = m_was; }
    tMouseMoveGuard(const tMouseMoveGuard&) = delete;
    tMouseMoveGuard& operator=(const tMouseMoveGuard&) = delete;

private:
    bool m_was;
};

bool Same(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * kTiny + kTiny;
}

}  // namespace

double CRoadWnd::GradeY(double x) const {
    return m_gradeAnchor.y - (m_gradeAnchor.x - x) * m_slope;
}

void CRoadWnd::SetCursorPos(PNT_2D_record p) {
    // Without a view there is no pixel for the point.
    if (m_active != 0 && GetSafeHwnd() != nullptr) {
        const tMouseMoveGuard guard;
        POINT pixel = UserWindow(p.x, p.y);
        ClientToScreen(&pixel);
        ::SetCursorPos(pixel.x, pixel.y);
        MSG queued;
        while (PeekMessage(&queued, GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
        }
    }
    m_cursor = p;
    // The anchor follows the cursor, so a fixed grade keeps its line.
    m_gradeAnchor = p;
    DispOffEle(p);
}

void CRoadWnd::ReportMove(PNT_2D_record p, int shift, int control) {
    m_cursor = p;
    if (m_fixedGrade != 0 && m_zoomBoxMode == 0) {
        p.y = GradeY(p.x);
        // Moving the pointer lets a waiting paint run, which reuses the event
        // record: the event is filled in only after it.
        SetCursorPos(p);
    }
    m_event.kind = kRoadCursorMoved;
    m_event.x = p.x;
    m_event.y = p.y;
    m_event.key = 0;
    m_event.shift = shift;
    m_event.control = control;
    m_event.button = 0;
    DispOffEle(m_cursor);
    if (m_zoomBoxMode != 0)
        ZoomBox(kZoomMouseMoved);
    else
        CallHook();
}

void CRoadWnd::ForceMove(PNT_2D_record p) {
    if (m_active != 0)
        ReportMove(p, 0, 0);
}

void CRoadWnd::OnMouseMove(UINT flags, CPoint point) {
    if (m_active == 0 || gInMouseMove) {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    const PNT_2D_record m = AccurateCoordFromScreen(point);
    if (Same(m.x, m_cursor.x) && Same(m.y, m_cursor.y))
        return;
    {
        const tMouseMoveGuard guard;
        ReportMove(m, static_cast<int>(flags & MK_SHIFT), static_cast<int>(flags & MK_CONTROL));
    }
    CWnd::OnMouseMove(flags, point);
}

// A press or release at the cursor, put on the fixed grade without moving
// the pointer.
void CRoadWnd::PlaceButtonEvent(int kind, UINT flags, CPoint point, UINT button) {
    m_event.kind = kind;
    m_cursor = AccurateCoordFromScreen(point);
    if (m_fixedGrade != 0)
        m_cursor.y = GradeY(m_cursor.x);
    m_event.x = m_cursor.x;
    m_event.y = m_cursor.y;
    m_event.key = 0;
    m_event.shift = static_cast<int>(flags & MK_SHIFT);
    m_event.control = static_cast<int>(flags & MK_CONTROL);
    m_event.button = static_cast<int>(button);
}

void CRoadWnd::DoButtonDown(UINT flags, CPoint point, UINT button) {
    if (m_active == 0)
        return;
    PlaceButtonEvent(button == 1 ? kRoadLeftDown : kRoadRightDown, flags, point, button);
    if (m_zoomBoxMode != 0)
        ZoomBox(button == 1 ? kZoomLeftDown : kZoomRightDown);
    else
        CallHook();
    DispOffEle(m_cursor);
}

void CRoadWnd::DoButtonUp(UINT flags, CPoint point, UINT button) {
    if (m_active == 0)
        return;
    PlaceButtonEvent(kRoadButtonUp, flags, point, button);
    DispOffEle(m_cursor);
    CallHook();
}

void CRoadWnd::OnLButtonDown(UINT flags, CPoint point) {
    DoButtonDown(flags, point, 1);
    CWnd::OnLButtonDown(flags, point);
}

void CRoadWnd::OnRButtonDown(UINT flags, CPoint point) {
    DoButtonDown(flags, point, 2);
    CWnd::OnRButtonDown(flags, point);
}

void CRoadWnd::OnLButtonUp(UINT flags, CPoint point) {
    DoButtonUp(flags, point, 1);
    CWnd::OnLButtonUp(flags, point);
}

// The menu is offered even without a view; its commands come back to this
// window, unless the hook closed it on the release.
void CRoadWnd::OnRButtonUp(UINT flags, CPoint point) {
    DoButtonUp(flags, point, 2);
    if (m_menuBuilt != 0 && GetSafeHwnd() != nullptr) {
        POINT screen = point;
        ClientToScreen(&screen);
        m_popupMenu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    }
    CWnd::OnRButtonUp(flags, point);
}
