// Turning the model with the left button and panning it with the right.
#include "view_navigation.h"
#include "view_wnd.h"

// Left drags turn the model and right drags pan it, one at a time: a press starts a drag only
// while the other button's drag is not running, and its own release ends it. The mouse is captured
// from press to release, so moves and the release arrive even from outside the window.
void CViewWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (m_mouseDrag && m_view != nullptr && !m_rightDrag) {
        m_leftDrag = true;
        m_leftLast = point;
        SetCapture();
    }
    CWnd::OnLButtonDown(flags, point);
}

void CViewWnd::OnRButtonDown(UINT flags, CPoint point) {
    if (m_mouseDrag && m_view != nullptr && !m_leftDrag) {
        m_rightDrag = true;
        m_rightLast = point;
        SetCapture();
    }
    CWnd::OnRButtonDown(flags, point);
}

void CViewWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (m_leftDrag) {
        m_leftDrag = m_rightDrag = false;
        ReleaseCapture();
    }
    CWnd::OnLButtonUp(flags, point);
}

void CViewWnd::OnRButtonUp(UINT flags, CPoint point) {
    if (m_rightDrag) {
        m_leftDrag = m_rightDrag = false;
        ReleaseCapture();
    }
    CWnd::OnRButtonUp(flags, point);
}

void CViewWnd::OnMouseMove(UINT flags, CPoint point) {
    CWnd::OnMouseMove(flags, point);
    if (!m_mouseDrag || m_view == nullptr || m_width == 0 || m_height == 0 || !(m_leftDrag || m_rightDrag))
        return;
    if (m_leftDrag) {
        // The last point follows each move, so the helper gets the step since the previous one: x
        // going 100, 103, 108 gives 3, then 5.
        ViewTurnByDrag(*m_view, point.x - m_leftLast.x, point.y - m_leftLast.y, m_width, m_height);
        UpdateAngles();
        m_leftLast = point;
    } else {
        ViewPanByDrag(*m_view, point.x - m_rightLast.x, point.y - m_rightLast.y, m_width, m_height);
        UpdateEye();
        m_rightLast = point;
    }
    // SendMessage returns once the parent has handled the message, so Redraw comes after that.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_APP);
    Redraw();
}
