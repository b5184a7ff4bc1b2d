// Drawing in pixels on the road window: lines, arcs, point marks and
// rectangle outlines.
#include <cstdlib>

#include "database/roadwindow/road_wnd.h"
#include "platform/ui/control_looks.h"
#include "road_arc.h"
#include "road_pen_colour.h"
#include "road_view_device.h"

// The pen is the caller's object because the device goes on using it after this returns. The
// current drawing mode is set along with it, so each line and arc drawn through here follows that
// mode.
void CRoadWnd::SelectLinePen(CDC& dc, CPen& made, int pen, int width, int style) const {
    COLORREF colour = 0;
    if (pen == kButtonFacePen) {
        colour = GetSysColor(COLOR_BTNFACE);
        // Wide enough to paint over whatever the view showed there.
        RECT screen{};
        GetWindowRect(&screen);
        // Replaces the width passed in: a window 600 pixels high gives a pen 60 wide.
        width = std::abs((screen.bottom - screen.top) / 10);
    } else if (pen == kButtonShadowPen) {
        colour = GetSysColor(COLOR_BTNSHADOW);
    } else {
        colour = RoadPenColour(pen);
    }
    made.CreatePen(style, width, colour);
    dc.SetROP2(m_drawingMode);
    dc.SelectObject(&made);
}

void CRoadWnd::DrawLine(int pen, int width, CPoint from, CPoint to, int style) {
    tRoadViewDevice dc(this, m_drawingDevice);
    CPen made;
    SelectLinePen(*dc, made, pen, width, style);
    dc->MoveTo(from);
    dc->LineTo(to);
}

void CRoadWnd::DrawLines(int pen, int width, const std::vector<POINT>& ends, int style) {
    // A single point makes no line, so no device is taken either.
    if (ends.size() < 2)
        return;
    tRoadViewDevice dc(this, m_drawingDevice);
    CPen made;
    SelectLinePen(*dc, made, pen, width, style);
    // The points are taken in pairs, each pair one separate line: five points give two lines and
    // the fifth is ignored. One pen serves them all.
    dc->LinesFromTo(ends.data(), static_cast<int>(ends.size() / 2), dc->GetBkColor(), dc->GetBkMode(),
                    m_drawingMode);
}

void CRoadWnd::DrawArc(int pen, int width, CPoint centre, CPoint start, CPoint end, int style) {
    tRoadViewDevice dc(this, m_drawingDevice);
    CPen made;
    SelectLinePen(*dc, made, pen, width, style);
    DrawRoadArc(*dc, centre, start, end, m_ratio);
}

// Fills a 2 by 2 block with the point at its upper left. PATCOPY paints the brush colour as it is,
// whatever the drawing mode.
void CRoadWnd::DrawPoint(int pen, CPoint point) {
    tRoadViewDevice dc(this, m_drawingDevice);
    CBrush brush(RoadPenColour(pen));
    dc->SelectObject(&brush);
    dc->PatBlt(point.x, point.y, 2, 2, PATCOPY);
}

void CRoadWnd::DrawRect(CPoint p1, CPoint p2, int style) {
    // For (10, 20) and (50, 60) the other corners are (10, 60) and (50, 20). The two points may be
    // given in either order.
    const CPoint corner1(p1.x, p2.y);
    const CPoint corner2(p2.x, p1.y);
    DrawLine(0, 1, p1, corner1, style);
    DrawLine(0, 1, p2, corner1, style);
    DrawLine(0, 1, p1, corner2, style);
    DrawLine(0, 1, p2, corner2, style);
}
