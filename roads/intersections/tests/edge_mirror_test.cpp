#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "intersections/edge_fit_message.h"
#include "intersections/road_intersection.h"
#include "plan_geos_reference.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"

namespace mirrored_edges {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr double kClose = 1e-6;
// The main road's arc: radius 100 about this centre, the intersection point
// due north of it.
constexpr PlanPoint kArcCentre{1000.0, 2000.0};
constexpr double kArcRadius = 100.0;

PlanPoint At(const PlanPoint& from, double bearing, double distance) {
    return {from.y + distance * std::sin(bearing), from.x + distance * std::cos(bearing)};
}

// The layout mirrored in the second-ordinate axis: left and right change
// places, the main road's points and the curve layouts with them.
LAYOUTPOINT Mirror(LAYOUTPOINT p) {
    p.y = -p.y;
    std::swap(p.widthLeft, p.widthRight);
    std::swap(p.crossfallLeft, p.crossfallRight);
    return p;
}

struct Layout {
    IntersectionLayout points;
    CURVELAYOUT left;
    CURVELAYOUT right;
};

Layout Mirror(const Layout& l) {
    Layout m;
    m.points[kMainRoadLeft] = Mirror(l.points[kMainRoadRight]);
    m.points[kMainRoadRight] = Mirror(l.points[kMainRoadLeft]);
    m.points[kIntersectionPoint] = Mirror(l.points[kIntersectionPoint]);
    m.points[kIntersectingRoad] = Mirror(l.points[kIntersectingRoad]);
    m.left = l.right;
    m.right = l.left;
    return m;
}

LAYOUTPOINT Point(const PlanPoint& p, double height, double left, double right, double fallLeft,
                  double fallRight) {
    LAYOUTPOINT point;
    point.y = p.y;
    point.x = p.x;
    point.height = height;
    point.widthLeft = left;
    point.widthRight = right;
    point.crossfallLeft = fallLeft;
    point.crossfallRight = fallRight;
    return point;
}

// The intersecting road leaves the intersection point at the bearing, 60
// long: outside the arc (its centre away from the road) for bearings near
// north, inside it for bearings near south. Widths and crossfalls differ on
// every side so that a side taken for the other shows.
Layout Lay(double roadBearing, const CURVELAYOUT& left, const CURVELAYOUT& right) {
    const PlanPoint crossing = At(kArcCentre, 0.0, kArcRadius);
    const bool inside = std::cos(roadBearing) < 0.0;
    // The main road's left point lies to the left looking from the
    // intersection point along the intersecting road.
    const double leftAt = inside ? 40.0 * kDegree : -40.0 * kDegree;
    const double rightAt = inside ? -35.0 * kDegree : 35.0 * kDegree;
    Layout l;
    l.points[kMainRoadLeft] = Point(At(kArcCentre, leftAt, kArcRadius), 48.0, 7.0, 5.0, -2.0, -2.5);
    l.points[kMainRoadRight] = Point(At(kArcCentre, rightAt, kArcRadius), 49.0, 6.0, 8.0, -1.5, -3.5);
    l.points[kIntersectionPoint] = Point(crossing, 49.5, 0.0, 0.0, 0.0, 0.0);
    l.points[kIntersectingRoad] = Point(At(crossing, roadBearing, 60.0), 50.0, 4.0, 3.5, -2.0, -3.0);
    l.left = left;
    l.right = right;
    return l;
}

CURVELAYOUT Fillet(double central) {
    CURVELAYOUT c;
    c.centralRadius = central;
    c.leadInGrade = 2.5;
    c.leadOutGrade = -1.5;
    return c;
}

// Both ends of one kind (taper n or curve radius) with their PI offsets.
CURVELAYOUT Leads(int type, double in, double inOffset, double central, double out, double outOffset) {
    CURVELAYOUT c = Fillet(central);
    const bool taper = type == kPortionTaper;
    c.leadInType = c.leadOutType = type;
    (taper ? c.leadInTaper : c.leadInRadius) = in;
    (taper ? c.leadOutTaper : c.leadOutRadius) = out;
    c.leadInPiOffset = inOffset;
    c.leadOutPiOffset = outOffset;
    return c;
}

class EdgeMirror : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        m_intersection = &makeCurrentIntersection();
        m_intersection->cad = m_cad.get();
        m_intersection->cadDump = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        CloseRoadIntersection();
        VazuvTest::TearDown();
    }
    // Both edges of the layout as the whole calculation gives them.
    std::pair<EDGEGEOMETRY, EDGEGEOMETRY> Edges(const Layout& l) {
        m_intersection->layout = l.points;
        m_intersection->leftCurve = l.left;
        m_intersection->rightCurve = l.right;
        EXPECT_EQ(m_intersection->Calculate(), 1);
        return {m_intersection->leftEdge, m_intersection->rightEdge};
    }

    CRoadIntersection* m_intersection = nullptr;
    PlanGeosReference m_geos;
};

