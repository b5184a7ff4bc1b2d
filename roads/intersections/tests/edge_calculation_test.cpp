#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edge_layouts.h"
#include "intersections/edge_fit_message.h"
#include "intersections/road_intersection.h"
#include "plan_geos_reference.h"
#include "shell/module_values.h"

namespace {

using namespace edge_layouts;

constexpr double kClose = 1e-6;

struct Portion {
    int type = kPortionNone;
    // The radius of a curve, the n of a taper.
    double size = 0.0;
    double offset = 0.0;
};

CURVELAYOUT Curve(Portion in, double central, Portion out) {
    CURVELAYOUT c;
    c.leadInType = in.type;
    (in.type == kPortionTaper ? c.leadInTaper : c.leadInRadius) = in.size;
    c.leadInPiOffset = in.offset;
    c.leadInGrade = 2.5;
    c.centralRadius = central;
    c.leadOutType = out.type;
    (out.type == kPortionTaper ? c.leadOutTaper : c.leadOutRadius) = out.size;
    c.leadOutPiOffset = out.offset;
    c.leadOutGrade = -1.5;
    return c;
}

const CURVELAYOUT kFillet = Curve({}, 15.0, {});

#define EXPECT_AT(p, q)                          \
    do {                                         \
        EXPECT_NEAR((p).y, (q).y, kClose) << #p; \
        EXPECT_NEAR((p).x, (q).x, kClose) << #p; \
    } while (0)

class EdgeCalculation : public ::testing::Test {
protected:
    void SetUp() override { roadModules().intersection = {}; }
    void TearDown() override { roadModules().intersection = {}; }

    void Calculate(double roadBearing, const CURVELAYOUT& left, const CURVELAYOUT& right) {
        Lay(m_intersection, roadBearing);
        m_intersection.leftCurve = left;
        m_intersection.rightCurve = right;
        m_leftResult = m_intersection.CalculateLeftEdge();
        m_rightResult = m_intersection.CalculateRightEdge();
    }

    // A fitted edge, read from the intersecting road: every tangent point
    // on its line or circle and every centre its radius from both, as GEOS
    // measures them; the chainages the lengths of the parts.
    void ExpectSound(const EDGEGEOMETRY& e, const CURVELAYOUT& curve, int hand) {
        SCOPED_TRACE(hand > 0 ? "left edge" : "right edge");
        ASSERT_EQ(e.fit, EdgeFit::kFitted);
        const double rc = curve.centralRadius;
        EXPECT_NEAR(m_geos.Distance(e.CC, e.BCC), rc, kClose);
        EXPECT_NEAR(m_geos.Distance(e.CC, e.ECC), rc, kClose);
        // The road side, then the main-road side, each from its end towards
        // PI. An arc alone was fitted by the edge calculation: it touches the
        // main road's near edge, the circle about C through End.
        if (e.leadInType == kPortionNone && e.leadOutType == kPortionNone) {
            const double nearEdge = m_geos.Distance(kCentre, e.End);
            EXPECT_NEAR(m_geos.Distance(kCentre, e.ECC), nearEdge, kClose);
            EXPECT_NEAR(m_geos.Distance(kCentre, e.CC), nearEdge + rc, kClose);
        }
        ExpectEnd(e.Beg, e.PI, e.leadInType,
                  curve.leadInType == kPortionTaper ? curve.leadInTaper : curve.leadInRadius,
                  curve.leadInPiOffset, e.BCIn, e.CCIn, e.BCC, e.CC, rc, hand);
        if (e.leadInType != kPortionNone || e.leadOutType != kPortionNone)
            ExpectEnd(e.End, e.PI, e.leadOutType,
                      curve.leadOutType == kPortionTaper ? curve.leadOutTaper : curve.leadOutRadius,
                      curve.leadOutPiOffset, e.ECOut, e.CCOut, e.ECC, e.CC, rc, -hand);

        // Chainages: straight parts as GEOS measures them, arcs as radius
        // times angle.
        EXPECT_EQ(e.chgBeg, 0.0);
        const bool in = HasLeadIn(e);
        const bool out = HasLeadOut(e);
        double at = 0.0;
        if (in) {
            at += m_geos.Distance(e.Beg, e.BCIn);
            EXPECT_NEAR(e.chgBCIn, at, kClose);
            at += e.leadInType == kPortionCurve ? curve.leadInRadius * AngleAt(e.CCIn, e.BCIn, e.BCC)
                                                : m_geos.Distance(e.BCIn, e.BCC);
        } else {
            at += m_geos.Distance(e.Beg, e.BCC);
        }
        EXPECT_NEAR(e.chgBCC, at, kClose);
        at += rc * AngleAt(e.CC, e.BCC, e.ECC);
        EXPECT_NEAR(e.chgECC, at, kClose);
        const PlanPoint& last = out ? e.ECOut : e.ECC;
        if (out) {
            at += e.leadOutType == kPortionCurve ? curve.leadOutRadius * AngleAt(e.CCOut, e.ECC, e.ECOut)
                                                 : m_geos.Distance(e.ECC, e.ECOut);
            EXPECT_NEAR(e.chgECOut, at, kClose);
        }
        at += m_geos.Distance(kCentre, last) * AngleAt(kCentre, last, e.End);
        EXPECT_NEAR(e.chgEnd, at, kClose);
    }

