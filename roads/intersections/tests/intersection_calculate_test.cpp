#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "edge_layouts.h"
#include "intersections/edge_fit_message.h"
#include "intersections/intersection_event_hook.h"
#include "intersections/road_intersection.h"
#include "plan_geos_reference.h"
#include "platform/proj/projection.h"
#include "road_window_drawing.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"

namespace {

using namespace edge_layouts;

CURVELAYOUT Arc(double central) {
    CURVELAYOUT c;
    c.centralRadius = central;
    return c;
}

class IntersectionCalculate : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Vazuv", "Ratio", "1");
        m_intersection = &makeCurrentIntersection();
        Lay(*m_intersection, 30.0 * kDegree);
        m_intersection->leftCurve = m_intersection->rightCurve = Arc(15.0);
        // Whatever the hand-worked layout set, the calculation finds the arc.
        m_intersection->centre = {};
        m_intersection->side = 0;
        m_intersection->radiusAtIntersection = 0.0;
        values().layoutValid = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        CloseRoadIntersection();
        dbfCloseRoadWindow();
        VazuvTest::TearDown();
    }
    static IntersectionValues& values() { return roadModules().intersection; }
    // What a repaint of the road window draws.
    static std::vector<tDrawnLine> Repainted() {
        return roadDrawnLines(roadWindowCalls([] { dbfRoadWnd()->OnPaint(); }));
    }

    CRoadIntersection* m_intersection = nullptr;
    PlanGeosReference m_geos;
};

// The arc through the three main-road points: its centre, side, radius at
// the intersection point and far edge (the main road's left width from it,
// towards the centre, as the intersecting road lies outside the arc); both
// edges as the edge calculation builds them; the road window showing the
// layout and drawing it again on every repaint.
TEST_F(IntersectionCalculate, AnArcedMainRoadIsCalculatedShownAndDrawnAgainOnRepaint) {
    ASSERT_EQ(m_intersection->Calculate(), 1);
    EXPECT_NEAR(m_intersection->centre.y, kCentre.y, 1e-6);
    EXPECT_NEAR(m_intersection->centre.x, kCentre.x, 1e-6);
    EXPECT_EQ(m_intersection->side, -1);
    EXPECT_NEAR(m_intersection->radiusAtIntersection, kRadius, 1e-6);
    for (const PlanPoint& f : m_intersection->farEdge)
        EXPECT_NEAR(m_geos.Distance(f, kCentre), kRadius - 7.0, 1e-6);
    EXPECT_NEAR(m_intersection->farEdge[1].y, kCentre.y, 1e-6);
    EXPECT_EQ(m_intersection->leftEdge.fit, EdgeFit::kFitted);
    EXPECT_EQ(m_intersection->rightEdge.fit, EdgeFit::kFitted);
    const HandSide::Fillet left = HandSide{30.0 * kDegree, 1}.ArcOf(15.0);
    EXPECT_NEAR(m_intersection->leftEdge.CC.y, left.centre.y, 1e-6);
    EXPECT_NEAR(m_intersection->leftEdge.CC.x, left.centre.x, 1e-6);
    EXPECT_EQ(values().calculated, 1);
    EXPECT_TRUE(tMessageBoxTexts().empty());

    ASSERT_NE(dbfRoadWnd(), nullptr);
    EXPECT_EQ(dbfRoadWnd()->GetLayout(), 1);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    for (const LAYOUTPOINT& p : m_intersection->layout) {
        EXPECT_TRUE(std::min(view.left, view.right) <= p.y && p.y <= std::max(view.left, view.right)) << p.y;
        EXPECT_TRUE(std::min(view.bottom, view.top) <= p.x && p.x <= std::max(view.bottom, view.top)) << p.x;
    }
    EXPECT_GT(Repainted().size(), 10u);
    // Not calculated any more (an edit), the repaint draws nothing of it.
    values().calculated = 0;
    EXPECT_TRUE(Repainted().empty());
}

