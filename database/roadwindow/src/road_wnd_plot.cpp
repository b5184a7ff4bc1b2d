// Drawing in world units: to the screen through the view mapping, or to the
// printer while printing.
#include <algorithm>

#include "core/geometry_windows.h"
#include "database/roadwindow/road_wnd.h"
#include "road_arc.h"
#include "road_pen_colour.h"

namespace {

bool Nothing(const LINE_2D_record& line) {
    return line.start.x == 0.0 && line.start.y == 0.0 && line.end.x == 0.0 && line.end.y == 0.0;
}

}  // namespace

void CRoadWnd::PlotLine(int pen, int width, double x1, double y1, double x2, double y2, int style) {
    const LINE_2D_record window{
        {std::min(m_window.left, m_window.right), std::min(m_window.bottom, m_window.top)},
        {std::max(m_window.left, m_window.right), std::max(m_window.bottom, m_window.top)}};
    const LINE_2D_record line{{x1, y1}, {x2, y2}};
    LINE_2D_record inside{};
    LINE_2D_record unused{};
    tg_clipwindow(&window, &line, 0, &inside, &unused);
    if (Nothing(inside))
        return;
    if (m_printer != nullptr) {
        PrintLine(pen, 2, UserPrinter(inside.start.x, inside.start.y), UserPrinter(inside.end.x, inside.end.y),
                  m_printer);
        return;
    }
    DrawLine(pen, width, UserWindow(inside.start.x, inside.start.y), UserWindow(inside.end.x, inside.end.y),
             style);
}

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
    m_printer->RestoreDC(saved);
}

void CRoadWnd::PlotText(const char* text, double x, double y, double size, double widthFactor, double angle,
                        int pen, int origin) {
    if (m_printer != nullptr)
        PrintText(text, UserPrinter(x, y), size, widthFactor, angle, pen, origin);
    else
        DrawTextA(text, UserWindow(x, y), size, widthFactor, angle, pen, origin);
}

void CRoadWnd::PlotPoint(int pen, double x, double y) {
    DrawPoint(pen, UserWindow(x, y));
}

void CRoadWnd::PlotRect(double x1, double y1, double x2, double y2) {
    DrawRect(UserWindow(x1, y1), UserWindow(x2, y2), PS_SOLID);
}