    // One end of an edge: without a portion the arc touches the edge line;
    // a taper leaves the line at its PI offset turned towards the arc by
    // the taper's angle, and the arc touches the taper; a curve of the
    // radius touches the line at the PI offset and holds the arc inside it.
    void ExpectEnd(const PlanPoint& end, const PlanPoint& pi, int type, double size, double offset,
                   const PlanPoint& start, const PlanPoint& centre, const PlanPoint& tangent,
                   const PlanPoint& cc, double rc, int turn) {
        if (type == kPortionNone) {
            EXPECT_NEAR(m_geos.LineDistance(tangent, end, pi), 0.0, kClose);
            EXPECT_NEAR(m_geos.LineDistance(cc, end, pi), rc, kClose);
            return;
        }
        EXPECT_NEAR(m_geos.Distance(pi, start), offset, kClose);
        EXPECT_NEAR(m_geos.LineDistance(start, end, pi), 0.0, kClose);
        if (type == kPortionTaper) {
            const PlanPoint d = Minus(pi, end);
            const double towards = std::atan2(d.y, d.x) + turn * std::atan2(1.0, size);
            const PlanPoint along = At(start, towards, 50.0);
            EXPECT_NEAR(m_geos.LineDistance(tangent, start, along), 0.0, kClose);
            EXPECT_NEAR(m_geos.LineDistance(cc, start, along), rc, kClose);
            return;
        }
        EXPECT_NEAR(m_geos.LineDistance(centre, end, pi), size, kClose);
        EXPECT_NEAR(m_geos.Distance(centre, start), size, kClose);
        EXPECT_NEAR(m_geos.Distance(centre, tangent), size, kClose);
        EXPECT_NEAR(m_geos.Distance(centre, cc), size - rc, kClose);
    }

