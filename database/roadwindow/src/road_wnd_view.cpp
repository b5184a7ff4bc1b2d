// Starting a view, going back to the full view and repainting.
#include "database/roadwindow/road_wnd.h"

#include "platform/ui/paint_dc.h"
#include "road_view_device.h"

void CRoadWnd::FitToClient(const _bsRECT& rect) {
    WindowScale(rect, 1.0, 1.0 / (m_ratio != 0 ? m_ratio : 1));
}

void CRoadWnd::InitView(const _bsRECT* rect, int equations, int resetCursor, bool clear) {
    m_busy = 1;
    if (clear)
        ClearView();
    SetStatus("");
    SetCoords("");
    SetSnap("");
    SetActive("");
    UnfixGrade();
    if (rect != nullptr) {
        m_fullView = *rect;
        ReadClientRect();
        FitToClient(m_fullView);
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

void CRoadWnd::Redraw() {
    if (m_active == 0)
        return;
    const _bsRECT full = m_fullView;
    InitView(&full, m_equations, 0);
    FitToClient(m_fullView);
    m_zoomBase = m_fullView;
    m_zoomLevel = '5';
    m_zoomFactor = 1.0;
    Refresh();
}

void CRoadWnd::Refresh() {
    if (m_active != 0)
        Invalidate(TRUE);
}

void CRoadWnd::ClearView() {
    {
        tRoadViewDevice dc(this, m_drawingDevice);
        RECT box{};
        dc->GetClipBox(&box);
        CBrush white(RGB(255, 255, 255));
        dc->FillRect(&box, &white);
    }
    if (m_gridShown != 0)
        PlotGrids();
}

void CRoadWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_active == 0)
        return;
    ReadClientRect();
    FitToClient(m_zoomBase);
    Refresh();
}

void CRoadWnd::OnPaint() {
    // Validates the area; what follows draws on client device contexts, as
    // the hook does between paints.
    CPaintDC validate(this);
    if (m_gridShown != 0)
        PlotGrids();
    if (m_active != 0 && m_hook != nullptr) {
        m_event.kind = kRoadPaint;
        m_event.x = 0.0;
        m_event.y = 0.0;
        CallHook();
    }
}
