// Where a section line crosses the PI alignment near the current PI: a
// straight exactly, a transition along its spiral a metre apart, an arc
// through its circle. The chainage query projects a picked point; a skew
// section gets its crossing and its angle from the square.

#include <cmath>
#include <vector>

#include "core/geometry_intersections.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/transition_points.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/road_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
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

bool SamePlace(const PlanPoint& p, const PlanPoint& q) {
    return roadIsZero(p.y - q.y, q.y) && roadIsZero(p.x - q.x, q.x);
}

double Distance(const PlanPoint& p, const PlanPoint& q) {
    return std::hypot(q.y - p.y, q.x - p.x);
}

double Bearing(const PlanPoint& from, const PlanPoint& to) {
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

PlanPoint Polar(const PlanPoint& from, double bearing, double distance) {
    PlanPoint to;
    coreSurvPolar(from.y, from.x, bearing, distance, to.y, to.x);
    return to;
}

// The crossing of the infinite lines through a1-a2 and b1-b2.
PlanPoint LinesCrossing(const PlanPoint& a1, const PlanPoint& a2, const PlanPoint& b1, const PlanPoint& b2) {
    PlanPoint at;
    coreLineIntersect(a1.y, a1.x, a2.y, a2.x, b1.y, b1.x, b2.y, b2.x, at.y, at.x);
    return at;
}

bool SegmentsMeet(const PlanPoint& a1, const PlanPoint& a2, const PlanPoint& b1, const PlanPoint& b2) {
    double y = 0.0;
    double x = 0.0;
    return coreIntOnLines(a1.y, a1.x, a2.y, a2.x, b1.y, b1.x, b2.y, b2.x, y, x) != 0;
}

// How far the foot of the point lies along the line from a towards b,
// negative behind a.
double Along(const PlanPoint& a, const PlanPoint& b, const PlanPoint& point) {
    const double length = Distance(a, b);
    return ((b.y - a.y) * (point.y - a.y) + (b.x - a.x) * (point.x - a.x)) / length;
}

PlanPoint Own(const HorCurveRec& pi) {
    return {pi.y, pi.x};
}
PlanPoint Btc(const HorCurveRec& pi) {
    return {pi.btcY, pi.btcX};
}
PlanPoint Bc(const HorCurveRec& pi) {
    return {pi.bcY, pi.bcX};
}
PlanPoint Ec(const HorCurveRec& pi) {
    return {pi.ecY, pi.ecX};
}
PlanPoint Etc(const HorCurveRec& pi) {
    return {pi.etcY, pi.etcX};
}
PlanPoint Centre(const HorCurveRec& pi) {
    return {pi.centreY, pi.centreX};
}

// The running chainage of a point on the arc: the angle at the centre from
// the BC, taken the way round that lies within the curve's deflection.
double ArcChainage(const HorCurveRec& pi, const PlanPoint& at) {
    const double toPoint = Bearing(Centre(pi), at);
    const double toBC = Bearing(Centre(pi), Bc(pi));
    const double larger = std::fmax(toPoint, toBC);
    const double smaller = std::fmin(toPoint, toBC);
    double angle =
        larger >= 3.0 * kHalfPi && smaller <= kHalfPi ? 2.0 * kPi - larger + smaller : larger - smaller;
    if (roadExceeds(angle, pi.deflection))
        angle = 2.0 * kPi - angle;
    return pi.radius * angle + pi.bcChainage;
}

// The angle from the arc's right-hand square at the point to the line from
// b to c, clockwise, within a right angle either way.
double ArcSkew(const HorCurveRec& pi, const PlanPoint& at, const PlanPoint& b, const PlanPoint& c) {
    double square = Bearing(Centre(pi), at);
    if (pi.turn > 0)
        square += kPi;
    double skew = dbfAngleSubtract(Bearing(b, c), square);
    while (roadExceeds(skew, kHalfPi))
        skew -= kPi;
    while (roadExceeds(-skew, kHalfPi))
        skew += kPi;
    return skew;
}

int NoIntersection(int report) {
    if (report) {
        CMDIFrameWnd* frame = roadState().frame;
        ErrorMessage("No intersection occurs within this section of road",
                     frame ? frame->GetSafeHwnd() : nullptr);
    }
    return 0;
}

}  // namespace

