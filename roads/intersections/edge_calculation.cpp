// The two edges of the intersecting road turned into the main road's near
// edge. Both are built in the direction in which they turn right: the left
// edge from the intersecting road, the right edge from the main road, which
// is then read backwards so that both run from the intersecting road.

#include <numbers>
#include <utility>

#include "horizontal/plan_geometry.h"
#include "intersections/edge_profile.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The length of the tangent lines drawn for their crossings.
constexpr double kTangentLine = 100.0;

// What tells one side from the other: hand +1 for the left edge, -1 for
// the right, mirrors every turn.
struct EdgeSide {
    int hand;
    const LAYOUTPOINT& mainPoint;
    // The widths and crossfalls of this side at the intersecting-road point
    // and at the main-road point.
    double roadWidth;
    double roadCrossfall;
    double mainWidth;
    double mainCrossfall;
    const CURVELAYOUT& curve;
};

bool HasLeadOut(const CURVELAYOUT& curve) {
    return curve.leadOutPiOffset > 1e-12 && curve.leadOutType != kPortionNone;
}

// The edge's plan as built before its portions are fitted: its ends on the
// intersecting road and on the main road, its point of edge intersection
// and, without a lead-out, the arc between the two road edges with its
// tangent points on each.
struct EdgePlan {
    PlanPoint roadEnd;
    PlanPoint mainEnd;
    PlanPoint pi;
    PlanPoint centre;
    PlanPoint roadTangent;
    PlanPoint mainTangent;
};

class EdgeBuilder {
public:
    EdgeBuilder(const CRoadIntersection& owner, const EdgeSide& side)
        : m_owner(owner), m_side(side), m_bellmouth(roadModules().intersection.bellmouth != 0) {
        const LAYOUTPOINT& road = owner.layout[kIntersectingRoad];
        const LAYOUTPOINT& crossing = owner.layout[kIntersectionPoint];
        m_road = {road.y, road.x};
        m_crossing = {crossing.y, crossing.x};
        m_outwards = plan::Bearing(m_crossing, m_road) - side.hand * kPi / 2.0;
        m_nearEdge = owner.radiusAtIntersection - owner.side * side.mainWidth;
        m_edgeAtCrossing = plan::Polar(m_crossing, m_outwards, side.roadWidth);
    }

    // The plan, or the reason it cannot be built. In bell-mouth mode the
    // stored edge gives its end on the intersecting road and its PI, so a
    // second calculation starts where the first did.
    EdgeFit Build(const EDGEGEOMETRY& stored, EdgePlan& plan) const {
        plan.roadEnd =
            m_bellmouth ? StoredRoadEnd(stored) : plan::Polar(m_road, m_outwards, m_side.roadWidth);
        PlanPoint meeting = stored.PI;
        PlanPoint farther;
        if (!m_bellmouth && !CRoadIntersection::LineCircleIntersect(
                                m_edgeAtCrossing, plan.roadEnd, m_owner.centre, m_nearEdge, meeting, farther))
            return EdgeFit::kMissesMainRoad;
        plan.pi = stored.PI;
        if (HasLeadOut(m_side.curve)) {
            if (!m_bellmouth)
                plan.pi = LeadOutPI(meeting, plan.roadEnd);
        } else if (!CentralArc(meeting, plan)) {
            return EdgeFit::kArcMissesMainRoad;
        }
        const PlanPoint mainPoint = {m_side.mainPoint.y, m_side.mainPoint.x};
        plan.mainEnd = plan::Polar(m_owner.centre, plan::Bearing(m_owner.centre, mainPoint), m_nearEdge);
        return EdgeFit::kFitted;
    }

private:
    // A stored edge reads from the intersecting road, as a calculated one
    // does, but a right edge that was not fitted stands as it was built,
    // from the main road.
    const PlanPoint& StoredRoadEnd(const EDGEGEOMETRY& stored) const {
        const bool fromMainRoad =
            m_side.hand < 0 && stored.fit != EdgeFit::kFitted && stored.fit != EdgeFit::kNotCalculated;
        return fromMainRoad ? stored.End : stored.Beg;
    }

