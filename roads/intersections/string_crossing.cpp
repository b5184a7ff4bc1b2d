// Where a side road shoulder meets the main road's tie string, and both cut
// there: the shoulder's end segment at the join, taken 50 in from its ends
// (or out past them when it is short), is the probe met with the tie
// string's segments in turn.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "intersections/str_intersection_sheet.h"
#include "intersections/string_lists.h"

namespace {

constexpr double kProbeInset = 50.0;
// The side part ends with the first vertex this far along the shoulder.
constexpr double kSidePartLength = 200.0;

// The shoulder's vertex at the join: its last for an end join, else its first.
CVertexEle* JoinEnd(const UI_LIST& shoulder, int direction) {
    return direction <= 0 ? intersectionLast(shoulder) : intersectionFirst(shoulder);
}

double Distance(const CVertexEle& a, double y, double x) {
    return std::hypot(a.m_y - y, a.m_x - x);
}

// How far the point (on the line of the shoulder's end segment) lies out
// beyond the end g, away from its neighbour h; less than 0 inside the
// segment.
double OutwardDistance(const CVertexEle& g, const CVertexEle* h, double y, double x) {
    const double length = h != nullptr ? std::hypot(g.m_y - h->m_y, g.m_x - h->m_x) : 0.0;
    if (length <= coreTolerance(0.0))
        return Distance(g, y, x);
    return ((y - g.m_y) * (g.m_y - h->m_y) + (x - g.m_x) * (g.m_x - h->m_x)) / length;
}

bool AtOrBeyond(double chainage, double crossing, bool up) {
    const double tolerance = coreTolerance(crossing);
    return up ? chainage >= crossing - tolerance : chainage <= crossing + tolerance;
}

}  // namespace

CStrIntersectRightPage::Crossing CStrIntersectRightPage::FindCrossing(UI_LIST& tieString,
                                                                      UI_LIST& sideShoulder, int direction) {
    Crossing crossing;
    const CVertexEle* g = JoinEnd(sideShoulder, direction);
    const CVertexEle* h = g != nullptr ? intersectionStep(g, direction > 0) : nullptr;
    crossing.start = intersectionFirst(tieString);
    if (h == nullptr || crossing.start == nullptr)
        return crossing;
    const double psi = coreSurvDirection(h->m_y, h->m_x, g->m_y, g->m_x);
    double ay = 0, ax = 0, by = 0, bx = 0;
    coreSurvPolar(h->m_y, h->m_x, psi, kProbeInset, ay, ax);
    coreSurvPolar(g->m_y, g->m_x, psi, -kProbeInset, by, bx);
    PNT_2D_record point{crossing.start->m_y, crossing.start->m_x};
    for (CVertexEle* e = crossing.start; e != nullptr; e = e->Next(false)) {
        crossing.start = e;
        const CVertexEle* n = e->Next(false);
        if (n == nullptr)
            break;
        int onProbe = 0, onSegment = 0;
        point = coreIntersectionLines(ay, ax, by, bx, e->m_y, e->m_x, n->m_y, n->m_x, onProbe, onSegment);
        if (onProbe != 0 && onSegment != 0)
            break;
    }
    crossing.chainage = crossing.start->m_chainage + Distance(*crossing.start, point.x, point.y);
    return crossing;
}

void CStrIntersectRightPage::SplitAtCrossing(UI_LIST& mainPart, UI_LIST& sidePart, UI_LIST& tieString,
                                             UI_LIST& sideShoulder, int direction, int sideFlag, int which) {
    const Crossing crossing = FindCrossing(tieString, sideShoulder, direction);
    if (sideFlag != 0)
        which = which != 0 ? 0 : 1;
    const CVertexEle* e = crossing.start;
    const CVertexEle* n = e != nullptr ? e->Next(false) : nullptr;
    if (n == nullptr)
        return;
    const double x = crossing.chainage;
    double cy = 0, cx = 0;
    coreSurvPolar(e->m_y, e->m_x, coreSurvDirection(e->m_y, e->m_x, n->m_y, n->m_x),
                  std::fabs(e->m_chainage - x), cy, cx);
    auto* at = new CVertexEle(*e);
    at->m_y = cy;
    at->m_x = cx;
    at->m_chainage = 0.0;
    mainPart.Add(at);
    const bool up = which == 0;
    bool reached = false;
    for (const CVertexEle* v = e; v != nullptr; v = intersectionStep(v, up)) {
        reached = reached || AtOrBeyond(v->m_chainage, x, up);
        if (!reached)
            continue;
        auto* copy = new CVertexEle(*v);
        copy->m_chainage = std::fabs(v->m_chainage - x);
        mainPart.Add(copy);
    }
    // The shoulder's end is moved onto the crossing, its chainage carried
    // along with it: out past the end when the shoulder stops short of the
    // tie string, back along the shoulder when it begins inside the main
    // road.
    CVertexEle* g = JoinEnd(sideShoulder, direction);
    if (g == nullptr)
        return;
    g->m_chainage -= direction * OutwardDistance(*g, intersectionStep(g, direction > 0), cy, cx);
    g->m_y = cy;
    g->m_x = cx;
    const double from = g->m_chainage;
    for (const CVertexEle* v = g; v != nullptr; v = intersectionStep(v, direction > 0)) {
        auto* copy = new CVertexEle(*v);
        copy->m_chainage = std::fabs(v->m_chainage - from);
        sidePart.Add(copy);
        if (copy->m_chainage > kSidePartLength + coreTolerance(kSidePartLength))
            break;
    }
}
