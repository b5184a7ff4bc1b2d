// Zooming and panning the road window: the zoom keys, the zoom box, zooming
// to a rectangle and centring on the cursor.
#include <cmath>
#include <string>

#include "core/geometry_numeric.h"
#include "database/roadwindow/road_wnd.h"

namespace {

// Zoom levels '1' to '9'; '5' shows the zoom base as it is.
constexpr double kZoomFactors[9] = {0.25, 0.375, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
constexpr int kEscape = 27;

// One box is drawn at a time, whichever road window draws it.
bool waitingForFirstCorner = true;
CPoint anchorCorner;
CPoint rubberCorner;

// Not-xor: drawn a second time, the box is gone.
void DrawRubberBox(CRoadWnd& road) {
    road.SetDrawingMode(R2_NOTXORPEN);
    road.DrawRect(anchorCorner, rubberCorner, PS_SOLID);
    road.SetDrawingMode(R2_COPYPEN);
}

bool AtLeast(double a, double b) {
    return a >= b - coreTolerance(b);
}

}  // namespace

void CRoadWnd::RestorePrompt() {
    const std::string prompt = m_savedPrompt;
    SetPrompt(prompt.c_str());
}

void CRoadWnd::PlotZoom() {
    const bool out = m_event.key == 'm' || m_event.key == 'M';
    const char end = out ? '1' : '9';
    if (m_zoomLevel == end) {
        // Past the last level: the view shown becomes the base to go on from.
        const _bsRECT shown = m_window;
        InitView(&shown, m_equations, 0);
    }
    m_zoomLevel = static_cast<char>(m_zoomLevel + (out ? -1 : 1));
    m_zoomFactor = kZoomFactors[m_zoomLevel - '1'];
    const double halfAcross = (m_zoomBase.left - m_zoomBase.right) / 2.0 * m_zoomFactor;
    const double halfUp = (m_zoomBase.bottom - m_zoomBase.top) / 2.0 * m_zoomFactor;
    FitToClient(_bsRECT{m_cursor.x + halfAcross, m_cursor.x - halfAcross, m_cursor.y + halfUp, m_cursor.y - halfUp});
}

int CRoadWnd::ZoomBox(ZOOM_EVENT event) {
    const CPoint at = UserWindow(m_event.x, m_event.y);
    switch (event) {
        case kZoomMouseMoved:
            if (!waitingForFirstCorner) {
                DrawRubberBox(*this);
                rubberCorner = at;
                DrawRubberBox(*this);
            }
            return 1;
        case kZoomLeftDown:
            if (waitingForFirstCorner) {
                waitingForFirstCorner = false;
                anchorCorner = rubberCorner = at;
                SetCapture();
                return 0;
            }
            waitingForFirstCorner = true;
            FinishZoomBox();
            return 1;
        case kZoomEscape:
            if (m_event.key == kEscape && !waitingForFirstCorner) {
                waitingForFirstCorner = true;
                DrawRubberBox(*this);
                m_zoomBoxMode = 0;
                RestorePrompt();
            }
            return 1;
        case kZoomRightDown:
            // The mode stays on: the next left press starts a new box.
            if (!waitingForFirstCorner) {
                waitingForFirstCorner = true;
                DrawRubberBox(*this);
                RestorePrompt();
            }
            return 1;
    }
    return 1;
}

void CRoadWnd::FinishZoomBox() {
    if (anchorCorner.x == rubberCorner.x || anchorCorner.y == rubberCorner.y) {
        m_zoomBase = m_window;
        ReleaseCapture();
        m_zoomBoxMode = 0;
        RestorePrompt();
        return;
    }
    const PNT_2D_record a = WindowUser(anchorCorner.x, anchorCorner.y);
    const PNT_2D_record b = WindowUser(rubberCorner.x, rubberCorner.y);
    // The box keeps the view's orientation, whichever way it was dragged.
    const double lowX = std::fmin(a.x, b.x);
    const double highX = std::fmax(a.x, b.x);
    const double lowY = std::fmin(a.y, b.y);
    const double highY = std::fmax(a.y, b.y);
    const bool rightwards = AtLeast(m_window.right, m_window.left);
    const bool upperFirst = AtLeast(m_window.bottom, m_window.top);
    m_zoomBase = _bsRECT{rightwards ? lowX : highX, rightwards ? highX : lowX, upperFirst ? highY : lowY,
                         upperFirst ? lowY : highY};
    FitToClient(m_zoomBase);
    ReleaseCapture();
    Invalidate(TRUE);
    m_zoomBoxMode = 0;
    m_zoomLevel = '5';
    m_zoomFactor = 1.0;
    RestorePrompt();
}

void CRoadWnd::ZoomWindow(_bsRECT rect) {
    m_zoomBoxMode = 0;
    m_zoomLevel = '5';
    m_zoomFactor = 1.0;
    if (m_ratio == 0)
        m_ratio = 1;
    m_zoomBase = rect;
    // The record only: the mouse pointer stays where it is.
    m_cursor = PNT_2D_record{(rect.left + rect.right) / 2.0, (rect.bottom + rect.top) / 2.0};
    FitToClient(rect);
    ReleaseCapture();
    Invalidate(TRUE);
    UpdateWindow();
}

void CRoadWnd::Pan() {
    if (m_active == 0)
        return;
    const double dx = m_cursor.x - (m_window.left + m_window.right) / 2.0;
    const double dy = m_cursor.y - (m_window.bottom + m_window.top) / 2.0;
    FitToClient(_bsRECT{m_window.left + dx, m_window.right + dx, m_window.bottom + dy, m_window.top + dy});
    Refresh();
    // The pointer stays, so the cursor moves with the view to the same screen place.
    m_cursor.x += dx;
    m_cursor.y += dy;
    DispOffEle(m_cursor);
}
