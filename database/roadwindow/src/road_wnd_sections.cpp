// Cross sections and long sections on the road window: their points joined
// in order, levels lowered by the shift, ticks at the points' own levels.
#include <algorithm>
#include <optional>
#include <vector>

#include "database/road/long_section.h"
#include "database/roadwindow/road_wnd.h"
#include "database/strings/xsection.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr int kTickHalf = 5;

// On the screen even while printing.
void Tick(CRoadWnd& road, int pen, const PNT_2D_record& point) {
    const CPoint p = road.UserWindow(point.x, point.y);
    road.DrawLine(pen, 1, CPoint(p.x, p.y + kTickHalf), CPoint(p.x, p.y - kTickHalf), PS_SOLID);
}

// The client area's device made once for a whole plot: made for each of a
// section's lines, it cost more than their drawing.
class tOnePlotDevice {
public:
    explicit tOnePlotDevice(CRoadWnd& road) : m_road(road) {
        if (road.DrawingDevice() == nullptr)
            road.SetDrawingDevice(&m_client.emplace(&road));
    }
    ~tOnePlotDevice() {
        if (m_client)
            m_road.SetDrawingDevice(nullptr);
    }
    tOnePlotDevice(const tOnePlotDevice&) = delete;
    tOnePlotDevice& operator=(const tOnePlotDevice&) = delete;

private:
    CRoadWnd& m_road;
    std::optional<CClientDC> m_client;
};

void PlotPoints(CRoadWnd& road, int pen, const std::vector<PNT_2D_record>& points, double shift, int ticks,
                int bold, bool tickALonePoint) {
    const tOnePlotDevice device(road);
    if (points.size() == 1) {
        if (tickALonePoint)
            Tick(road, pen, points[0]);
        road.PlotPoint(pen, points[0].x, points[0].y - shift);
        return;
    }
    road.PlotPolyline(pen, bold != 0 ? 2 : 1, points, shift, PS_SOLID);
    if (ticks == 0)
        return;
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        Tick(road, pen, points[i]);
}

}  // namespace

void CRoadWnd::PlotSection(int pen, const XSECTION& section, double shift, int ticks, int bold) {
    if (m_active == 0)
        return;
    // The count comes from a section file: never past the points held.
    const int count = std::clamp<int>(section.count, 0, kSectionCapacity);
    std::vector<PNT_2D_record> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push_back(PNT_2D_record{section.points[i].offset, section.points[i].elevation});
    PlotPoints(*this, pen, points, shift, ticks, bold, true);
}

void CRoadWnd::PlotLongSection(int pen, const LongSection* section, double shift, int ticks, int bold) {
    if (m_active == 0 || section == nullptr)
        return;
    std::vector<PNT_2D_record> points;
    for (const UI_ELEMENT* e = section->First(); e != nullptr; e = e->Next()) {
        const auto* point = static_cast<const LSECTION*>(e);
        points.push_back(PNT_2D_record{point->chainage, point->elevation});
    }
    PlotPoints(*this, pen, points, shift, ticks, bold, false);
}
