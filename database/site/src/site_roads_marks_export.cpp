/*
 * Writes each due chainage inside the view as a POINT, a tick LINE and a TEXT. The road's
 * direction there is found first and turned by any skew, and the tick and the text angle follow
 * from it. The choice of chainages and the label text come from the shared mark functions. Pen,
 * sizes and range are read from the road plot settings, which must already hold this road's
 * values.
 */
#include "site_roads_marks_export.h"

#include <cmath>

#include "core/plane_functions.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "site_escape_poll.h"
#include "site_roads_marks.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPointsToDrawing = 0.3527;

// Values for the TEXT groups 72 and 73; placement 0 centres the label on its point both ways.
struct Alignment {
    const char* horizontal;
    const char* vertical;
};

Alignment TextAlignment(int placement) {
    switch (placement) {
        case 0: return {"1", "2"};
        case 2: return {"1", "3"};
        case 3: return {"0", "2"};
        case 4: return {"2", "2"};
        default: return {"1", "1"};
    }
}

double DrawingAngle(const CHGBASE& a, const CHGBASE& b) {
    // The x difference goes first, so the angle runs from the y axis towards x: a step along x
    // alone gives 90 degrees. The tick therefore pairs sine with x and cosine with y.
    return std::atan2(b.x - a.x, b.y - a.y);
}

// The direction out of the chainage, else into it.
double Direction(const tRoadView& road, int i) {
    const CHGBASE& c = road.Record(i);
    if (road.PlainAfter(i) >= 0)
        return DrawingAngle(c, road.Record(road.PlainAfter(i)));
    if (road.PlainBefore(i) >= 0)
        return DrawingAngle(road.Record(road.PlainBefore(i)), c);
    return 0;
}

// Group 0 begins a new entity, so this call must come before the entity's other pairs.
void Entity(tSiteDxfWriter& out, const char* kind, const std::string& layer) {
    out.Pair(0, kind);
    out.Pair(8, layer);
}

}  // namespace

void dbfExportRoadChainages(int& cancel, const tRoadView& road, int number, const std::string& layer,
                            tSiteDxfWriter& out) {
    const RoadPlotSettings& s = dbfRoadPlotSettings();
    const RoadTextStyle& t = s.text;
    const int horStart = dbfRoadHorStartIndex(number);
    if (t.pen == 0)
        return;
    const Alignment alignment = TextAlignment(t.placement);
    RRect view;
    dbfGetViewRect(view);
    for (int i = road.Find(s.range.start, true);
         i >= 0 && dbfInRoadStretch(road.Record(i).chainage, s.range.start, s.range.end); i = road.Next(i, true)) {
        if (dbfPollEscape(cancel) != 0)
            return;
        const CHGBASE& c = road.Record(i);
        // The same multiples as the screen's labels, however fine the interval.
        if (!dbfRoadMarkDue(road, i, t.labelInterval, t) || coreCheckInRect(PNT_2D_record{c.x, c.y}, view) == 0)
            continue;
        double dir = Direction(road, i);
        Entity(out, "POINT", layer);
        out.Pair(62, t.pen);
        out.Position(c.x, c.y);
        out.Pair(30, "0.000");
        const bool skewed = dbfRoadMarkSkewed(c, t);
        if (skewed)
            dir -= c.skew * kPi / 180;
        // For a road running along y, dir is 0 and theta 90 degrees, so the tick lies on the side
        // of smaller x, from tickStart to tickEnd.
        const double theta = dir + kPi / 2;
        // The tick on the screen's side of the road, turned with the drawing.
        Entity(out, "LINE", layer);
        out.Pair(6, "CONTINUOUS");
        out.Pair(62, t.pen);
        out.Position(c.x - t.tickStart * std::sin(theta), c.y - t.tickStart * std::cos(theta));
        out.Pair(30, "0.000");
        out.Position(c.x - t.tickEnd * std::sin(theta), c.y - t.tickEnd * std::cos(theta), 11);
        out.Pair(31, "0.000");
        // Skewed labels follow the tick even when labels are aligned; only unskewed aligned ones
        // follow the road and are kept upright.
        const double angle = t.aligned == 0 || skewed ? theta * 180 / kPi : dbfUprightAngle(dir) * 180 / kPi;
        Entity(out, "TEXT", layer);
        out.Pair(62, t.pen);
        out.Position(c.x, c.y);
        out.Pair(30, "0.000");
        out.PairReal(40, t.textSize * kPointsToDrawing);
        // In DXF text %%d stands for the degree sign.
        out.Pair(1, dbfRoadMarkText(c, horStart, t, "%%d"));
        out.PairReal(50, angle);
        out.Pair(72, alignment.horizontal);
        out.Pair(73, alignment.vertical);
        // Text with an alignment set is placed by this second point, so it repeats the first.
        out.Position(c.x, c.y, 11);
        out.Pair(31, "0.000");
    }
}