    CRoadIntersection m_intersection{DetachedIntersection{}};
    PlanGeosReference m_geos;
    int m_leftResult = -1;
    int m_rightResult = -1;
};

// The arc alone between the road edges, on a square road and one at 60
// degrees: its centre, tangent points and PI where the hand-worked fillet
// puts them, both edges read from the intersecting road.
TEST_F(EdgeCalculation, AnArcAloneJoinsTheRoadEdgesWhereTheHandWorkedFilletLiesIt) {
    for (const double bearing : {0.0, 30.0 * kDegree}) {
        SCOPED_TRACE(bearing);
        Calculate(bearing, kFillet, kFillet);
        ASSERT_EQ(m_leftResult, 1);
        ASSERT_EQ(m_rightResult, 1);
        for (const int hand : {1, -1}) {
            const EDGEGEOMETRY& e = hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
            const HandSide side{bearing, hand};
            const HandSide::Fillet f = side.ArcOf(15.0);
            EXPECT_AT(e.Beg, side.RoadEnd());
            EXPECT_AT(e.End, side.MainEnd());
            EXPECT_AT(e.CC, f.centre);
            EXPECT_AT(e.BCC, f.roadTangent);
            EXPECT_AT(e.ECC, f.mainTangent);
            EXPECT_AT(e.PI, f.pi);
            ExpectSound(e, kFillet, hand);
        }
    }
}

struct FitCase {
    const char* what;
    CURVELAYOUT left;
    CURVELAYOUT right;
    EdgeFit leftFit;
    EdgeFit rightFit;
};

// The portions' combinations on both layouts: the fitted ones sound and
// with the lead-out's PI where the hand-worked tangent puts it, the others
// not fitted, for their reason, the other edge unaffected.
TEST_F(EdgeCalculation, EachCombinationOfPortionsFitsOrSaysWhyNot) {
    const Portion curve30{kPortionCurve, 30.0, 12.0};
    const Portion curve40{kPortionCurve, 40.0, 9.0};
    // Tangents long enough for the obtuse corner too.
    const Portion long30{kPortionCurve, 30.0, 18.0};
    const Portion long40{kPortionCurve, 40.0, 18.0};
    const std::vector<FitCase> cases = {
        {"curves both ends", Curve({kPortionCurve, 45.0, 12.0}, 15.0, {kPortionCurve, 60.0, 14.0}), Curve(long40, 12.0, long30), EdgeFit::kFitted,
         EdgeFit::kFitted},
        {"tapers of different ratios", Curve({kPortionTaper, 5.0, 20.0}, 15.0, {kPortionTaper, 8.0, 25.0}),
         Curve({kPortionTaper, 10.0, 18.0}, 15.0, {kPortionTaper, 4.0, 16.0}), EdgeFit::kFitted,
         EdgeFit::kFitted},
        {"a lead-in taper alone", Curve({kPortionTaper, 6.0, 15.0}, 15.0, {}),
         Curve({kPortionTaper, 7.0, 30.0}, 15.0, {}), EdgeFit::kFitted, EdgeFit::kFitted},
        {"a lead-out taper alone", Curve({}, 15.0, {kPortionTaper, 6.0, 15.0}),
         Curve({}, 15.0, {kPortionTaper, 9.0, 20.0}), EdgeFit::kFitted, EdgeFit::kFitted},
        {"a lead-in curve without a lead-out", Curve(curve30, 15.0, {}), kFillet, EdgeFit::kCurveWithoutCurve,
         EdgeFit::kFitted},
        {"a lead-out curve after a taper", kFillet, Curve({kPortionTaper, 5.0, 10.0}, 15.0, curve30),
         EdgeFit::kFitted, EdgeFit::kCurveWithoutCurve},
        {"a central radius above the smaller lead radius", Curve(curve30, 30.5, curve40), kFillet,
         EdgeFit::kCentralAboveLead, EdgeFit::kFitted},
        {"no central radius", kFillet, Curve(curve30, 0.0, curve40), EdgeFit::kFitted,
         EdgeFit::kNoCentralRadius},
        {"a lead-out curve without a PI offset", Curve(curve30, 15.0, {kPortionCurve, 30.0, 0.0}), kFillet,
         EdgeFit::kNoPiOffset, EdgeFit::kFitted},
        {"lead curves too far apart for the central radius",
         Curve({kPortionCurve, 20.0, 60.0}, 19.0, {kPortionCurve, 20.0, 3.0}), kFillet,
         EdgeFit::kLeadCurvesApart, EdgeFit::kFitted},
    };
    for (const double bearing : {0.0, 30.0 * kDegree}) {
        for (const FitCase& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (bearing == 0.0 ? ", square" : ", at 60 degrees"));
            Calculate(bearing, k.left, k.right);
            for (const int hand : {1, -1}) {
                const EDGEGEOMETRY& e = hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
                const CURVELAYOUT& curve = hand > 0 ? k.left : k.right;
                const EdgeFit expected = hand > 0 ? k.leftFit : k.rightFit;
                EXPECT_EQ(hand > 0 ? m_leftResult : m_rightResult, expected == EdgeFit::kFitted ? 1 : 0);
                ASSERT_EQ(e.fit, expected) << (hand > 0 ? "left" : "right");
                const HandSide side{bearing, hand};
                if (curve.leadOutType != kPortionNone && curve.leadOutPiOffset > 1e-12)
                    EXPECT_AT(e.PI, side.LeadOutPI(curve.leadOutPiOffset));
                else
                    EXPECT_AT(e.PI, side.ArcOf(curve.centralRadius).pi);
                if (expected == EdgeFit::kFitted) {
                    ExpectSound(e, curve, hand);
                    continue;
                }
                // Not fitted: no chainages, no profile, and the right edge
                // left as it was built, from the main road.
                EXPECT_EQ(e.chgEnd, 0.0);
                EXPECT_EQ(e.profile.sixth, 0.0);
                EXPECT_AT(hand > 0 ? e.Beg : e.End, side.RoadEnd());
            }
        }
    }
}

