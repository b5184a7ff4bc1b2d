// View operations and drawing primitives: being built.
#include "database/roadwindow/road_wnd.h"

void CRoadWnd::InitView(const _bsRECT* rect, int equations, int resetCursor) {
    m_busy = 1;
    if (rect != nullptr) {
        m_fullView = *rect;
        ReadClientRect();
        WindowScale(m_fullView, 1.0, 1.0 / (m_ratio != 0 ? m_ratio : 1));
        if (resetCursor != 0)
            m_cursor = WindowUser(0, 0);
        m_zoomBase = m_fullView;
        m_active = 1;
        m_equations = equations;
        m_zoomLevel = '5';
        m_zoomFactor = 1.0;
    } else {
        m_active = 0;
        m_equations = 0;
    }
    m_busy = 0;
}
void CRoadWnd::UserInit(double, double, double, double, int) {}
void CRoadWnd::SetViewLimits() {}
void CRoadWnd::ZoomWindow(_bsRECT) {}
int CRoadWnd::ZoomBox(ZOOM_EVENT) { return 0; }
void CRoadWnd::PlotZoom() {}
void CRoadWnd::Pan() {}
void CRoadWnd::Redraw() {}
void CRoadWnd::Refresh() {}
void CRoadWnd::ClearView() {}
void CRoadWnd::PlotGrids() {}
void CRoadWnd::GridButtonClick() {}
void CRoadWnd::ScaleButtonClick() {}
void CRoadWnd::SetLorg(int) {}
void CRoadWnd::PlotLine(int, int, double, double, double, double, int) {}
void CRoadWnd::PlotArc(int, int, double, double, double, double, double, double, int) {}
void CRoadWnd::PlotText(const char*, double, double, double, double, double, int, int) {}
void CRoadWnd::PlotPoint(int, double, double) {}
void CRoadWnd::PlotRect(double, double, double, double) {}
void CRoadWnd::PlotSection(int, const XSECTION&, double, int, int) {}
void CRoadWnd::PlotLongSection(int, const LongSection*, double, int, int) {}
void CRoadWnd::DrawLine(int, int, CPoint, CPoint, int) {}
void CRoadWnd::DrawArc(int, int, CPoint, CPoint, CPoint, int) {}
void CRoadWnd::DrawPoint(int, CPoint) {}
void CRoadWnd::DrawRect(CPoint, CPoint, int) {}
void CRoadWnd::DrawTextA(const char*, CPoint, double, double, double, int, int) {}
void CRoadWnd::OnSize(UINT type, int cx, int cy) { CWnd::OnSize(type, cx, cy); }
void CRoadWnd::OnPaint() { CWnd::OnPaint(); }