// The hook answers repaints alone, and only while the current intersection
// is calculated.
TEST_F(IntersectionCalculate, TheHookDrawsOnRepaintsOfACalculatedIntersectionOnly) {
    ASSERT_EQ(m_intersection->Calculate(), 1);
    const auto drawnFor = [](int kind) {
        EVENT event;
        event.kind = kind;
        return roadDrawnLines(roadWindowCalls([&event] { IntersectionEventHook(&event); })).size();
    };
    EXPECT_GT(drawnFor(kRoadPaint), 10u);
    EXPECT_EQ(drawnFor(kRoadLeftDown), 0u);
    EXPECT_EQ(drawnFor(kRoadKey), 0u);
    CloseRoadIntersection();
    EXPECT_EQ(drawnFor(kRoadPaint), 0u);
}

// A straight main road: the intersection point moves a millimetre in both
// ordinates and stays moved, and the arc through the three is very large.
TEST_F(IntersectionCalculate, AStraightMainRoadMovesTheIntersectionPointAndStaysMoved) {
    IntersectionLayout& layout = m_intersection->layout;
    layout[kMainRoadLeft].y = 900.0;
    layout[kMainRoadLeft].x = 2100.0;
    layout[kMainRoadRight].y = 1080.0;
    layout[kMainRoadRight].x = 2100.0;
    ASSERT_EQ(m_intersection->Calculate(), 1);
    EXPECT_DOUBLE_EQ(layout[kIntersectionPoint].y, 1000.001);
    EXPECT_DOUBLE_EQ(layout[kIntersectionPoint].x, 2100.001);
    EXPECT_GT(m_intersection->radiusAtIntersection, 1e5);
    EXPECT_EQ(m_intersection->side, -1);
    EXPECT_EQ(m_intersection->leftEdge.fit, EdgeFit::kFitted);
    EXPECT_EQ(m_intersection->rightEdge.fit, EdgeFit::kFitted);
    EXPECT_EQ(values().calculated, 1);
}

// The main-road points in line with the intersection point outside them: no
// arc, said so, nothing calculated, an earlier calculation no longer
// counting.
TEST_F(IntersectionCalculate, MainRoadPointsInLineWithTheIntersectionPointOutsideAreRefused) {
    IntersectionLayout& layout = m_intersection->layout;
    layout[kMainRoadLeft].y = 1040.0;
    layout[kMainRoadLeft].x = 2100.0;
    layout[kMainRoadRight].y = 1080.0;
    layout[kMainRoadRight].x = 2100.0;
    values().calculated = 1;
    EXPECT_EQ(m_intersection->Calculate(), 0);
    EXPECT_EQ(values().calculated, 0);
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(kNoMainRoadArcMessage), std::string::npos);
    EXPECT_EQ(m_intersection->leftEdge.fit, EdgeFit::kNotCalculated);
    EXPECT_EQ(m_intersection->centre.y, 0.0);
    EXPECT_EQ(m_intersection->centre.x, 0.0);
}

// An edge that cannot be fitted is named with its reason, the other edge
// stands, and the intersection does not count as calculated.
TEST_F(IntersectionCalculate, AnEdgeThatCannotBeFittedIsToldAndTheIntersectionIsNotCalculated) {
    CURVELAYOUT leadInOnly = Arc(15.0);
    leadInOnly.leadInType = kPortionCurve;
    leadInOnly.leadInRadius = 30.0;
    leadInOnly.leadInPiOffset = 12.0;
    m_intersection->rightCurve = leadInOnly;
    values().calculated = 1;
    ASSERT_EQ(m_intersection->Calculate(), 1);
    EXPECT_EQ(values().calculated, 0);
    EXPECT_EQ(m_intersection->leftEdge.fit, EdgeFit::kFitted);
    EXPECT_EQ(m_intersection->rightEdge.fit, EdgeFit::kCurveWithoutCurve);
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(EdgeNotFittedMessage("Right", EdgeFit::kCurveWithoutCurve)), std::string::npos);
    EXPECT_EQ(boxes[0].find("Left"), std::string::npos);
}