#define EXPECT_MIRRORED(field)                                              \
    do {                                                                    \
        EXPECT_NEAR(mirrored.field.y, -original.field.y, kClose) << #field; \
        EXPECT_NEAR(mirrored.field.x, original.field.x, kClose) << #field;  \
    } while (0)

void ExpectMirrored(const EDGEGEOMETRY& mirrored, const EDGEGEOMETRY& original) {
    ASSERT_EQ(mirrored.fit, original.fit);
    // An edge not fitted stays as far as it was built, the right one in the
    // direction of building: no mirror of the other.
    if (original.fit != EdgeFit::kFitted)
        return;
    EXPECT_MIRRORED(Beg);
    EXPECT_MIRRORED(BCIn);
    EXPECT_MIRRORED(CCIn);
    EXPECT_MIRRORED(BCC);
    EXPECT_MIRRORED(ECC);
    EXPECT_MIRRORED(ECOut);
    EXPECT_MIRRORED(CCOut);
    EXPECT_MIRRORED(End);
    EXPECT_MIRRORED(CC);
    EXPECT_MIRRORED(PI);
    EXPECT_EQ(mirrored.leadInType, original.leadInType);
    EXPECT_EQ(mirrored.leadOutType, original.leadOutType);
    EXPECT_NEAR(mirrored.chgBCIn, original.chgBCIn, kClose);
    EXPECT_NEAR(mirrored.chgBCC, original.chgBCC, kClose);
    EXPECT_NEAR(mirrored.chgECC, original.chgECC, kClose);
    EXPECT_NEAR(mirrored.chgECOut, original.chgECOut, kClose);
    EXPECT_NEAR(mirrored.chgEnd, original.chgEnd, kClose);
    EXPECT_NEAR(mirrored.profile.startLevel, original.profile.startLevel, 1e-12);
    EXPECT_NEAR(mirrored.profile.endLevel, original.profile.endLevel, 1e-12);
    EXPECT_NEAR(mirrored.profile.middleGrade, original.profile.middleGrade, 1e-9);
}

