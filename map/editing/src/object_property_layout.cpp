// The object properties window's layouts: switched between a field a row
// and a field a column, each keeping its own window and grid rectangles;
// and the shown fields chosen.

#include "map/editing/object_property_dlg.h"
#include "map/themes/sel_fields_dlg.h"
#include "platform/ui/ui_defs.h"

namespace {

// A layout's first size, before the user has sized it.
constexpr int kHorizontalWidth = 400, kHorizontalHeight = 110;
constexpr int kVerticalWidth = 200, kVerticalHeight = 250;

}  // namespace

void CObjectPropertyDlg::OnSwapLayout() {
    EndOpenEdit();
    CRect window;
    GetWindowRect(&window);
    (m_vertical ? m_verticalWindow : m_horizontalWindow) = window;
    (m_vertical ? m_verticalGrid : m_horizontalGrid) = GridRect();
    const CRect& nextWindow = m_vertical ? m_horizontalWindow : m_verticalWindow;
    const CRect& nextGrid = m_vertical ? m_horizontalGrid : m_verticalGrid;
    if (nextWindow.IsRectEmpty()) {
        const int width = m_vertical ? kHorizontalWidth : kVerticalWidth;
        const int height = m_vertical ? kHorizontalHeight : kVerticalHeight;
        MoveWindow(window.left, window.top, width, height, TRUE);
    } else {
        MoveWindow(&nextWindow, TRUE);
        if (!nextGrid.IsRectEmpty())
            m_grid.MoveWindow(&nextGrid, TRUE);
    }
    m_vertical = !m_vertical;
    ShowObject();
    if (m_headerListed)
        CloseListing();
}

void CObjectPropertyDlg::OnSelectFields() {
    CSelFieldsDlg fields(this, m_themeName);
    if (fields.DoModal() == IDOK)
        ShowObject();
}