    // Where the intersecting road's edge meets the near edge's tangent the
    // lead-out's PI offset along the near edge from the meeting point.
    PlanPoint LeadOutPI(const PlanPoint& meeting, const PlanPoint& roadEnd) const {
        const int hand = m_side.hand;
        const double turn = hand * m_owner.side * m_side.curve.leadOutPiOffset / m_nearEdge;
        const double at = plan::Bearing(m_owner.centre, meeting);
        const PlanPoint offsetPoint = plan::Polar(m_owner.centre, at + turn, m_nearEdge);
        const PlanPoint tangent = plan::Polar(offsetPoint, at + hand * kPi / 2.0 + turn, kTangentLine);
        return plan::LinesCrossing(roadEnd, m_edgeAtCrossing, offsetPoint, tangent);
    }

    // The arc of the central radius between the intersecting road's edge and
    // the main road's near edge: its centre on the edge line moved outwards
    // by the radius, the crossing nearer to the meeting point, and the near
    // edge's tangent at its tangent point. A bell-mouth's stored start need
    // not lie on the layout's edge line, nor its stored PI on either: the
    // line is moved square to itself from its own two points, so that the
    // arc touches the near edge and the PI each calculation stores for the
    // next does not move the arc.
    bool CentralArc(const PlanPoint& meeting, EdgePlan& plan) const {
        const int hand = m_side.hand;
        const double rc = m_side.curve.centralRadius;
        const double along = plan::Bearing(m_edgeAtCrossing, plan.roadEnd);
        const double outwards = along - hand * kPi / 2.0;
        const PlanPoint nearTo = plan::Polar(plan::Polar(meeting, along, rc), outwards, rc);
        PlanPoint first, second;
        if (!CRoadIntersection::LineCircleIntersect(plan::Polar(m_edgeAtCrossing, outwards, rc),
                                                    plan::Polar(plan.roadEnd, outwards, rc), m_owner.centre,
                                                    m_nearEdge - m_owner.side * rc, first, second))
            return false;
        const PlanPoint& arcCentre =
            plan::Distance(second, nearTo) < plan::Distance(first, nearTo) ? second : first;
        const double at = plan::Bearing(m_owner.centre, arcCentre);
        plan.mainTangent = plan::Polar(m_owner.centre, at, m_nearEdge);
        const PlanPoint tangent = plan::Polar(plan.mainTangent, at + hand * kPi / 2.0, kTangentLine);
        plan.pi = plan::LinesCrossing(plan.mainTangent, tangent, plan.roadEnd, m_edgeAtCrossing);
        plan.centre =
            hand > 0
                ? CRoadIntersection::OffsetLinesIntersect(plan.roadEnd, plan.pi, plan.mainTangent, rc, rc)
                : CRoadIntersection::OffsetLinesIntersect(plan.mainTangent, plan.pi, plan.roadEnd, rc, rc);
        plan.roadTangent =
            plan::Polar(plan.centre, plan::Bearing(plan.pi, plan.roadEnd) + hand * kPi / 2.0, rc);
        return true;
    }

    const CRoadIntersection& m_owner;
    const EdgeSide& m_side;
    bool m_bellmouth;
    PlanPoint m_road;
    PlanPoint m_crossing;
    double m_outwards;
    // The radius of the main road's near edge on this side.
    double m_nearEdge;
    // The intersecting road's edge line runs through this point and its end.
    PlanPoint m_edgeAtCrossing;
};

// A portion's radius as the edge keeps it: minus the taper n for a taper.
double PortionRadius(int type, double radius, double taper) {
    return type == kPortionTaper ? -taper : radius;
}