// Every layout mirrored gives mirrored edges: the mirror's left edge is the
// original's right edge reflected, and the other way round. The
// intersecting road outside and inside the main road's arc (its centre
// away from or towards the road), square and skewed both ways.
TEST_F(EdgeMirror, AMirroredLayoutGivesEachEdgeMirroredOnTheOtherSide) {
    const std::vector<std::pair<const char*, std::pair<CURVELAYOUT, CURVELAYOUT>>> curves = {
        {"fillets", {Fillet(15.0), Fillet(12.0)}},
        {"tapers",
         {Leads(kPortionTaper, 5.0, 20.0, 15.0, 8.0, 25.0),
          Leads(kPortionTaper, 10.0, 18.0, 12.0, 4.0, 16.0)}},
        {"curves",
         {Leads(kPortionCurve, 30.0, 18.0, 15.0, 40.0, 18.0),
          Leads(kPortionCurve, 40.0, 18.0, 12.0, 30.0, 18.0)}},
    };
    int fittedLeads = 0;
    for (const double bearing : {0.0, 30.0, -30.0, 180.0, 150.0, 210.0}) {
        for (const auto& [what, pair] : curves) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(bearing));
            const Layout original = Lay(bearing * kDegree, pair.first, pair.second);
            const auto [left, right] = Edges(original);
            // Fillets fit everywhere; lead parts where their corners leave
            // them room, their mirrors then too.
            if (std::string(what) == "fillets") {
                EXPECT_EQ(left.fit, EdgeFit::kFitted);
                EXPECT_EQ(right.fit, EdgeFit::kFitted);
            } else {
                fittedLeads += (left.fit == EdgeFit::kFitted) + (right.fit == EdgeFit::kFitted);
            }
            const int side = m_intersection->side;
            EXPECT_EQ(side, std::cos(bearing * kDegree) < 0.0 ? 1 : -1);
            const auto [mirroredLeft, mirroredRight] = Edges(Mirror(original));
            EXPECT_EQ(m_intersection->side, side);
            {
                SCOPED_TRACE("mirror's left edge");
                ExpectMirrored(mirroredLeft, right);
            }
            {
                SCOPED_TRACE("mirror's right edge");
                ExpectMirrored(mirroredRight, left);
            }
        }
    }
    // Of the 24 edges with lead parts, most are fitted.
    EXPECT_GE(fittedLeads, 16);
}

// The intersecting road inside the main road's arc: each fillet lies between
// the road's edge line and the near edge, the main road's arc less that
// side's width, touching both; the end lies on the near edge at the main
// road's point.
TEST_F(EdgeMirror, AnIntersectingRoadInsideTheArcIsJoinedToTheNearEdgeInsideIt) {
    for (const double bearing : {180.0, 150.0, 210.0}) {
        SCOPED_TRACE(bearing);
        const Layout l = Lay(bearing * kDegree, Fillet(15.0), Fillet(12.0));
        const auto [left, right] = Edges(l);
        ASSERT_EQ(m_intersection->side, 1);
        const PlanPoint crossing = At(kArcCentre, 0.0, kArcRadius);
        const LAYOUTPOINT& road = l.points[kIntersectingRoad];
        const PlanPoint roadEnd{road.y, road.x};
        struct Side {
            const EDGEGEOMETRY& edge;
            double roadWidth;
            double nearEdge;
            double rc;
            const LAYOUTPOINT& main;
        };
        for (const Side& s : {Side{left, 4.0, kArcRadius - 5.0, 15.0, l.points[kMainRoadLeft]},
                              Side{right, 3.5, kArcRadius - 6.0, 12.0, l.points[kMainRoadRight]}}) {
            const EDGEGEOMETRY& e = s.edge;
            ASSERT_EQ(e.fit, EdgeFit::kFitted);
            EXPECT_NEAR(m_geos.LineDistance(e.Beg, crossing, roadEnd), s.roadWidth, kClose);
            EXPECT_NEAR(m_geos.LineDistance(e.BCC, crossing, roadEnd), s.roadWidth, kClose);
            EXPECT_NEAR(m_geos.LineDistance(e.PI, crossing, roadEnd), s.roadWidth, kClose);
            EXPECT_NEAR(m_geos.LineDistance(e.CC, crossing, roadEnd), s.roadWidth + s.rc, kClose);
            EXPECT_NEAR(m_geos.Distance(e.CC, e.BCC), s.rc, kClose);
            EXPECT_NEAR(m_geos.Distance(e.CC, e.ECC), s.rc, kClose);
            EXPECT_NEAR(m_geos.Distance(kArcCentre, e.ECC), s.nearEdge, kClose);
            EXPECT_NEAR(m_geos.Distance(kArcCentre, e.CC), s.nearEdge - s.rc, kClose);
            EXPECT_NEAR(m_geos.Distance(kArcCentre, e.End), s.nearEdge, kClose);
            const PlanPoint main{s.main.y, s.main.x};
            EXPECT_NEAR(m_geos.LineDistance(e.End, kArcCentre, main), 0.0, kClose);
            // The fillet on the road's side of the main road: nearer the
            // arc's centre than the intersection point is.
            EXPECT_LT(m_geos.Distance(kArcCentre, e.CC), kArcRadius);
        }
    }
}

}  // namespace mirrored_edges