// The lead-out's PI offset of 0 on a lead-out curve: the PI comes from the
// arc between the road edges, and then the curves cannot be fitted.
TEST_F(EdgeCalculation, ALeadOutCurveWithoutOffsetTakesTheArcsPIAndIsNotFitted) {
    const CURVELAYOUT curve = Curve({kPortionCurve, 30.0, 12.0}, 15.0, {kPortionCurve, 30.0, 0.0});
    Calculate(0.0, curve, curve);
    for (const int hand : {1, -1}) {
        const EDGEGEOMETRY& e = hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
        const HandSide::Fillet f = HandSide{0.0, hand}.ArcOf(15.0);
        EXPECT_AT(e.PI, f.pi);
        EXPECT_AT(e.CC, f.centre);
        EXPECT_EQ(e.fit, EdgeFit::kNoPiOffset);
    }
    EXPECT_EQ(EdgeNotFittedMessage("Right", m_intersection.rightEdge.fit),
              "Cannot fit the Right edge: a lead-in or lead-out has no PI offset");
}

// A central radius equal to the lead-in's radius, the lead-out's offset
// chosen so that the lead-out curve touches the lead-in curve from outside
// it: the lead-in curve is the central arc itself, which starts where the
// lead-in begins and touches the lead-out curve. A central radius a little
// larger is refused.
TEST_F(EdgeCalculation, ACentralRadiusEqualToTheLeadRadiusIsFittedAndOneLargerIsNot) {
    constexpr double kLeadIn = 15.0;
    constexpr double kLeadOut = 40.0;
    constexpr double kInOffset = 12.0;
    // Just inside touching, as the lead curves' centres are compared to
    // four decimals.
    constexpr double kApart = kLeadOut - kLeadIn - 1e-7;
    for (const double bearing : {0.0, 30.0 * kDegree}) {
        SCOPED_TRACE(bearing);
        const HandSide side{bearing, 1};
        // The lead curves' centres for a lead-out offset, by hand: the PI
        // moves with the offset.
        const auto apart = [&](double outOffset) {
            const PlanPoint pi = side.LeadOutPI(outOffset);
            const PlanPoint in = At(At(pi, bearing, kInOffset), side.Outwards(), kLeadIn);
            const PlanPoint towardsEnd = Minus(side.MainEnd(), pi);
            const double b2 = std::atan2(towardsEnd.y, towardsEnd.x);
            const PlanPoint out = At(At(pi, b2, outOffset), b2 + kPi / 2.0, kLeadOut);
            return Length(Minus(in, out)) - kApart;
        };
        double low = 1.0, high = 30.0;
        ASSERT_LT(apart(low) * apart(high), 0.0);
        for (int i = 0; i < 200; ++i) {
            const double middle = (low + high) / 2.0;
            (apart(middle) * apart(low) > 0.0 ? low : high) = middle;
        }
        const CURVELAYOUT equal = Curve({kPortionCurve, kLeadIn, kInOffset}, kLeadIn,
                                        {kPortionCurve, kLeadOut, (low + high) / 2.0});
        Calculate(bearing, equal, kFillet);
        const EDGEGEOMETRY& e = m_intersection.leftEdge;
        ASSERT_EQ(e.fit, EdgeFit::kFitted);
        EXPECT_AT(e.CC, e.CCIn);
        EXPECT_AT(e.BCC, e.BCIn);
        ExpectSound(e, equal, 1);
        EXPECT_NEAR(e.chgBCC - e.chgBCIn, 0.0, kClose);

        CURVELAYOUT larger = equal;
        larger.centralRadius = kLeadIn + 0.001;
        Calculate(bearing, larger, kFillet);
        EXPECT_EQ(m_intersection.leftEdge.fit, EdgeFit::kCentralAboveLead);
    }
}

