// The coordination of both edges: each edge's key points and the points
// between them an interval apart, listed with chainage, direction and level
// and, when asked, stored in the point database joined by feature lines.

#include <cmath>
#include <string>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "horizontal/line_format.h"
#include "horizontal/plan_geometry.h"
#include "intersections/arc_runs.h"
#include "intersections/edge_fit_message.h"
#include "intersections/edge_parts.h"
#include "intersections/intersection_module.h"
#include "intersections/intersection_report.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

const PlanPoint kStraight{};

bool Escaped() {
    return intersectionValues().escape != 0;
}

// The point added to the point database on the coordination surface; its
// reference, 0 when it was not added.
unsigned AddPoint(const std::string& name, double y, double x, double z) {
    char text[sizeof SURVCOORD{}.name] = {};
    name.copy(text, sizeof text - 1);
    SURVCOORD point{};
    dbfPackStruct(text, y, x, z, static_cast<unsigned short>(intersectionValues().pointSurface), point);
    return dbfLookup(kLookupAdd, text, point);
}

// c short of b by more than b's margin.
bool Below(double c, double b) {
    return b - c > coreTolerance(b);
}

}  // namespace

void CRoadIntersection::StoreLayoutPoints() {
    const LAYOUTPOINT& i = layout[kIntersectionPoint];
    const unsigned intersection = AddPoint(i.name, i.y, i.x, i.height);
    if (intersection == 0)
        return;
    for (const int index : {kMainRoadLeft, kMainRoadRight, kIntersectingRoad}) {
        const LAYOUTPOINT& p = layout[static_cast<std::size_t>(index)];
        if (const unsigned added = AddPoint(p.name, p.y, p.x, p.height))
            dbfAddLine(added, intersection, 0, 0);
    }
}

void CRoadIntersection::CoordinateEdge(const char* name, const char* letter, const EDGEGEOMETRY& e) {
    // The points of an edge that could not be fitted would lie nowhere near it.
    if (e.fit != EdgeFit::kFitted) {
        ErrorMessage(EdgeNotFittedMessage(name, e.fit).c_str(), intersectionOwner());
        return;
    }
    IntersectionValues& v = intersectionValues();
    const char side = name[0];
    const char part = letter[0];
    auto key = [side](const char* point) { return std::string(1, side) + "-" + point; };
    // A point's poll comes faster than the messages need running.
    const CPacedMessagePolls paced;
    dbfDispStatus("Coordinating Side (Esc to cancel)", 4);
    IntersectionReportTitle(std::string(name) + " Side Coordinates");
    IntersectionReportLine(
        LineFormatOf("  Name           %c           %c          Z        Chg     dChg      Dirn      dZ",
                     v.axes.first, v.axes.second));
    const EDGEPROFILE& z = e.profile;
    v.previousStoredPoint = 0;
    v.runningChainage = v.previousChainage = e.chgBeg;
    v.previousLevel = EdgeLevel(e.chgBeg, z);
    ListCoordinatePoint(key("Beg").c_str(), e.Beg, v.previousLevel, e.chgBeg, 0.0);
    v.runningChainage += v.interval;
    // Each part goes on unless Escape ended the one before.
    auto walk = [&](const PlanPoint& from, double a, const char* end, const PlanPoint& to, double b,
                    const PlanPoint& about) {
        if (!Escaped())
            CoordinatePart(part, from, a, key(end).c_str(), to, b, about, z);
    };
    if (HasLeadIn(e)) {
        walk(e.Beg, e.chgBeg, "BCIn", e.BCIn, e.chgBCIn, kStraight);
        walk(e.BCIn, e.chgBCIn, "BCC", e.BCC, e.chgBCC, e.CCIn);
    } else {
        walk(e.Beg, e.chgBeg, "BCC", e.BCC, e.chgBCC, kStraight);
    }
    walk(e.BCC, e.chgBCC, "ECC", e.ECC, e.chgECC, e.CC);
    if (HasLeadOut(e)) {
        walk(e.ECC, e.chgECC, "BCOut", e.ECOut, e.chgECOut, e.CCOut);
        walk(e.ECOut, e.chgECOut, "End", e.End, e.chgEnd, centre);
    } else {
        walk(e.ECC, e.chgECC, "End", e.End, e.chgEnd, centre);
    }
    if (!Escaped() && v.includeLayoutPoints != 0) {
        // The centres stand alone, at no height.
        auto centrePoint = [&](const char* point, const PlanPoint& at) {
            AddPoint(key(point) + v.suffix, at.y, at.x, 0.0);
        };
        if (HasLeadIn(e) && e.leadInType == kPortionCurve)
            centrePoint("CCIn", e.CCIn);
        centrePoint("CC", e.CC);
        if (HasLeadOut(e) && e.leadOutType == kPortionCurve)
            centrePoint("CCOut", e.CCOut);
    }
    IntersectionReportNewLine();
    dbfDispStatus(nullptr, 5);
}

