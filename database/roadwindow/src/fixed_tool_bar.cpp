#include "database/roadwindow/fixed_tool_bar.h"

void CFixedToolBar::OnLButtonDown(UINT flags, CPoint point) {
    // A press beside the buttons would start dragging the bar out of its place.
    if (GetToolBarCtrl().HitTest(&point) < 0)
        return;
    CToolBar::OnLButtonDown(flags, point);
}

void CFixedToolBar::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}

void CFixedToolBar::OnRButtonDown(UINT flags, CPoint point) {
    CWnd::OnRButtonDown(flags, point);
}