namespace mirrored_edges {

// Bell-mouth mode with stored starts off the layout's edge lines and no
// lead-outs: each fillet touches its stored edge line and the main road's
// near edge, and calculating again changes nothing.
TEST_F(EdgeMirror, ABellmouthFilletTouchesBothEdgesAndARepeatedCalculationKeepsIt) {
    for (const double bearing : {0.0, 30.0, 180.0, 150.0}) {
        SCOPED_TRACE(bearing);
        Edges(Lay(bearing * kDegree, Fillet(15.0), Fillet(12.0)));
        const int side = m_intersection->side;
        roadModules().intersection.bellmouth = 1;
        m_intersection->leftEdge.Beg.y += 1.0;
        m_intersection->leftEdge.PI.x += 2.0;
        m_intersection->rightEdge.Beg.y -= 0.7;
        m_intersection->rightEdge.PI.x += 1.0;
        std::vector<std::pair<EDGEGEOMETRY, EDGEGEOMETRY>> runs;
        for (int run = 0; run < 3; ++run) {
            ASSERT_EQ(m_intersection->Calculate(), 1);
            runs.push_back({m_intersection->leftEdge, m_intersection->rightEdge});
        }
        roadModules().intersection.bellmouth = 0;
        struct Side {
            const char* what;
            double nearEdge;
            double rc;
        };
        for (const Side& s :
             {Side{"left", kArcRadius - side * 5.0, 15.0}, Side{"right", kArcRadius - side * 6.0, 12.0}}) {
            SCOPED_TRACE(s.what);
            const bool left = std::string(s.what) == "left";
            const EDGEGEOMETRY& e = left ? runs[0].first : runs[0].second;
            ASSERT_EQ(e.fit, EdgeFit::kFitted);
            EXPECT_NEAR(m_geos.LineDistance(e.CC, e.Beg, e.PI), s.rc, kClose);
            EXPECT_NEAR(m_geos.LineDistance(e.BCC, e.Beg, e.PI), 0.0, kClose);
            EXPECT_NEAR(m_geos.Distance(kArcCentre, e.ECC), s.nearEdge, kClose);
            EXPECT_NEAR(m_geos.Distance(kArcCentre, e.CC), s.nearEdge - side * s.rc, kClose);
            for (int run = 1; run < 3; ++run) {
                const EDGEGEOMETRY& again = left ? runs[run].first : runs[run].second;
                EXPECT_NEAR(again.PI.y, e.PI.y, kClose) << run;
                EXPECT_NEAR(again.PI.x, e.PI.x, kClose) << run;
                EXPECT_NEAR(again.CC.y, e.CC.y, kClose) << run;
                EXPECT_NEAR(again.CC.x, e.CC.x, kClose) << run;
                EXPECT_NEAR(again.chgEnd, e.chgEnd, kClose) << run;
            }
        }
    }
}

}  // namespace mirrored_edges

namespace mirrored_edges {

// Two layout points on one another leave the main road's arc or the
// intersecting road's direction undefined: the calculation is refused,
// naming both, and an earlier one no longer counts.
TEST_F(EdgeMirror, LayoutPointsOnOneAnotherAreRefusedNamingThem) {
    struct Case {
        int moved;
        int onto;
        const char* message;
    };
    const std::vector<Case> cases = {
        {kMainRoadLeft, kIntersectionPoint,
         "Cannot calculate the intersection: the main road's left point lies on the intersection point"},
        {kMainRoadRight, kIntersectionPoint,
         "Cannot calculate the intersection: the main road's right point lies on the intersection point"},
        {kMainRoadRight, kMainRoadLeft,
         "Cannot calculate the intersection: the main road's right point lies on the main road's left point"},
        {kIntersectingRoad, kIntersectionPoint,
         "Cannot calculate the intersection: the intersecting road's point lies on the intersection point"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        Layout l = Lay(30.0 * kDegree, Fillet(15.0), Fillet(12.0));
        l.points[k.moved].y = l.points[k.onto].y;
        l.points[k.moved].x = l.points[k.onto].x;
        m_intersection->layout = l.points;
        m_intersection->leftCurve = l.left;
        m_intersection->rightCurve = l.right;
        roadModules().intersection.calculated = 1;
        uiClearAnswers();
        EXPECT_EQ(m_intersection->Calculate(), 0);
        EXPECT_EQ(roadModules().intersection.calculated, 0);
        const std::vector<std::string> boxes = tMessageBoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], std::string("Error: ") + k.message);
    }
}

}  // namespace mirrored_edges

