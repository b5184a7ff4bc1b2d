// Where a section line crosses the PI alignment near the current PI: a
// straight exactly, a transition along its spiral a metre apart, an arc
// through its circle. The chainage query projects a picked point; a skew
// section gets its crossing and its angle from the square.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/plan_geometry.h"
#include "horizontal/section_arc.h"
#include "horizontal/transition_points.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/road_state.h"

using namespace plan;

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// Half the line laid square to a straight.
constexpr double kSquareReach = 100.0;
// A point inside an arc's circle is projected out through a point this far
// beyond the circle.
constexpr double kBeyondArc = 5000.0;
constexpr double kTransitionStep = 1.0;

PlanPoint Plan(const PNT_3D_record& p) {
    return {p.y, p.x};
}

PNT_3D_record Record(const PlanPoint& p) {
    return {p.x, p.y, 0.0};
}

// A line along the straight is no section of it: the crossing of two lines
// that nearly coincide lies anywhere along them.
bool Across(const PlanPoint& a1, const PlanPoint& a2, const PlanPoint& b1, const PlanPoint& b2) {
    const double ay = a2.y - a1.y, ax = a2.x - a1.x, by = b2.y - b1.y, bx = b2.x - b1.x;
    return std::fabs(ay * bx - ax * by) > 1e-9 * std::hypot(ay, ax) * std::hypot(by, bx);
}

// The nearest point of the points' polyline: the foot of a point farther off
// than the square line reaches.
ListCrossing NearestOnPoints(const std::vector<ChainedPoint>& points, const PlanPoint& p) {
    ListCrossing nearest;
    double least = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const PlanPoint from{points[i].y, points[i].x};
        const PlanPoint to{points[i + 1].y, points[i + 1].x};
        const double length = Distance(from, to);
        if (!(length > 0.0))
            continue;
        const double along = std::clamp(Along(from, to, p), 0.0, length);
        const PlanPoint at = Polar(from, Bearing(from, to), along);
        const double distance = Distance(at, p);
        if (!nearest.found || distance < least) {
            least = distance;
            nearest.found = true;
            nearest.point = at;
            nearest.chainage = points[i].chainage + along;
        }
    }
    return nearest;
}

// The foot of a point on a transition, its chainage as the points carry it.
// A section line's end may lie beyond either end of the spiral, where the
// road goes on along the tangent there: its foot is taken on that tangent.
// An end farther off than the square line reaches, beside the spiral, has
// its foot where the spiral comes nearest.
ListCrossing TransitionFoot(const HorCurveRec& pi, bool exit, const std::vector<ChainedPoint>& points,
                            const PlanPoint& end) {
    ListCrossing foot = CrossingChainage(points, end, end);
    SpiralEnd first;
    SpiralEnd last;
    if (foot.found || !TransitionEnds(pi, exit, first, last))
        return foot;
    const double before = Along(first.point, Polar(first.point, first.bearing, 1.0), end);
    const double beyond = Along(last.point, Polar(last.point, last.bearing, 1.0), end);
    if (before < 0.0) {
        foot.point = Polar(first.point, first.bearing, before);
        foot.chainage = first.chainage + before;
        foot.found = true;
    } else if (beyond > 0.0) {
        foot.point = Polar(last.point, last.bearing, beyond);
        foot.chainage = last.chainage + beyond;
        foot.found = true;
    } else {
        foot = NearestOnPoints(points, end);
    }
    return foot;
}

int NoIntersection(int report) {
    if (report) {
        ErrorMessage("No intersection occurs within this section of road", roadFrameWindow());
    }
    return 0;
}

}  // namespace

