/*
 * Turns plan geometry into string vertices: arcs become points, points become heighted vertices,
 * and a surface's breaks are put in between them. Arc points pass through the shared array
 * terrainPlanPoints(), to which stringsArcPoints appends without clearing, so a caller empties it
 * first. The functions taking a StringRouteBuild carry the length, last point and last point
 * reference from call to call and must be called in route order.
 */
#include "string_route_vertices.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "string_vertex_utils.h"
#include "strings_family_file.h"
#include "strings_vertices.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr char kOrdinaryVertex = 's';
constexpr double kTiny = 1e-12;

double Eps(double v) {
    return std::fabs(v) * kTiny + kTiny;
}

PNT_2D_record Along(const PNT_2D_record& from, double direction, double distance) {
    return {from.x + distance * std::sin(direction), from.y + distance * std::cos(direction)};
}

PNT_2D_record PlanOf(const CVertexEle& v) {
    return {v.m_y, v.m_x};
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

bool CSegEle::IsArc() const {
    return std::fabs(centre.x) > kTiny || std::fabs(centre.y) > kTiny;
}

void CSegEle::Reverse() {
    std::swap(start, end);
    if (IsArc())
        clockwise = clockwise != 0 ? 0 : 1;
}

bool stringsSamePoint(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::fabs(a.x - b.x) <= Eps(a.x) && std::fabs(a.y - b.y) <= Eps(a.y);
}

// The radius is taken from the start; the end gives just its bearing. A quarter turn at radius 10
// gives 10 * pi / 2, about 15.71.
double stringsArcLength(const PNT_2D_record& centre, const PNT_2D_record& start, const PNT_2D_record& end,
                        int clockwise) {
    double radius = 0, from = 0, to = 0, unused = 0;
    coreSurvJoin(centre.x, centre.y, start.x, start.y, radius, from);
    coreSurvJoin(centre.x, centre.y, end.x, end.y, unused, to);
    // Bearings grow clockwise.
    return radius * stringsAngleBetween(from, to, clockwise != 0);
}

// Each point is set out from the arc's start by its chord: at arc length s the chord leaves the
// tangent by s / (2 * radius) and is 2 * radius * sin of that angle long. With radius 100 and
// interval 10 the first angle is 0.05 and the first chord about 9.996.
int stringsArcPoints(const CSegEle& arc) {
    const double interval = terrainFamilies().strings.chainage;
    // With a zero interval s would stay 0 and the loop below would never end; nothing is appended
    // then, not even the arc's end.
    if (std::fabs(interval) <= kTiny)
        return 0;
    double radius = 0, bearing = 0;
    coreSurvJoin(arc.centre.x, arc.centre.y, arc.start.x, arc.start.y, radius, bearing);
    if (radius <= kTiny)
        return 0;
    // Equal start and end are read as a whole turn, because their bearings are the same and tell
    // no length.
    const bool full = stringsSamePoint(arc.start, arc.end);
    const double length =
        full ? 2 * std::numbers::pi * radius : stringsArcLength(arc.centre, arc.start, arc.end, arc.clockwise);
    const double turn = arc.clockwise != 0 ? 1 : -1;
    const double tangent = bearing + turn * std::numbers::pi / 2;
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    int added = 0;
    for (int k = 1;; ++k) {
        const double s = k * interval;
        // Stops short of the end so that the end is not doubled: length 30 at interval 10 gives
        // points at 10 and 20, and the end follows after the loop.
        if (s >= length - Eps(length))
            break;
        const double half = s / (2 * radius);
        points.Add(Along(arc.start, tangent + turn * half, 2 * radius * std::fabs(std::sin(half))));
        ++added;
    }
    const PNT_2D_record last = added > 0 ? points[points.GetUpperBound()] : PNT_2D_record{};
    if (!full && !stringsSamePoint(last, arc.end)) {
        points.Add(arc.end);
        ++added;
    }
    return added;
}

CVertexEle* stringsNewVertex(const PNT_2D_record& at, double chainage) {
    auto* vertex = new CVertexEle;
    vertex->m_y = at.x;
    vertex->m_x = at.y;
    vertex->m_chainage = chainage;
    vertex->m_code = kOrdinaryVertex;
    stringsVertexHeight(*vertex);
    return vertex;
}

// A square (0,0), (10,0), (10,10), (0,10) at chainages 0, 10, 20, 30 gets its first vertex moved
// to (5,0), still at 0; the others drop by 5 to 5, 15 and 25, and the old corner (0,0) returns as
// a new last vertex at 40 - 5 = 35. With fewer than two vertices nothing moves, but the file is
// still marked closed.
void stringsCloseList(UI_LIST& vertices, FILE* file) {
    auto* first = static_cast<CVertexEle*>(vertices.First());
    CVertexEle* second = first != nullptr ? first->Next(true) : nullptr;
    if (second != nullptr) {
        const PNT_2D_record f = PlanOf(*first);
        const PNT_2D_record g = PlanOf(*second);
        const double half = Distance(f, g) / 2;
        auto* last = static_cast<CVertexEle*>(vertices.Last());
        // Taken before the loop below lowers the last vertex's chainage.
        const double closing = last->m_chainage + Distance(PlanOf(*last), f);
        for (CVertexEle* v = second; v != nullptr; v = v->Next(true))
            v->m_chainage -= half;
        first->m_y = (f.x + g.x) / 2;
        first->m_x = (f.y + g.y) / 2;
        stringsVertexHeight(*first);
        CVertexEle* end = stringsNewVertex(f, closing - half);
        end->m_pointRef = 0;
        vertices.Add(nullptr, end);
    }
    dbfSetStringClosed(file, true);
}

namespace {

// The ground profile's breaks strictly inside P-Q made vertices, put in
// front of before (null: at the end) in profile order.
void DrapeSegment(const CVertexEle& p, const CVertexEle& q, CVertexEle* before, UI_LIST& vertices,
                  std::uint16_t surface, double constant, const std::function<void()>& unextracted) {
    const StringSettings& s = terrainFamilies().strings;
    // The database's points are across (their y) first.
    PNT_3D_record from{p.m_x, p.m_y, 0};
    PNT_3D_record to{q.m_x, q.m_y, 0};
    double length = 0, bearing = 0;
    coreSurvJoin(p.m_y, p.m_x, q.m_y, q.m_x, length, bearing);
    LongSection profile;
    dbfLongExtract(from, to, surface, length + s.bankSearch, &profile);
    if (profile.Count() == 0)
        unextracted();
    for (LSECTION* at = profile.First(); at != nullptr; at = static_cast<LSECTION*>(at->Next())) {
        // Breaks on the ends would double p and q; the upper limit is needed as well because a
        // longer reach than the segment was asked for.
        if (at->chainage <= kTiny || at->chainage >= length - Eps(length))
            continue;
        auto* vertex = new CVertexEle;
        const PNT_2D_record plan = Along(PlanOf(p), bearing, at->chainage);
        vertex->m_y = plan.x;
        vertex->m_x = plan.y;
        vertex->m_z = at->elevation + constant;
        vertex->m_chainage = p.m_chainage + at->chainage;
        vertex->m_code = kOrdinaryVertex;
        vertices.Add(before, vertex);
    }
}

}  // namespace

void stringsDrapeVertices(UI_LIST& vertices, std::uint16_t surface, double constant, bool closed,
                          const std::function<void()>& unextracted) {
    auto* first = static_cast<CVertexEle*>(vertices.First());
    while (first != nullptr && first->m_active == 0)
        first = first->Next(false);
    CVertexEle* p = first;
    while (p != nullptr) {
        // Fetched before draping, since new vertices go in between p and q; stepping to q
        // afterwards keeps them from being draped again.
        CVertexEle* q = p->Next(false);
        if (q == nullptr)
            break;
        DrapeSegment(*p, *q, q, vertices, surface, constant, unextracted);
        p = q;
    }
    // A ring's edge from its last vertex back to its first; its vertices
    // run on after the last.
    if (closed && p != nullptr && p != first)
        DrapeSegment(*p, *first, nullptr, vertices, surface, constant, unextracted);
}

// A zero reference breaks the chain of lines: neither the line to this vertex nor the one from it
// to the next is added. Without an open family file the surface is 0.
void stringsAddVertex(StringRouteBuild& build, CVertexEle* vertex, UI_LIST& vertices) {
    stringsVertexHeight(*vertex);
    FILE* file = stringsFamilyFile();
    const std::uint16_t surface = file != nullptr ? dbfStringGetSurface(file) : 0;
    const unsigned ref = static_cast<unsigned>(vertex->InsertEditDTM(surface));
    vertices.Add(nullptr, vertex);
    if (build.lastRef != 0 && ref != 0)
        dbfAddLine(build.lastRef, ref, 0, 0);
    build.lastRef = ref;
}

void stringsAddLineVertex(StringRouteBuild& build, const PNT_2D_record& point, UI_LIST& vertices) {
    build.length = build.hasPrevious ? build.length + Distance(build.previous, point) : 0;
    build.chainage = stringsDownToMillimetre(build.length);
    stringsAddVertex(build, stringsNewVertex(point, build.chainage), vertices);
    build.previous = point;
    build.hasPrevious = true;
}

// The arc's start is not made a vertex here, so it has to be added before when the route needs it.
// The length grows by the chords between the points, a little less than along the curve.
void stringsAddArcVertices(StringRouteBuild& build, const CSegEle& arc, UI_LIST& vertices) {
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    points.RemoveAll();
    stringsArcPoints(arc);
    // The chainage runs on from the last vertex made, which is not the arc's
    // start after an arc that added nothing or a full circle.
    PNT_2D_record previous = build.hasPrevious ? build.previous : arc.start;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        build.length += Distance(previous, points[i]);
        build.chainage = stringsDownToMillimetre(build.length);
        stringsAddVertex(build, stringsNewVertex(points[i], build.chainage), vertices);
        previous = points[i];
    }
    if (points.GetSize() > 0) {
        build.previous = previous;
        build.hasPrevious = true;
    }
}
