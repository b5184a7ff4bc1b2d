/*
 * Gathers the points of a road line, one pass at a time. At each chainage LineCrossing finds an
 * offset and a height by the screen's or the DXF's rules, and the road turns the offset into a
 * plan point. A pass ends at a missing section point, at the DXF point limit or at the end of the
 * stretch. The returned chainage is where dbfWalkRoadLine starts the next pass, and a return equal
 * to the pass's own start ends the line.
 */
#include "site_roads_lines.h"

#include <cmath>

#include "database/strings/section_points.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kDxfPassPoints = 999;
constexpr double kMiddleOfEdges = 102;

// Where the line crosses chainage i: its offset, and its height in the DXF.
struct Crossing {
    double offset = 0;
    double z = 0;
};

// A relative point number of the section, ±102 standing for the middle
// between ±100 and ±101; false when the section lacks it.
bool RelativePoint(const XSECTION& section, double value, Crossing& at) {
    // With point 100 at offset 4 and point 101 at offset 6, a value of 102 gives offset 5; the
    // heights are averaged the same way.
    if (value == kMiddleOfEdges || value == -kMiddleOfEdges) {
        const int s = value > 0 ? 1 : -1;
        const int p1 = dbfRelativePtno(101 * s, section), p2 = dbfRelativePtno(100 * s, section);
        if (p1 == 0 || p2 == 0)
            return false;
        const SECTMEM &a = section.points[p1 - 1], &b = section.points[p2 - 1];
        at = {(a.offset + b.offset) / 2, (a.elevation + b.elevation) / 2};
        return true;
    }
    const int p = dbfRelativePtno(static_cast<int>(value), section);
    if (p == 0)
        return false;
    at = {section.points[p - 1].offset, section.points[p - 1].elevation};
    return true;
}

bool ScreenCrossing(tRoadView& road, int i, const RoadLineStyle& style, Crossing& at) {
    const CHGBASE& c = road.Record(i);
    double off = style.value;
    if (style.layerMode > 0 && c.skew != 0) {
        const double cosine = std::cos(c.skew * kPi / 180);
        // A skew of 60 degrees turns an offset of 3 into 6. Near 90 degrees the division would
        // blow up, so the offset stays as given.
        if (std::fabs(cosine) > 1e-12)
            off = style.value / cosine;
    }
    if (std::fabs(off) <= 1e-12) {
        at = {};
        return true;
    }
    if (style.identifiers != 0) {
        // Identifiers name a point whatever the skew: the value as given.
        const XSECTION& section = road.Section(i, std::abs(style.layerMode));
        const int id = dbfRelativeIDno(static_cast<int>(style.value), section);
        if (id == 0)
            return false;
        at = {section.points[id - 1].offset, 0};
        return true;
    }
    // The skew stretch applies only to positive layer modes, so off is still the point number
    // here.
    if (style.layerMode < 0)
        return RelativePoint(road.Section(i, -style.layerMode), off, at);
    at = {off, 0};
    return true;
}

bool DxfCrossing(tRoadView& road, int i, const RoadLineStyle& style, Crossing& at) {
    const XSECTION& section = road.Section(i, std::abs(style.layerMode));
    const double v = style.value;
    if (std::fabs(v) <= 1e-12) {
        at = {};
        dbfSectElevation(v, &section, at.z);
        return true;
    }
    if (style.layerMode < 0)
        return RelativePoint(section, v, at);
    const int segment = dbfSectTrav(v, &section);
    // A segment of 0 gives height 0 but still counts as a crossing, so a plain offset does not
    // break the line.
    at = {v, segment != 0 ? dbfInterpElevation(v, segment, &section) : 0};
    return true;
}

bool LineCrossing(tRoadView& road, int i, const RoadLineStyle& style, RoadLineTarget target, Crossing& at) {
    return target == RoadLineTarget::kScreen ? ScreenCrossing(road, i, style, at) : DxfCrossing(road, i, style, at);
}

// Only lines that follow section points can be missing a point.
bool FollowsPoints(const RoadLineStyle& style, RoadLineTarget target) {
    return style.layerMode < 0 || (target == RoadLineTarget::kScreen && style.identifiers != 0);
}

}  // namespace

double dbfGatherRoadLine(tRoadView& road, const RoadLineStyle& style, double a, double e, RoadLineTarget target,
                         std::vector<PNT_3D_record>& points) {
    points.clear();
    const std::size_t most = target == RoadLineTarget::kDxf ? kDxfPassPoints : SIZE_MAX;
    double last = a;
    int i = road.Find(a, false);
    bool ranOut = i < 0;
    Crossing at;
    while (i >= 0 && dbfInRoadStretch(road.Record(i).chainage, a, e)) {
        last = road.Record(i).chainage;
        // With the point present at 0 and 10, missing at 20 and 30 and back at 40, this pass
        // returns 20. The next starts at 20, stays empty and returns 40 through the search below.
        if (!LineCrossing(road, i, style, target, at))
            break;
        const PNT_2D_record p = road.OffsetPoint(i, at.offset);
        points.push_back({p.x, p.y, at.z});
        // The next pass starts at this same chainage and repeats its point, so the pieces join
        // without a gap.
        if (points.size() >= most)
            break;
        i = road.Next(i, false);
        if (i < 0) {
            last = e;
            ranOut = true;
        }
    }
    if (points.empty() && !ranOut && i >= 0 && FollowsPoints(style, target)) {
        // The next pass starts where a section has the point again.
        for (int j = road.Next(i, false); j >= 0; j = road.Next(j, false))
            if (LineCrossing(road, j, style, target, at))
                return road.Record(j).chainage;
        return e;
    }
    // If the stretch ends before the road does, this is its last chainage. The next pass then
    // gathers that single point, returns its own start and so ends the walk.
    return last;
}
