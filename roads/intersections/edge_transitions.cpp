// An edge's lead-in, central arc and lead-out fitted about its point of edge
// intersection, in the edge's own direction, in which it turns right.

#include <cmath>
#include <numbers>

#include "horizontal/curve_tolerance.h"
#include "horizontal/plan_geometry.h"
#include "intersections/road_intersection.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The length of the taper lines drawn for their crossings.
constexpr double kTaperLine = 50.0;
// What rounding may leave of a tangent point lying on a part's end.
constexpr double kTurnAllowance = 1e-9;
constexpr double kAheadAllowance = 1e-9;

// The angle of a taper of 1 in n, n kept as minus the part's radius.
double TaperAngle(double radius) {
    return std::atan2(1.0, std::fabs(radius));
}

// Whether the part from a to b about the centre turns right by at most a
// half turn: a curve that runs forwards. A tangent point on the curve's
// start turns by nothing.
bool TurnsRight(const PlanPoint& centre, const PlanPoint& a, const PlanPoint& b) {
    const double turn =
        CRoadIntersection::AngleDifference(plan::Bearing(centre, b), plan::Bearing(centre, a));
    return turn <= kPi || turn >= 2.0 * kPi - kTurnAllowance;
}

// Whether b lies ahead of a along the bearing: a taper that runs forwards.
bool Ahead(const PlanPoint& a, const PlanPoint& b, double bearing) {
    return (b.y - a.y) * std::sin(bearing) + (b.x - a.x) * std::cos(bearing) >= -kAheadAllowance;
}

struct TaperEnd {
    PlanPoint start;
    PlanPoint along;
};

}  // namespace

int CRoadIntersection::FitEdgeTransitions(EDGEGEOMETRY& edge) {
    const auto fail = [&edge](EdgeFit why) {
        edge.fit = why;
        return 0;
    };
    const double rc = edge.centralRadius;
    if (rc <= 1e-12)
        return fail(EdgeFit::kNoCentralRadius);
    const int in = edge.leadInType;
    const int out = edge.leadOutType;
    const bool inCurve = in == kPortionCurve;
    const bool outCurve = out == kPortionCurve;
    if (inCurve != outCurve)
        return fail(EdgeFit::kCurveWithoutCurve);
    if ((in != kPortionNone && roadIsZero(edge.leadInPiOffset)) ||
        (out != kPortionNone && roadIsZero(edge.leadOutPiOffset)))
        return fail(EdgeFit::kNoPiOffset);

    const double b1 = plan::Bearing(edge.PI, edge.Beg);
    const double b2 = plan::Bearing(edge.PI, edge.End);
    if (inCurve) {
        const double smaller = std::min(edge.leadInRadius, edge.leadOutRadius);
        if (roadExceeds(rc, smaller))
            return fail(EdgeFit::kCentralAboveLead);
        edge.BCIn = plan::Polar(edge.PI, b1, edge.leadInPiOffset);
        edge.CCIn = plan::Polar(edge.BCIn, b1 + 3.0 * kPi / 2.0, edge.leadInRadius);
        edge.ECOut = plan::Polar(edge.PI, b2, edge.leadOutPiOffset);
        edge.CCOut = plan::Polar(edge.ECOut, b2 + kPi / 2.0, edge.leadOutRadius);
        PlanPoint first, second;
        if (!CircleCircleIntersect(edge.CCIn, edge.CCOut, edge.leadInRadius - rc, edge.leadOutRadius - rc,
                                   first, second))
            return fail(EdgeFit::kLeadCurvesApart);
        edge.CC = plan::Distance(first, edge.PI) < plan::Distance(second, edge.PI) ? first : second;
        // A central radius equal to a lead radius makes that lead curve the
        // central arc itself: the tangent point is where the lead curve
        // begins (or ends), as no direction leads from its centre to CC.
        edge.BCC = roadIsZero(edge.leadInRadius - rc, rc)
                       ? edge.BCIn
                       : plan::Polar(edge.CC, plan::Bearing(edge.CCIn, edge.CC), rc);
        edge.ECC = roadIsZero(edge.leadOutRadius - rc, rc)
                       ? edge.ECOut
                       : plan::Polar(edge.CC, plan::Bearing(edge.CCOut, edge.CC), rc);
        // Offsets too short for the central arc put its tangent points
        // before the lead-in's start or beyond the lead-out's end.
        if (!TurnsRight(edge.CCIn, edge.BCIn, edge.BCC) || !TurnsRight(edge.CC, edge.BCC, edge.ECC) ||
            !TurnsRight(edge.CCOut, edge.ECC, edge.ECOut))
            return fail(EdgeFit::kLeadsTooShort);
        edge.fit = EdgeFit::kFitted;
        return 1;
    }

    // Tapers and straight ends: the arc tangent to the lines it runs between.
    const double inTurn = in == kPortionTaper ? TaperAngle(edge.leadInRadius) : 0.0;
    const double outTurn = out == kPortionTaper ? TaperAngle(edge.leadOutRadius) : 0.0;
    TaperEnd before{edge.Beg, edge.PI};
    TaperEnd after{edge.End, edge.PI};
    if (in == kPortionTaper) {
        edge.BCIn = plan::Polar(edge.PI, b1, edge.leadInPiOffset);
        before = {edge.BCIn, plan::Polar(edge.BCIn, b1 + kPi + inTurn, kTaperLine)};
    }
    if (out == kPortionTaper) {
        edge.ECOut = plan::Polar(edge.PI, b2, edge.leadOutPiOffset);
        after = {edge.ECOut, plan::Polar(edge.ECOut, b2 + kPi - outTurn, kTaperLine)};
    }
    if (in != kPortionNone || out != kPortionNone) {
        const PlanPoint k = plan::LinesCrossing(before.start, before.along, after.start, after.along);
        edge.CC = OffsetLinesIntersect(before.start, k, after.start, rc, rc);
        edge.BCC = plan::Polar(edge.CC, b1 + kPi / 2.0 + inTurn, rc);
        edge.ECC = plan::Polar(edge.CC, b2 + 3.0 * kPi / 2.0 - outTurn, rc);
        // Offsets too short for the central arc put its tangent points
        // before the lead-in's start or beyond the lead-out's end, and tapers
        // turning more than the corner leave it turning the other way.
        if ((in == kPortionTaper && !Ahead(edge.BCIn, edge.BCC, b1 + kPi + inTurn)) ||
            !TurnsRight(edge.CC, edge.BCC, edge.ECC) ||
            (out == kPortionTaper && !Ahead(edge.ECOut, edge.ECC, b2 + kPi - outTurn)))
            return fail(EdgeFit::kLeadsTooShort);
    }
    edge.fit = EdgeFit::kFitted;
    return 1;
}