int CHorAlignment::IntersectSectionLine(const PNT_3D_record& a, const PNT_3D_record& b,
                                        const PNT_3D_record& c, PNT_2D_record& crossing, double& chainage,
                                        double& skew, int report) {
    HorizontalState& state = horState();
    skew = 0.0;
    state.piCount = Compute(0);
    if (state.piCount == 0 && report && TellRepeatedPI())
        return 0;
    const int count = state.piCount;
    const int last = count - 1;
    const PlanPoint pointA = Plan(a);
    PlanPoint pointB = Plan(b);
    PlanPoint pointC = Plan(c);
    const bool skewLine = SamePlace(pointA, pointB);
    std::vector<ChainedPoint> points;
    int& current = state.currentPI;

    for (int pass = 0; pass < 2; ++pass) {
        if (current == count)
            --current;
        int i = current - 1;
        if (pass == 1)
            i = current++;
        // The stretch runs from PI i to PI i+1; past the end point there is
        // none to search.
        if (current < 1 || current > last)
            return pass == 0 ? 0 : NoIntersection(report);
        HorCurveRec& first = m_rows[static_cast<std::size_t>(i)];
        HorCurveRec& second = m_rows[static_cast<std::size_t>(i + 1)];
        if (pass == 1 && !skewLine) {
            const double along = Bearing(Own(first), Own(second));
            pointB = Polar(pointA, along + kHalfPi, kSquareReach);
            pointC = Polar(pointA, along + kHalfPi, -kSquareReach);
        }
        for (const int end : {0, last}) {
            HorCurveRec& pi = m_rows[static_cast<std::size_t>(end)];
            pi.bcY = pi.ecY = pi.y;
            pi.bcX = pi.ecX = pi.x;
        }
        for (HorCurveRec* pi : {&first, &second}) {
            if (roadIsZero(pi->trIn))
                pi->btcY = pi->bcY, pi->btcX = pi->bcX;
            if (roadIsZero(pi->trOut))
                pi->etcY = pi->ecY, pi->etcX = pi->ecX;
        }
        PlanPoint found = LinesCrossing(Own(first), Own(second), pointC, pointB);

        // The straight between the two curves.
        if (Across(Own(first), Own(second), pointC, pointB) &&
            SegmentsMeet(pointC, pointB, Etc(first), Btc(second))) {
            chainage = Along(Own(first), Own(second), found) - first.t2 + first.etcChainage;
            if (skewLine) {
                // B's foot, measured along the straight with its sign, so that
                // a section at the start point may lean back past it.
                const double atB = Along(Own(first), Own(second), pointB) - first.t2 + first.etcChainage;
                const double offset = Distance(
                    LinesCrossing(Own(first), Own(second), pointB,
                                  Polar(pointB, Bearing(Own(first), Own(second)) + kHalfPi, kSquareReach)),
                    pointB);
                skew = roadIsZero(offset) ? 0.0 : std::atan((atB - chainage) / offset);
                if (!PointSide(Own(first), Own(second), pointB))
                    skew = -skew;
            }
            crossing = {found.x, found.y};
            return 1;
        }

        // The first transition whose chord the line crosses, searched along
        // its spiral. A picked point is projected onto each transition in
        // turn: just past an arc's end on the outside of the bend the square
        // to the straight meets the arc, while the point lies beside the
        // transition.
        struct Transition {
            int e;
            bool exit;
        };
        const Transition transitions[] = {{i, false}, {i, true}, {i + 1, false}, {i + 1, true}};
        for (const Transition& t : transitions) {
            const HorCurveRec& pi = m_rows[static_cast<std::size_t>(t.e)];
            if (t.e < 1 || t.e >= last || roadIsZero(t.exit ? pi.trOut : pi.trIn))
                continue;
            const bool chordMet =
                SegmentsMeet(pointC, pointB, t.exit ? Ec(pi) : Btc(pi), t.exit ? Etc(pi) : Bc(pi));
            if (!chordMet && skewLine)
                continue;
            points.clear();
            TransitionPoints(pi, t.exit, kTransitionStep, points);
            const ListCrossing on =
                CrossingChainage(points, skewLine ? pointC : pointA, skewLine ? pointB : pointA);
            if (on.found || chordMet)
                found = on.point;
            if (skewLine) {
                // The foot of the line's end on the spiral: C on the first
                // transition tried, B on the others.
                const bool fromC = &t == &transitions[0];
                const PlanPoint& end = fromC ? pointC : pointB;
                const ListCrossing foot = TransitionFoot(pi, t.exit, points, end);
                const double offset = Distance(foot.point, end);
                const double along = fromC ? on.chainage - foot.chainage : foot.chainage - on.chainage;
                skew = roadIsZero(offset) ? kHalfPi : std::atan(along / offset);
                if (on.side == 0)
                    skew = -skew;
            }
            if (on.found) {
                chainage = on.chainage;
                crossing = {found.x, found.y};
                return 1;
            }
            if (skewLine)
                break;
        }

        // The arc nearer to the crossing found so far.
        const double fromEC = Distance(Ec(first), found);
        const double fromBC = Distance(Bc(second), found);
        const int m = fromBC - coreTolerance(fromBC) <= fromEC ? i + 1 : i;
        current = m;
        const HorCurveRec& curve = m_rows[static_cast<std::size_t>(m)];
        PNT_2D_record hit{};
        bool onArc = false;
        if (m >= 1 && m < last && !roadIsZero(curve.radius)) {
            const PlanPoint centre = Centre(curve);
            int met = 0;
            if (!skewLine) {
                PlanPoint far = pointA;
                if (Distance(centre, pointA) < curve.radius - coreTolerance(curve.radius))
                    far = Polar(centre, Bearing(centre, pointA), curve.radius + kBeyondArc);
                met = IntersectSectionWithArc(Record(centre), Record(far), m, hit);
            } else {
                met = IntersectSectionWithArc(Record(pointB), Record(pointC), m, hit);
            }
            onArc = met && SegmentsMeet(centre, {hit.y, hit.x}, Bc(curve), Ec(curve));
        }
        if (!onArc) {
            if (pass == 1)
                return NoIntersection(report);
            if (m == i)
                current = i + 1;
            continue;
        }
        chainage = SectionArcChainage(curve, {hit.y, hit.x});
        skew = SectionArcSkew(curve, {hit.y, hit.x}, pointB, pointC);
        crossing = hit;
        return 1;
    }
    return 0;
}