namespace mirrored_edges {

// Bell-mouth mode: an edge whose portions cannot be fitted lists no
// chainages or levels, whatever the last calculation left, and a right edge
// left standing from the main road keeps its stored start on the
// intersecting road for the next calculation, once its curves are mended.
TEST_F(EdgeMirror, ABellmouthEdgeNotFittedKeepsItsStoredStartForTheNextCalculation) {
    CURVELAYOUT leadInOnly = Fillet(12.0);
    leadInOnly.leadInType = kPortionCurve;
    leadInOnly.leadInRadius = 30.0;
    leadInOnly.leadInPiOffset = 12.0;
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        Edges(Lay(30.0 * kDegree, Fillet(15.0), Fillet(12.0)));
        roadModules().intersection.bellmouth = 1;
        const auto fitted = Edges(Lay(30.0 * kDegree, Fillet(15.0), Fillet(12.0)));
        const EDGEGEOMETRY& before = left ? fitted.first : fitted.second;

        const auto failed =
            Edges(Lay(30.0 * kDegree, left ? leadInOnly : Fillet(15.0), left ? Fillet(12.0) : leadInOnly));
        const EDGEGEOMETRY& e = left ? failed.first : failed.second;
        EXPECT_EQ(e.fit, EdgeFit::kCurveWithoutCurve);
        for (const double chainage : {e.chgBCIn, e.chgBCC, e.chgECC, e.chgECOut, e.chgEnd})
            EXPECT_EQ(chainage, 0.0);
        EXPECT_EQ(e.profile.sixth, 0.0);
        EXPECT_EQ(e.profile.startLevel, 0.0);

        const auto mended = Edges(Lay(30.0 * kDegree, Fillet(15.0), Fillet(12.0)));
        const EDGEGEOMETRY& again = left ? mended.first : mended.second;
        ASSERT_EQ(again.fit, EdgeFit::kFitted);
        EXPECT_NEAR(again.Beg.y, before.Beg.y, kClose);
        EXPECT_NEAR(again.Beg.x, before.Beg.x, kClose);
        EXPECT_NEAR(again.End.y, before.End.y, kClose);
        EXPECT_NEAR(again.End.x, before.End.x, kClose);
        EXPECT_NEAR(again.CC.y, before.CC.y, kClose);
        EXPECT_NEAR(again.CC.x, before.CC.x, kClose);
        EXPECT_NEAR(again.chgEnd, before.chgEnd, kClose);
        roadModules().intersection.bellmouth = 0;
    }
}

}  // namespace mirrored_edges