int CHorAlignment::IntersectSectionWithArc(const PNT_3D_record& start, const PNT_3D_record& end, int e,
                                           PNT_2D_record& crossing) {
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(e)];
    constexpr double kDegrees = 180.0 / kPi;
    auto degrees = [&](double radians) {
        const double d = std::fmod(radians * kDegrees, 360.0);
        return d < 0.0 ? d + 360.0 : d;
    };
    // Records take x as the PI array's X: a bearing is then an angle from +x
    // towards +y.
    ARC_2D_record arc{{pi.centreX, pi.centreY}, std::fabs(pi.radius), 0.0, 0.0};
    if (pi.turn > 0) {
        arc.startAngle = degrees(pi.backBearing - kHalfPi);
        arc.endAngle = degrees(pi.forwardBearing - kHalfPi);
    } else {
        arc.startAngle = degrees(pi.forwardBearing + kHalfPi);
        arc.endAngle = degrees(pi.backBearing + kHalfPi);
    }
    const LINE_2D_record segment{{start.x, start.y}, {end.x, end.y}};
    PNT_2D_record first{};
    PNT_2D_record second{};
    int count = 0;
    tg_intarcline_ls(&arc, &segment, &first, &second, &count);
    if (count < 1)
        return 0;
    crossing = first;
    if (count > 1) {
        const PNT_2D_record& reference = pi.radius < 0.0 ? segment.end : segment.start;
        const double toFirst = std::hypot(first.x - reference.x, first.y - reference.y);
        const double toSecond = std::hypot(second.x - reference.x, second.y - reference.y);
        if (!(toFirst < toSecond))
            crossing = second;
    }
    return 1;
}

int CHorAlignment::IntersectSectionLine(const PNT_3D_record& a, const PNT_3D_record& b,
                                        const PNT_3D_record& c, PNT_2D_record& crossing, double& chainage,
                                        double& skew, int report) {
    HorizontalState& state = horState();
    skew = 0.0;
    state.piCount = Compute(0);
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
        if (SegmentsMeet(pointC, pointB, Etc(first), Btc(second))) {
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
        // its spiral.
        struct Transition {
            int e;
            bool exit;
        };
        const Transition transitions[] = {{i, false}, {i, true}, {i + 1, false}, {i + 1, true}};
        for (const Transition& t : transitions) {
            const HorCurveRec& pi = m_rows[static_cast<std::size_t>(t.e)];
            if (t.e < 1 || t.e >= last || roadIsZero(t.exit ? pi.trOut : pi.trIn))
                continue;
            if (!SegmentsMeet(pointC, pointB, t.exit ? Ec(pi) : Btc(pi), t.exit ? Etc(pi) : Bc(pi)))
                continue;
            points.clear();
            TransitionPoints(pi, t.exit, kTransitionStep, points);
            const ListCrossing on =
                CrossingChainage(points, skewLine ? pointC : pointA, skewLine ? pointB : pointA);
            found = on.point;
            if (skewLine) {
                // The foot of the line's end on the spiral: C on the first
                // transition tried, B on the others.
                const bool fromC = &t == &transitions[0];
                const PlanPoint& end = fromC ? pointC : pointB;
                const ListCrossing foot = CrossingChainage(points, end, end);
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
            break;
        }

        // The arc nearer to the crossing found so far.
        const double fromEC = Distance(Ec(first), found);
        const double fromBC = Distance(Bc(second), found);
        const int m = fromBC - roadTolerance(fromBC) <= fromEC ? i + 1 : i;
        current = m;
        const HorCurveRec& curve = m_rows[static_cast<std::size_t>(m)];
        PNT_2D_record hit{};
        bool onArc = false;
        if (m >= 1 && m < last && !roadIsZero(curve.radius)) {
            const PlanPoint centre = Centre(curve);
            int met = 0;
            if (!skewLine) {
                PlanPoint far = pointA;
                if (Distance(centre, pointA) < curve.radius - roadTolerance(curve.radius))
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
        chainage = ArcChainage(curve, {hit.y, hit.x});
        skew = ArcSkew(curve, {hit.y, hit.x}, pointB, pointC);
        crossing = hit;
        return 1;
    }
    return 0;
}