void CRoadIntersection::CoordinatePart(char letter, const PlanPoint& start, double a, const char* endName,
                                       const PlanPoint& end, double b, const PlanPoint& about,
                                       const EDGEPROFILE& profile) {
    IntersectionValues& v = intersectionValues();
    const std::string between = std::string(1, letter) + "i";
    double& c = v.runningChainage;
    // A point an interval on from the last key point may fall on this
    // part's start, which was listed already.
    if (!Below(a, c))
        c += v.interval;
    auto listBetween = [&](const PlanPoint& at, double direction) {
        ListCoordinatePoint(between.c_str(), at, EdgeLevel(c, profile), c, direction);
        c += v.interval;
        return dbfCheckEscape(v.escape, 1) == 0;
    };
    double direction = plan::Bearing(start, end);
    if (StraightPart(about)) {
        while (Below(c, b))
            if (!listBetween(plan::Polar(start, direction, c - a), direction))
                return;
    } else {
        // The arc's points run after run; the last of all is the end, which
        // is listed under its own name below.
        ArcRuns arc(start, end, about, v.interval, c - a);
        int index = 0;
        bool listedOne = false;
        bool going = true;
        PlanPoint before = start;
        for (int count = ArcPoints(arc); going && count > 0; count = ArcPoints(arc)) {
            const int inside = arc.Walked() ? count - 1 : count;
            for (int i = 0; going && i < inside; ++i) {
                going = c < b;
                if (!going)
                    break;
                // The first two points take their direction from the part's
                // start, later ones from the point before.
                const PlanPoint at = points[static_cast<std::size_t>(i)];
                if (!listBetween(at, plan::Bearing(index++ < 2 ? start : before, at)))
                    return;
                before = at;
                listedOne = true;
            }
        }
        // With no point between, the end's direction is the arc's own there.
        direction = listedOne ? plan::Bearing(before, end) : arc.EndTangent();
    }
    ListCoordinatePoint(endName, end, EdgeLevel(b, profile), b, direction);
}

void CRoadIntersection::ListCoordinatePoint(const char* name, const PlanPoint& point, double level,
                                            double chainage, double direction) {
    IntersectionValues& v = intersectionValues();
    const std::string listed = std::string(name) + v.suffix;
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    coreSurvBreak(direction, degrees, minutes, seconds);
    IntersectionReportLine(
        LineFormatOf("  %-16s %10.3lf  %10.3lf  %9.3lf  %7.3lf  %7.3lf  %3d%c%2d%c%2d  %6.3lf",
                     listed.c_str(), point.y, point.x, level, chainage, chainage - v.previousChainage,
                     degrees, v.dmsSeparator, minutes, v.dmsSeparator, seconds, level - v.previousLevel));
    v.previousChainage = chainage;
    v.previousLevel = level;
    if (v.writePoints == 0)
        return;
    if (const unsigned added = AddPoint(listed, point.y, point.x, level)) {
        if (v.previousStoredPoint != 0)
            dbfAddLine(added, v.previousStoredPoint, 1, 0);
        v.previousStoredPoint = added;
    }
}
