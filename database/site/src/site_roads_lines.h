#pragma once
// A longitudinal road line: the points that follow an offset, a relative
// point or a point identifier of the cross sections from chainage to
// chainage. The line breaks where a section lacks the wanted point and starts
// again at the next section that has it; each unbroken piece is one pass.

#include <vector>

#include "core/geometry_records.h"
#include "database/site/site_road_settings.h"
#include "site_escape_poll.h"
#include "site_roads_view.h"

// On the screen a plain offset is stretched along skewed sections and
// identifiers are followed; the DXF takes every point's height from its
// section and holds at most 999 points a pass.
enum class RoadLineTarget { kScreen, kDxf };

// Hands each pass of the line over the range to draw (at least two points,
// z the height in the DXF), which returns non-zero on Escape; Escape is also
// polled before each pass.
template <class Draw>
void dbfWalkRoadLine(tRoadView& road, const RoadLineStyle& style, const RoadRange& range, RoadLineTarget target,
                     int& cancel, Draw&& draw);

// One pass from chainage a, up to e at most; returns where the next pass
// starts (a itself when the line has no more).
double dbfGatherRoadLine(tRoadView& road, const RoadLineStyle& style, double a, double e, RoadLineTarget target,
                         std::vector<PNT_3D_record>& points);

template <class Draw>
void dbfWalkRoadLine(tRoadView& road, const RoadLineStyle& style, const RoadRange& range, RoadLineTarget target,
                     int& cancel, Draw&& draw) {
    if (style.on == 0 || style.pen == 0)
        return;
    std::vector<PNT_3D_record> points;
    double a = range.start;
    const double e = range.end;
    while (a < e - (e < 0 ? -e : e) * 1e-12 - 1e-12 && dbfPollEscape(cancel) == 0) {
        const double b = dbfGatherRoadLine(road, style, a, e, target, points);
        if (points.size() > 1 && draw(points) != 0)
            cancel = 1;
        if (b == a)
            break;
        a = b;
    }
}