// Escape during the edges ends the calculation before the listings and
// the drawing, the calculated flag left as it was; the CAD dump draws in the
// CAD window alone, the road window left unmade.
TEST_F(IntersectionCalculate, EscapeEndsBeforeTheDrawingAndTheCadDumpLeavesTheRoadWindowAlone) {
    m_cad->SetAbortFlag(true);
    values().calculated = 1;
    EXPECT_EQ(m_intersection->Calculate(), 0);
    EXPECT_EQ(values().calculated, 1);
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    m_cad->SetAbortFlag(false);
    values().escape = 0;
    values().calculated = 0;

    m_intersection->cad = m_cad.get();
    m_intersection->cadDump = 1;
    ASSERT_EQ(m_intersection->Calculate(), 1);
    EXPECT_EQ(values().calculated, 1);
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_GE(m_cad->gsGetLayerIndexFromName("__INTERSECT"), 0);
}

// The road window's plan faces the way the CAD window shows the same
// coordinates, in either hemisphere's drawing: the intersecting road's
// point, the main road's left point and the left edge's end lie on the
// same side of the intersection point across and up, each window's pixels
// read through its own mapping (a mirrored or turned plan puts one of
// them on the other side).
class IntersectionPlanFacing : public IntersectionCalculate, public ::testing::WithParamInterface<int> {
protected:
    // Pixels of the points across and down from the intersection point's.
    template <class ToPixel>
    static std::vector<std::pair<long, long>> FromCrossing(const std::vector<PlanPoint>& points,
                                                           ToPixel pixel) {
        const auto [crossingAcross, crossingDown] = pixel(Crossing());
        std::vector<std::pair<long, long>> offsets;
        for (const PlanPoint& p : points) {
            const auto [across, down] = pixel(p);
            offsets.emplace_back(across - crossingAcross, down - crossingDown);
        }
        return offsets;
    }
    static int Sign(long v) { return (v > 0) - (v < 0); }
};

TEST_P(IntersectionPlanFacing, TheRoadWindowShowsTheLayoutAsTheCadWindowDoes) {
    const int northern = GetParam();
    coreSetJobDefaultInt("Global", "Projection", 0);
    coreSetJobDefaultInt("Global", "Hemisphere", northern);
    coreSetJobDefault("Global", "MidH", "1000");
    coreSetJobDefault("Global", "MidV", "2100");
    projInitGlobalConstants();
    dbfSetupDrawing(1);
    m_cad->gsZoomRect(850.0, 1950.0, 1150.0, 2250.0);
    double scale = 0.0, unitFactor = 0.0, originX = 0.0, originY = 0.0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    char paper[32] = {};
    m_cad->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast,
                             &originX, &originY, &reversed);
    ASSERT_EQ(cartesian, 0);
    ASSERT_EQ(reversed, northern != 0 ? 0 : 1);

    ASSERT_EQ(m_intersection->Calculate(), 1);
    ASSERT_NE(dbfRoadWnd(), nullptr);
    const IntersectionLayout& layout = m_intersection->layout;
    const auto place = [&layout](int n) { return PlanPoint{layout[n].y, layout[n].x}; };
    const std::vector<PlanPoint> points = {place(kIntersectingRoad), place(kMainRoadLeft),
                                           m_intersection->leftEdge.End};
    const auto road = FromCrossing(points, [](const PlanPoint& p) {
        const CPoint at = dbfRoadWindowCoords(p.y, p.x);
        return std::pair<long, long>{at.x, at.y};
    });
    m_intersection->cad = m_cad.get();
    m_intersection->cadDump = 1;
    ASSERT_EQ(m_intersection->Calculate(), 1);
    const auto cad = FromCrossing(points, [this](const PlanPoint& p) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(p.y, p.x, &px, &py);
        return std::pair<long, long>{px, py};
    });
    for (std::size_t n = 0; n < points.size(); ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(Sign(cad[n].first), 0);
        ASSERT_NE(Sign(cad[n].second), 0);
        EXPECT_EQ(Sign(road[n].first), Sign(cad[n].first));
        EXPECT_EQ(Sign(road[n].second), Sign(cad[n].second));
    }
}

INSTANTIATE_TEST_SUITE_P(Hemispheres, IntersectionPlanFacing, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param != 0 ? "Northern" : "Southern";
                         });

}  // namespace
