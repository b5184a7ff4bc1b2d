// The horizontal elements in plan: a chainage's point on them and their
// lines and arcs on the CAD window.

#include "horizontal/element_plan.h"

#include <cctype>
#include <cmath>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "horizontal/road_elements.h"
#include "horizontal/spiral_points.h"

namespace {

constexpr double kHalfPi = 1.570796327;
constexpr double kPi = 3.141592654;
constexpr short kSolid = 1;
// Transitions are laid out a metre of chainage apart.
constexpr double kTransitionStep = 1.0;

// Types compare without regard to case. The cast is needed because tolower is undefined for
// negative char values.
char Kind(const HorElement& e) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(e.type)));
}

PlanPoint Start(const HorElement& e) {
    return {e.y, e.x};
}

PlanPoint Polar(const PlanPoint& from, double bearing, double distance) {
    PlanPoint to;
    coreSurvPolar(from.y, from.x, bearing, distance, to.y, to.x);
    return to;
}

// A curve's centre lies square to its start bearing on the side it turns to.
PlanPoint Centre(const HorElement& e) {
    return Polar(Start(e), e.bearing + (e.radius < 0.0 ? -kHalfPi : kHalfPi), std::fabs(e.radius));
}

void Line(CCadWindow& cad, const PlanPoint& a, const PlanPoint& b, long pen) {
    // Y runs across the window, X up it.
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, pen, kSolid, 0.0f, nullptr);
}

// Relies on points one metre apart, so the whole metres along the transition index the point
// before the chainage. From a start at 100, chainage 112.4 gives point 12, then 0.4 along the
// bearing towards point 13. The chainage must not lie before the start, as a negative distance
// cannot become an index; roadElementPlanPoint rules that out first.
bool TransitionPoint(const HorElement& e, const HorElement& next, double chainage, PlanPoint& at) {
    const std::vector<ChainedPoint> points = roadTransitionPoints(e, next);
    const double along = chainage - e.startChainage;
    const std::size_t from = static_cast<std::size_t>(std::floor(along));
    if (from >= points.size())
        return false;
    std::size_t to = from + 1;
    // Passes over points still short of the chainage by more than the tolerance, so the bearing is
    // taken to a point level with it or beyond.
    while (to < points.size() && points[to].chainage < chainage - coreTolerance(chainage))
        ++to;
    const PlanPoint former{points[from].y, points[from].x};
    if (to >= points.size()) {
        // The transition's end itself has no point after it.
        if (from + 1 != points.size() || std::fabs(points[from].chainage - chainage) > 1e-6)
            return false;
        at = former;
        return true;
    }
    const double bearing = coreSurvDirection(former.y, former.x, points[to].y, points[to].x);
    at = Polar(former, bearing, along - std::floor(along));
    return true;
}

}  // namespace

std::vector<ChainedPoint> roadTransitionPoints(const HorElement& e, const HorElement& next) {
    const SpiralEnd start{Kind(e), e.startChainage, Start(e), e.radius, e.bearing};
    const SpiralEnd end{Kind(next), next.startChainage, Start(next), next.radius, next.bearing};
    std::vector<ChainedPoint> points;
    SpiralPoints(start, end, points, kTransitionStep);
    return points;
}

// The walk stops at the first element whose successor starts at or after the chainage. With starts
// at 0, 50 and 120, chainage 50 falls to the first element and 50.001 to the second. The last
// element only marks where the one before it ends.
bool roadElementPlanPoint(const UI_LIST& elements, double chainage, PlanPoint& at) {
    const HorElement* e = static_cast<const HorElement*>(elements.First());
    for (; e && e->Next(); e = static_cast<const HorElement*>(e->Next()))
        if (static_cast<const HorElement*>(e->Next())->startChainage >= chainage)
            break;
    // Covers an empty list, a chainage past the last start and one before the first.
    if (!e || !e->Next() || e->startChainage > chainage)
        return false;
    const HorElement& next = *static_cast<const HorElement*>(e->Next());
    const double along = chainage - e->startChainage;
    switch (Kind(*e)) {
        case 's':
            at = Polar(Start(*e), e->bearing, along);
            return true;
        case 'c': {
            // The radius divides the distance below, so an arc without one has no point.
            if (std::fabs(e->radius) < 1e-12)
                return false;
            const PlanPoint centre = Centre(*e);
            // The bearing from the centre back to the start is the one towards the centre plus a
            // half turn. Dividing by the signed radius then swings it clockwise for a right curve
            // and anticlockwise for a left one: 50 along a radius of -100 turns it by -0.5
            // radians.
            const double toStart = e->bearing + (e->radius < 0.0 ? -kHalfPi : kHalfPi) + kPi;
            at = Polar(centre, toStart + along / e->radius, std::fabs(e->radius));
            return true;
        }
        case 't':
            return TransitionPoint(*e, next, chainage, at);
        default:
            return false;
    }
}

void roadDrawElementInPlan(CCadWindow& cad, const HorElement& e, const HorElement& next, long pen) {
    switch (Kind(e)) {
        case 's':
            Line(cad, Start(e), Start(next), pen);
            return;
        case 'c': {
            const PlanPoint centre = Centre(e);
            const double toStart = coreSurvDirection(centre.y, centre.x, e.y, e.x);
            const double toEnd = coreSurvDirection(centre.y, centre.x, next.y, next.x);
            const double turn = toStart - toEnd;
            // Bearings grow clockwise; past a half turn the difference came the
            // other way round through north.
            short flag = turn < 0.0 ? 1 : 0;
            // Starting at 350 degrees and ending at 10, the difference is +340 and the flag first
            // 0. Being over 180 it flips to 1, the same as for a plain clockwise arc from 10 to 30
            // degrees.
            if (std::fabs(turn) > kPi)
                flag = flag ? 0 : 1;
            cad.gsDisplayArc(e.y, e.x, centre.y, centre.x, next.y, next.x, flag, pen, kSolid, 0.0f, nullptr);
            return;
        }
        case 't': {
            const std::vector<ChainedPoint> points = roadTransitionPoints(e, next);
            // Each line needs a point before it, so a transition with fewer than two points draws
            // nothing.
            for (std::size_t i = 1; i < points.size(); ++i)
                Line(cad, {points[i - 1].y, points[i - 1].x}, {points[i].y, points[i].x}, pen);
            return;
        }
        default:
            return;
    }
}

void roadDrawElementsInPlan(CCadWindow& cad, const UI_LIST& elements, long pen) {
    if (elements.Count() == 0)
        return;
    dbfDispStatus("Plotting roads (Esc to cancel)", 1);
    int cancelled = 0;
    // The last element has no successor to be drawn to, so the loop ends before it.
    for (auto* e = static_cast<const HorElement*>(elements.First()); e && e->Next();
         e = static_cast<const HorElement*>(e->Next())) {
        roadDrawElementInPlan(cad, *e, *static_cast<const HorElement*>(e->Next()), pen);
        if (dbfCheckEscape(cancelled, 1))
            break;
    }
    // Both a finished and an escaped drawing come through here, so the status call made before the
    // loop is matched either way.
    dbfDispStatus(nullptr, 2);
}