// Bell-mouth mode: each edge's stored start and PI stand (both read from the
// intersecting road), the portions are fitted about that PI with the
// intersecting road's bearing from the layout, the end is built on the near
// edge; a second calculation gives the same edges.
TEST_F(EdgeCalculation, InBellmouthModeTheStoredStartAndPIStandAndTheEndIsBuilt) {
    const CURVELAYOUT tapers = Curve({kPortionTaper, 5.0, 20.0}, 15.0, {kPortionTaper, 8.0, 25.0});
    roadModules().intersection.bellmouth = 1;
    Lay(m_intersection, 30.0 * kDegree);
    m_intersection.leftCurve = m_intersection.rightCurve = tapers;
    for (const int hand : {1, -1}) {
        EDGEGEOMETRY& e = hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
        const HandSide side{30.0 * kDegree, hand};
        e.Beg = At(side.RoadEnd(), 30.0 * kDegree, 5.0);
        e.PI = At(side.LeadOutPI(25.0), 30.0 * kDegree, 1.5);
    }
    const EDGEGEOMETRY storedLeft = m_intersection.leftEdge;
    const EDGEGEOMETRY storedRight = m_intersection.rightEdge;
    ASSERT_EQ(m_intersection.CalculateLeftEdge(), 1);
    ASSERT_EQ(m_intersection.CalculateRightEdge(), 1);
    for (const int hand : {1, -1}) {
        const EDGEGEOMETRY& e = hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
        const EDGEGEOMETRY& stored = hand > 0 ? storedLeft : storedRight;
        EXPECT_AT(e.Beg, stored.Beg);
        EXPECT_AT(e.PI, stored.PI);
        EXPECT_AT(e.End, (HandSide{30.0 * kDegree, hand}.MainEnd()));
        ExpectSound(e, tapers, hand);
    }
    const EDGEGEOMETRY firstLeft = m_intersection.leftEdge;
    const EDGEGEOMETRY firstRight = m_intersection.rightEdge;
    ASSERT_EQ(m_intersection.CalculateLeftEdge(), 1);
    ASSERT_EQ(m_intersection.CalculateRightEdge(), 1);
    EXPECT_AT(m_intersection.leftEdge.CC, firstLeft.CC);
    EXPECT_AT(m_intersection.rightEdge.CC, firstRight.CC);
    EXPECT_AT(m_intersection.rightEdge.Beg, firstRight.Beg);
    EXPECT_DOUBLE_EQ(m_intersection.rightEdge.chgEnd, firstRight.chgEnd);
}

// The intersecting road's edge passing by the main road's near edge, with
// the main road's centre to its right (the left edge of a road running
// east) and to its left (the right edge of a road running west).
TEST_F(EdgeCalculation, AnEdgeThatMissesTheMainRoadOnEitherSideIsNotFitted) {
    struct Case {
        double bearing;
        int hand;
    };
    for (const Case k : {Case{90.0 * kDegree, 1}, Case{270.0 * kDegree, -1}}) {
        Lay(m_intersection, k.bearing);
        (k.hand > 0 ? m_intersection.layout[kIntersectingRoad].widthLeft
                    : m_intersection.layout[kIntersectingRoad].widthRight) = 8.0;
        m_intersection.leftCurve = m_intersection.rightCurve = kFillet;
        const int result =
            k.hand > 0 ? m_intersection.CalculateLeftEdge() : m_intersection.CalculateRightEdge();
        EXPECT_EQ(result, 0);
        const EDGEGEOMETRY& e = k.hand > 0 ? m_intersection.leftEdge : m_intersection.rightEdge;
        EXPECT_EQ(e.fit, EdgeFit::kMissesMainRoad);
        EXPECT_EQ(e.chgEnd, 0.0);
    }
    EXPECT_EQ(EdgeNotFittedMessage("Left", EdgeFit::kMissesMainRoad),
              "Cannot fit the Left edge: the intersecting road's edge does not reach the main road's edge");
}

// The profile of both edges: the ends' levels from the widths and
// crossfalls of their sides, the grades from the curve layouts.
TEST_F(EdgeCalculation, EachEdgesProfileStartsAndEndsAtItsSidesEdgeLevels) {
    Calculate(30.0 * kDegree, kFillet, Curve({kPortionTaper, 5.0, 20.0}, 15.0, {kPortionTaper, 8.0, 25.0}));
    const EDGEPROFILE& left = m_intersection.leftEdge.profile;
    EXPECT_NEAR(left.startLevel, 50.0 + 4.0 * -2.0 / 100.0, 1e-12);
    EXPECT_NEAR(left.endLevel, 48.0 + 5.0 * -2.5 / 100.0, 1e-12);
    EXPECT_DOUBLE_EQ(left.startGrade, -2.5);
    EXPECT_DOUBLE_EQ(left.endGrade, -1.5);
    EXPECT_NEAR(left.sixth, m_intersection.leftEdge.chgEnd / 6.0, 1e-12);
    const EDGEPROFILE& right = m_intersection.rightEdge.profile;
    EXPECT_NEAR(right.startLevel, 50.0 + 3.5 * -3.0 / 100.0, 1e-12);
    EXPECT_NEAR(right.endLevel, 49.0 + 6.0 * -1.5 / 100.0, 1e-12);
    EXPECT_NEAR(right.sixth, m_intersection.rightEdge.chgEnd / 6.0, 1e-12);
    const double end = m_intersection.rightEdge.chgEnd;
    EXPECT_NEAR(CRoadIntersection::EdgeLevel(0.0, right), right.startLevel, 1e-12);
    EXPECT_NEAR(CRoadIntersection::EdgeLevel(end, right), right.endLevel, 1e-9);
}

}  // namespace
