/*
 * Draws the edited string's profile and converts between chainage or elevation and logical pixels.
 * The scales, elevation limits and vertices are read from the frame at each use, while the margin
 * and start chainage are cached by UpdateLayout, which therefore has to run again when the
 * vertices change. Drawing, printing and the mouse position share this one pixel system.
 */
#include "string_ls_graph_view.h"

#include <cmath>
#include <vector>

#include "database/strings/string_records.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "string_ls_frame.h"

namespace {

int PixelsPerInchX(CWnd* wnd) {
    CClientDC dc(wnd);
    const int px = dc.GetDeviceCaps(LOGPIXELSX);
    return px > 0 ? px : 96;
}

}  // namespace

CStringLSGraphView::CStringLSGraphView(CStringLSFrame& frame) : m_frame(frame) {}

void CStringLSGraphView::UpdateLayout() {
    // The margin is 110 pixels at 96 per inch and grows with the resolution: 120 per inch gives
    // 137, the fraction dropped. Without a window there is no device to ask, so 110 stands.
    m_margin = m_hWnd != nullptr ? 110 * PixelsPerInchX(this) / 96 : 110;
    UI_LIST* working = m_frame.WorkingVertices();
    auto* first = working != nullptr ? static_cast<CVertexEle*>(working->First()) : nullptr;
    m_startChainage = first != nullptr ? first->m_chainage : 0;
    const double h = m_frame.HorizontalScale();
    const double v = m_frame.VerticalScale();
    // A scale is chainage or elevation per pixel and divides below, so one at or near zero leaves
    // the scroll sizes as they were.
    if (h > 1e-12 && v > 1e-12) {
        SetScrollSizes(MM_TEXT, CSize(static_cast<int>(m_frame.Length() / h) + 110,
                                      static_cast<int>((m_frame.MaximumElevation() - m_frame.MinimumElevation()) / v)));
    }
    Invalidate();
}

void CStringLSGraphView::CancelTool() {
    m_step = LSToolStep::None;
    m_frame.StatusBar().SetPaneText(0, "");
}

// Adding 0.5 before the cast rounds to the nearest pixel right of the margin. With margin 110,
// start chainage 100 and scale 0.5, chainage 150 gives 110 + 100 + 0.5, cut to 210.
int CStringLSGraphView::PixelX(double chainage) const {
    const double h = m_frame.HorizontalScale();
    return h > 1e-12 ? static_cast<int>(m_margin + (chainage - m_startChainage) / h + 0.5) : m_margin;
}

// Pixels count downwards, so the maximum elevation lies at 0 and lower ones get larger values.
int CStringLSGraphView::PixelY(double elevation) const {
    const double v = m_frame.VerticalScale();
    return v > 1e-12 ? static_cast<int>((m_frame.MaximumElevation() - elevation) / v + 0.5) : 0;
}

// Gives the lowest chainage that PixelX puts on this pixel: in the example there, 210 gives
// 149.75, and everything from that up to 150.25 lands on 210.
double CStringLSGraphView::ChainageAt(int x) const {
    return (x - m_margin - 0.5) * m_frame.HorizontalScale() + m_startChainage;
}

double CStringLSGraphView::ElevationAt(int y) const {
    return m_frame.MaximumElevation() - (y - 0.5) * m_frame.VerticalScale();
}

void CStringLSGraphView::OnDraw(CDC* dc) {
    UI_LIST* working = m_frame.WorkingVertices();
    if (working == nullptr || m_frame.HorizontalScale() <= 1e-12 || m_frame.VerticalScale() <= 1e-12) {
        return;
    }
    std::vector<POINT> points;
    for (auto* v = static_cast<CVertexEle*>(working->First()); v != nullptr; v = v->Next(true)) {
        points.push_back(POINT{PixelX(v->m_chainage), PixelY(v->m_z)});
    }
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    dc->Polyline(points.data(), static_cast<int>(points.size()));
    // The old pen goes back before the local one is destroyed, since GDI must not delete a pen
    // still selected into a context.
    dc->SelectObject(old);
}

// Borrows the view's own margin and scroll sizes for the printout and puts them back afterwards.
// At 600 pixels per inch the margin becomes 687. OnDraw still uses the frame's scales, so size
// alone does not stretch the profile.
void CStringLSGraphView::PrintInto(CDC* dc, CSize size) {
    const CSize total = GetTotalSize();
    const CPoint scroll = GetScrollPosition();
    const int margin = m_margin;
    const int px = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    m_margin = 110 * px / 96;
    SetScrollSizes(MM_TEXT, size);
    OnDraw(dc);
    m_margin = margin;
    SetScrollSizes(MM_TEXT, total);
    // The position is restored after the sizes, as it is only meaningful within the scroll range
    // they set.
    ScrollToPosition(scroll);
}

void CStringLSGraphView::OnMouseMove(UINT flags, CPoint point) {
    CScrollView::OnMouseMove(flags, point);
    if (!m_frame.IsReady() || m_frame.IsBusy()) {
        return;
    }
    // The mouse position is relative to the visible client area; adding the scroll offset gives
    // the logical pixels that ChainageAt and ElevationAt work in.
    const CPoint scroll = GetScrollPosition();
    m_frame.UpdateStatus(0, point.x + scroll.x, point.y + scroll.y);
}