// The plan into the record in the direction of building: the left edge from
// the intersecting road, the right edge from the main road with its
// portions swapped to match.
void TakePlan(EDGEGEOMETRY& edge, const EdgePlan& plan, const EdgeSide& side) {
    const bool left = side.hand > 0;
    const CURVELAYOUT& curve = side.curve;
    edge.Beg = left ? plan.roadEnd : plan.mainEnd;
    edge.End = left ? plan.mainEnd : plan.roadEnd;
    edge.PI = plan.pi;
    if (!HasLeadOut(curve)) {
        edge.CC = plan.centre;
        edge.BCC = left ? plan.roadTangent : plan.mainTangent;
        edge.ECC = left ? plan.mainTangent : plan.roadTangent;
    }
    const double inRadius = PortionRadius(curve.leadInType, curve.leadInRadius, curve.leadInTaper);
    const double outRadius = PortionRadius(curve.leadOutType, curve.leadOutRadius, curve.leadOutTaper);
    edge.leadInType = left ? curve.leadInType : curve.leadOutType;
    edge.leadInRadius = left ? inRadius : outRadius;
    edge.leadInPiOffset = left ? curve.leadInPiOffset : curve.leadOutPiOffset;
    edge.leadOutType = left ? curve.leadOutType : curve.leadInType;
    edge.leadOutRadius = left ? outRadius : inRadius;
    edge.leadOutPiOffset = left ? curve.leadOutPiOffset : curve.leadInPiOffset;
    edge.centralRadius = curve.centralRadius;
}

// No chainages and no profile: an edge not fitted lists zeros, whatever a
// bell-mouth's earlier calculation left in it.
void ClearChainages(EDGEGEOMETRY& edge) {
    edge.chgBeg = edge.chgBCIn = edge.chgBCC = edge.chgECC = edge.chgECOut = edge.chgEnd = 0.0;
    edge.profile = {};
}

void Reverse(EDGEGEOMETRY& edge) {
    std::swap(edge.Beg, edge.End);
    std::swap(edge.BCIn, edge.ECOut);
    std::swap(edge.CCIn, edge.CCOut);
    std::swap(edge.BCC, edge.ECC);
    std::swap(edge.leadInType, edge.leadOutType);
    std::swap(edge.leadInRadius, edge.leadOutRadius);
    std::swap(edge.leadInPiOffset, edge.leadOutPiOffset);
    ClearChainages(edge);
}

// One edge built, fitted, reversed when built backwards, given chainages
// and its profile; 0, with the reason in the record, when it cannot be.
int CalculateEdge(CRoadIntersection& owner, EDGEGEOMETRY& edge, const EdgeSide& side) {
    EdgePlan plan;
    const EdgeFit built = EdgeBuilder(owner, side).Build(edge, plan);
    if (!roadModules().intersection.bellmouth)
        edge = {};
    if (built != EdgeFit::kFitted) {
        // What was built stays for the listing: the end on the intersecting
        // road.
        (side.hand > 0 ? edge.Beg : edge.End) = plan.roadEnd;
        edge.fit = built;
        ClearChainages(edge);
        return 0;
    }
    TakePlan(edge, plan, side);
    if (!owner.FitEdgeTransitions(edge)) {
        ClearChainages(edge);
        return 0;
    }
    if (side.hand < 0)
        Reverse(edge);
    owner.EdgeChainages(edge);
    const LAYOUTPOINT& road = owner.layout[kIntersectingRoad];
    edge.profile =
        EdgeProfile(edge.chgEnd - edge.chgBeg, road.height + side.roadWidth * side.roadCrossfall / 100.0,
                    side.mainPoint.height + side.mainWidth * side.mainCrossfall / 100.0,
                    -side.curve.leadInGrade, side.curve.leadOutGrade);
    return 1;
}

}  // namespace

int CRoadIntersection::CalculateLeftEdge() {
    const LAYOUTPOINT& road = layout[kIntersectingRoad];
    const LAYOUTPOINT& main = layout[kMainRoadLeft];
    return CalculateEdge(
        *this, leftEdge,
        {1, main, road.widthLeft, road.crossfallLeft, main.widthRight, main.crossfallRight, leftCurve});
}

int CRoadIntersection::CalculateRightEdge() {
    const LAYOUTPOINT& road = layout[kIntersectingRoad];
    const LAYOUTPOINT& main = layout[kMainRoadRight];
    return CalculateEdge(
        *this, rightEdge,
        {-1, main, road.widthRight, road.crossfallRight, main.widthLeft, main.crossfallLeft, rightCurve});
}
