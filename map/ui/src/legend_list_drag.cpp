// Dragging a row of the legend list window to change the order the themes
// are drawn in.

#include <memory>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/theme.h"
#include "map/ui/legend_list_wnd.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr int kAutoScrollPage = 20;  // pixels outside the window before it scrolls a page
constexpr int kAboveFirstRow = 5;    // a drop above this y goes to the top

CThemeWidgets* RowAt(UI_LIST* rows, CPoint point) {
    for (UI_ELEMENT* e = rows != nullptr ? rows->First() : nullptr; e != nullptr; e = e->Next())
        if (static_cast<CThemeWidgets*>(e)->Area.PtInRect(point))
            return static_cast<CThemeWidgets*>(e);
    return nullptr;
}

CTheme* ThemeOf(UI_ELEMENT* row) {
    return static_cast<CThemeWidgets*>(row)->Theme;
}

}  // namespace

void CLegendListWnd::DrawDragRect() {
    CClientDC dc(this);
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    // Drawn twice, it is gone.
    dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(&m_DragRect);
    dc.SelectObject(oldPen);
}

void CLegendListWnd::OnLButtonDown(UINT flags, CPoint point) {
    m_LastY = point.y;
    if (CThemeWidgets* row = RowAt(m_pRows.get(), point)) {
        m_pDragRow = row;
        m_bDragging = true;
        m_DragRect = row->Area;
        DrawDragRect();
        SetCapture();
    }
    CWnd::OnLButtonDown(flags, point);
}

void CLegendListWnd::OnMouseMove(UINT flags, CPoint point) {
    if (m_bDragging) {
        DrawDragRect();
        if (m_VScrollShown) {
            if (point.y < m_ClientRect.top)
                OnVScroll(m_ClientRect.top - point.y > kAutoScrollPage ? SB_PAGEUP : SB_LINEUP, 0, nullptr);
            else if (point.y > m_ClientRect.bottom)
                OnVScroll(point.y - m_ClientRect.bottom > kAutoScrollPage ? SB_PAGEDOWN : SB_LINEDOWN, 0,
                          nullptr);
        }
        m_DragRect.OffsetRect(0, point.y - m_LastY);
        DrawDragRect();
        m_LastY = point.y;
    }
    CWnd::OnMouseMove(flags, point);
}

void CLegendListWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (m_bDragging) {
        m_bDragging = false;
        DrawDragRect();
        ReleaseCapture();
        m_pDropRow = RowAt(m_pRows.get(), point);
        Reorder(point.y);
    }
    CWnd::OnLButtonUp(flags, point);
}

void CLegendListWnd::OnCaptureChanged(CWnd* window) {
    // The mouse taken by another window mid-drag: the drop will not come
    // here, and a later release beside the rows must not move the row.
    if (m_bDragging) {
        m_bDragging = false;
        DrawDragRect();
        m_pDragRow = nullptr;
    }
    CWnd::OnCaptureChanged(window);
}

void CLegendListWnd::Reorder(int dropY) {
    CTheme* dragged = m_pDragRow->Theme;
    if (m_pDropRow == nullptr && dropY >= kAboveFirstRow) {
        dragged->DrawOrder = ThemeOf(m_pRows->Last())->DrawOrder + 1;
    } else if (m_pDropRow == nullptr) {
        for (UI_ELEMENT* e = m_pRows->First(); e != nullptr; e = e->Next())
            ++ThemeOf(e)->DrawOrder;
        dragged->DrawOrder = 0;
    } else if (m_pDropRow != m_pDragRow) {
        for (UI_ELEMENT* e = m_pDropRow->Next(); e != nullptr; e = e->Next())
            ++ThemeOf(e)->DrawOrder;
        dragged->DrawOrder = m_pDropRow->Theme->DrawOrder + 1;
    }
    UI_LIST& themes = *mapGetDatabase()->m_ThemeList;
    themes.Sort();
    int order = 0;
    for (UI_ELEMENT* e = themes.First(); e != nullptr; e = e->Next())
        static_cast<CTheme*>(e)->DrawOrder = order++;
    Rebuild();
}