namespace mirrored_edges {

// The clockwise turn from the direction from the centre to a to that to b.
double TurnRight(const PlanPoint& centre, const PlanPoint& a, const PlanPoint& b) {
    const double turn =
        std::atan2(b.y - centre.y, b.x - centre.x) - std::atan2(a.y - centre.y, a.x - centre.x);
    return std::remainder(turn, 2.0 * kPi);
}

// Lead-ins and lead-outs whose PI offsets are too short for the central
// radius on the corner they turn: the central arc would begin before the
// lead-in does, or end after the lead-out, so that the edge ran back on
// itself. Such an edge is not fitted, for that reason; with longer offsets
// it is, each lead part running forwards.
TEST_F(EdgeMirror, LeadsTooShortForTheCentralArcAreNotFitted) {
    struct Case {
        const char* what;
        double bearing;
        CURVELAYOUT left;
        CURVELAYOUT right;
        EdgeFit leftFit;
        EdgeFit rightFit;
    };
    const CURVELAYOUT shortCurves = Leads(kPortionCurve, 30.0, 12.0, 15.0, 40.0, 12.0);
    const CURVELAYOUT longCurves = Leads(kPortionCurve, 30.0, 30.0, 15.0, 40.0, 30.0);
    const CURVELAYOUT shortTapers = Leads(kPortionTaper, 10.0, 20.0, 15.0, 10.0, 20.0);
    const CURVELAYOUT longTapers = Leads(kPortionTaper, 10.0, 40.0, 15.0, 10.0, 40.0);
    const std::vector<Case> cases = {
        {"short lead curves", -30.0, shortCurves, Fillet(12.0), EdgeFit::kLeadsTooShort, EdgeFit::kFitted},
        {"long lead curves", -30.0, longCurves, Fillet(12.0), EdgeFit::kFitted, EdgeFit::kFitted},
        {"short tapers on the left", -60.0, shortTapers, shortTapers, EdgeFit::kLeadsTooShort,
         EdgeFit::kFitted},
        {"short tapers on the right", 60.0, Fillet(15.0), shortTapers, EdgeFit::kFitted,
         EdgeFit::kLeadsTooShort},
        {"long tapers", 60.0, Fillet(15.0), longTapers, EdgeFit::kFitted, EdgeFit::kFitted},
        // The left corner turns by less than the two tapers of 1 in 10.
        {"tapers on a flat corner", 60.0, longTapers, Fillet(12.0), EdgeFit::kLeadsTooShort,
         EdgeFit::kFitted},
        {"steep tapers turning more than the corner", 0.0, Leads(kPortionTaper, 0.5, 20.0, 15.0, 0.5, 20.0),
         Fillet(12.0), EdgeFit::kLeadsTooShort, EdgeFit::kFitted},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto [left, right] = Edges(Lay(k.bearing * kDegree, k.left, k.right));
        EXPECT_EQ(left.fit, k.leftFit);
        EXPECT_EQ(right.fit, k.rightFit);
        for (const EDGEGEOMETRY* e : {&left, &right}) {
            if (e->fit != EdgeFit::kFitted || e->leadInType == kPortionNone)
                continue;
            // Read from the intersecting road the left edge turns right and
            // the right edge left.
            const double hand = e == &left ? 1.0 : -1.0;
            if (e->leadInType == kPortionCurve) {
                EXPECT_GE(hand * TurnRight(e->CCIn, e->BCIn, e->BCC), 0.0);
                EXPECT_GE(hand * TurnRight(e->CCOut, e->ECC, e->ECOut), 0.0);
            } else {
                // Along each taper line, from its end on the road edge
                // turned by the taper's angle towards the arc.
                const auto ahead = [](const PlanPoint& from, const PlanPoint& to, double bearing) {
                    return (to.y - from.y) * std::sin(bearing) + (to.x - from.x) * std::cos(bearing);
                };
                const auto towards = [](const PlanPoint& from, const PlanPoint& to) {
                    return std::atan2(to.y - from.y, to.x - from.x);
                };
                const double in = std::atan2(1.0, std::fabs(e->leadInRadius));
                const double out = std::atan2(1.0, std::fabs(e->leadOutRadius));
                EXPECT_GE(ahead(e->BCIn, e->BCC, towards(e->BCIn, e->PI) + hand * in), 0.0);
                EXPECT_GE(ahead(e->ECOut, e->ECC, towards(e->ECOut, e->PI) - hand * out), 0.0);
            }
        }
    }
    EXPECT_EQ(
        EdgeNotFittedMessage("Left", EdgeFit::kLeadsTooShort),
        "Cannot fit the Left edge: a lead-in or lead-out PI offset is too short for the central radius");
}

}  // namespace mirrored_edges
