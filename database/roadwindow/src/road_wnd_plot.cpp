// Drawing in world units: to the screen through the view mapping, or to the
// printer while printing.
#include <algorithm>

#include "core/geometry_windows.h"
#include "database/roadwindow/road_wnd.h"
#include "road_arc.h"
#include "road_pen_colour.h"

namespace {

// ClippedToView hands back an all-zero line when no part is visible, so zeros in all four
// coordinates are the marker tested here; a line of no length at the origin counts as nothing too.
bool Nothing(const LINE_2D_record& line) {
    return line.start.x == 0.0 && line.start.y == 0.0 && line.end.x == 0.0 && line.end.y == 0.0;
}

// The part of the line inside the view, or nothing.
LINE_2D_record ClippedToView(const _bsRECT& view, double x1, double y1, double x2, double y2) {
    // A view may run either way, since WindowScale keeps the sign of each side: left 50 and right
    // 10 give a window from 10 to 50.
    const LINE_2D_record window{{std::min(view.left, view.right), std::min(view.bottom, view.top)},
                                {std::max(view.left, view.right), std::max(view.bottom, view.top)}};
    const LINE_2D_record line{{x1, y1}, {x2, y2}};
    // Zeroed first, so a result the clipping leaves unwritten reads as Nothing.
    LINE_2D_record inside{};
    LINE_2D_record unused{};
    tg_clipwindow(&window, &line, 0, &inside, &unused);
    return inside;
}

}  // namespace

// The shift lowers each level before clipping: 102.5 with a shift of 2 is drawn at 100.5.
void CRoadWnd::PlotPolyline(int pen, int width, const std::vector<PNT_2D_record>& points, double shift,
                            int style) {
    if (m_printer != nullptr) {
        for (std::size_t i = 1; i < points.size(); ++i)
            PlotLine(pen, width, points[i - 1].x, points[i - 1].y - shift, points[i].x, points[i].y - shift,
                     style);
        return;
    }
    // One run: a section of hundreds of points told to the window line by
    // line cost more than its drawing.
    std::vector<POINT> ends;
    // Two ends a segment, so 5 points reserve 8; the test keeps the unsigned size() - 1 from
    // wrapping when there are no points.
    ends.reserve(points.size() < 2 ? 0 : 2 * (points.size() - 1));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const LINE_2D_record inside =
            ClippedToView(m_window, points[i - 1].x, points[i - 1].y - shift, points[i].x, points[i].y - shift);
        if (Nothing(inside))
            continue;
        // Ends go in as separate pairs, not a joined run, because clipping can drop a segment or
        // cut it short of its neighbour.
        ends.push_back(UserWindow(inside.start.x, inside.start.y));
        ends.push_back(UserWindow(inside.end.x, inside.end.y));
    }
    DrawLines(pen, width, ends, style);
}

void CRoadWnd::PlotLine(int pen, int width, double x1, double y1, double x2, double y2, int style) {
    const LINE_2D_record inside = ClippedToView(m_window, x1, y1, x2, y2);
    if (Nothing(inside))
        return;
    if (m_printer != nullptr) {
        // On paper the caller's width and style are not used: PrintLine draws solid, here 2 units
        // wide.
        PrintLine(pen, 2, UserPrinter(inside.start.x, inside.start.y), UserPrinter(inside.end.x, inside.end.y),
                  m_printer);
        return;
    }
    DrawLine(pen, width, UserWindow(inside.start.x, inside.start.y), UserWindow(inside.end.x, inside.end.y),
             style);
}

// Unlike lines, arcs are not clipped to the view first.
void CRoadWnd::PlotArc(int pen, int width, double cx, double cy, double sx, double sy, double ex, double ey,
                       int style) {
    if (m_printer == nullptr) {
        DrawArc(pen, width, UserWindow(cx, cy), UserWindow(sx, sy), UserWindow(ex, ey), style);
        return;
    }
    // As the printer's lines are drawn.
    const int saved = m_printer->SaveDC();
    CPen printed(PS_SOLID, 2, RoadPenColour(pen));
    m_printer->SetROP2(R2_COPYPEN);
    m_printer->SelectObject(&printed);
    DrawRoadArc(*m_printer, UserPrinter(cx, cy), UserPrinter(sx, sy), UserPrinter(ex, ey), m_ratio);
    // Deselects the pen before its destructor runs, and puts back the drawing mode.
    m_printer->RestoreDC(saved);
}

// The size matters only on screen; PrintText ignores it.
void CRoadWnd::PlotText(const char* text, double x, double y, double size, double widthFactor, double angle,
                        int pen, int origin) {
    if (m_printer != nullptr)
        PrintText(text, UserPrinter(x, y), size, widthFactor, angle, pen, origin);
    else
        DrawTextA(text, UserWindow(x, y), size, widthFactor, angle, pen, origin);
}

// Goes to the window even while a printer is set, as does PlotRect.
void CRoadWnd::PlotPoint(int pen, double x, double y) {
    DrawPoint(pen, UserWindow(x, y));
}

void CRoadWnd::PlotRect(double x1, double y1, double x2, double y2) {
    DrawRect(UserWindow(x1, y1), UserWindow(x2, y2), PS_SOLID);
}
