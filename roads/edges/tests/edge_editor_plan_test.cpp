// The edge view's cursor followed in plan: the CAD window's coordinates and
// track marker (read back from the window's plot copy) on a road laid out by hand (straights, curves either way, a
// transition), and Follow Me panning the CAD view only when the track
// point leaves it and never while the CAD window redraws.

#include <gtest/gtest.h>

#include <cmath>

#include "cad/window/cad_window.h"
#include "edge_editor_fixture.h"
#include "edge_hand_road.h"
#include "platform/gdi/recording_dc.h"
#include "site_points_fixture.h"

namespace edge_editor_plan_test {

using namespace edge_hand_road;

struct ZoomRect {
    double x1, y1, x2, y2;
    double MidAcross() const { return (x1 + x2) / 2; }
    double MidUp() const { return (y1 + y2) / 2; }
};

class EdgeEditorPlanTest : public SitePlotCopyTest<EdgeEditorTest> {
protected:
    void SetUp() override {
        SitePlotCopyTest<EdgeEditorTest>::SetUp();
        m_cad->MoveWindow(0, 0, 600, 600);
    }
    void TearDown() override {
        m_cad->OtherPaintHook(nullptr, nullptr);
        SitePlotCopyTest<EdgeEditorTest>::TearDown();
    }
    // The track marker's cross drawn about the spot: a line across and a
    // line up, each with its middle there.
    bool CrossAt(Spot s, double tolerance) {
        bool across = false, up = false;
        for (const tPlotted& p : PlottedOf(kRecLine)) {
            if (std::hypot((p.x1 + p.x2) / 2 - s.y, (p.y1 + p.y2) / 2 - s.x) > tolerance)
                continue;
            across = across || (std::fabs(p.y1 - p.y2) < 1e-9 && std::fabs(p.x1 - p.x2) > 0);
            up = up || (std::fabs(p.x1 - p.x2) < 1e-9 && std::fabs(p.y1 - p.y2) > 0);
        }
        return across && up;
    }
    // The editor open with the hand road's elements in place of the file's.
    CEdgeControl* OnHandRoad() {
        CEdgeControl* control = Opened("s,0,0,1000,5000,30.0000,0\ns,450,0,1225,5389.711432,30.0000,0\n");
        if (!control)
            return nullptr;
        control->HorizontalElements().Destroy();
        for (HorElement* e : m_road.Elements())
            control->HorizontalElements().Add(static_cast<UI_ELEMENT*>(nullptr), e);
        return control;
    }
    ZoomRect Zoom() const {
        ZoomRect r{};
        m_cad->gsGetZoomRect(&r.x1, &r.y1, &r.x2, &r.y2);
        return r;
    }
    // The CAD view 120 m square about the spot (Y across, X up).
    void ZoomAbout(Spot s) {
        m_cad->gsZoomRect(s.y - 60, s.x - 60, s.y + 60, s.x + 60);
        PeekAndPump();
    }
    void ToggleFollowMe() {
        uiQueueAnswer(IDOK);
        Key('f');
        uiClearAnswers();
    }
    bool CoordsAt(Spot s, double tolerance) const {
        return std::hypot(m_cad->GetLastCoordX() - s.y, m_cad->GetLastCoordY() - s.x) < tolerance;
    }
    const HandRoad m_road;
};

TEST_F(EdgeEditorPlanTest, TheTrackFollowsStraightsCurvesAndTransitions) {
    ASSERT_NE(OnHandRoad(), nullptr);
    const HandRoad& r = m_road;
    constexpr double kQuarter = 90 * kDegree;
    const struct {
        const char* what;
        double chainage;
        Spot expected;
        double tolerance;
    } cases[] = {
        {"the first straight", 50, Along(r.p0, r.b0, 50), 1e-6},
        {"the right curve", 140, Along(r.c1, r.b0 - kQuarter + 40.0 / 200.0, 200), 1e-6},
        {"the left curve", 220, Along(r.c2, r.b2 + kQuarter - 40.0 / 150.0, 150), 1e-6},
        {"the straight between", 300, Along(r.p3, r.b3, 30), 1e-6},
        {"the transition", 335.5, Walked(r.p4, 15.5, [&](double s) { return r.TransitionHeading(s); }), 2e-3},
        {"the curve after it", 375, Along(r.c3, r.b5 - kQuarter + 15.0 / 300.0, 300), 1e-3},
        {"an element's start", 270, r.p3, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartPlotting();
        MoveTo(c.chainage, -4);
        EXPECT_TRUE(CrossAt(c.expected, c.tolerance));
        EXPECT_TRUE(CoordsAt(c.expected, c.tolerance))
            << m_cad->GetLastCoordX() << ", " << m_cad->GetLastCoordY() << " not " << c.expected.y << ", "
            << c.expected.x;
    }
    // Beyond the last element's start there is no track point: the
    // coordinates stay where the last one put them.
    MoveTo(455, -4);
    EXPECT_TRUE(CoordsAt(cases[6].expected, 1e-6));
}

TEST_F(EdgeEditorPlanTest, FollowMePansOnlyWhenTheTrackPointLeavesTheView) {
    ASSERT_NE(OnHandRoad(), nullptr);
    ZoomAbout(m_road.p0);
    const ZoomRect start = Zoom();
    // Off: the view stays wherever the point goes.
    MoveTo(140, -4);
    EXPECT_DOUBLE_EQ(Zoom().MidAcross(), start.MidAcross());

    ToggleFollowMe();
    EXPECT_EQ(edgeState().followMe, 1);
    // Within the view nothing moves.
    MoveTo(40, -4);
    EXPECT_DOUBLE_EQ(Zoom().MidAcross(), start.MidAcross());
    EXPECT_DOUBLE_EQ(Zoom().MidUp(), start.MidUp());
    // Out of it the view is centred on the point, its size kept.
    MoveTo(140, -4);
    const Spot at = Along(m_road.c1, m_road.b0 - 90 * kDegree + 40.0 / 200.0, 200);
    const ZoomRect panned = Zoom();
    EXPECT_NEAR(panned.MidAcross(), at.y, 1e-6);
    EXPECT_NEAR(panned.MidUp(), at.x, 1e-6);
    EXPECT_NEAR(panned.x2 - panned.x1, start.x2 - start.x1, 1e-6);
    EXPECT_NEAR(panned.y2 - panned.y1, start.y2 - start.y1, 1e-6);

    ToggleFollowMe();
    EXPECT_EQ(edgeState().followMe, 0);
    MoveTo(400, -4);
    EXPECT_NEAR(Zoom().MidAcross(), at.y, 1e-6);
}

// A cursor move arriving while the CAD window draws its plan.
void MoveDuringRedraw(_bsRECT*) {
    EVENT e{};
    e.kind = kRoadCursorMoved;
    e.x = 400;
    e.y = -4;
    EdgeEditorHook(&e);
}

TEST_F(EdgeEditorPlanTest, FollowMeNeverPansWhileTheCadWindowRedraws) {
    ASSERT_NE(OnHandRoad(), nullptr);
    ZoomAbout(m_road.p0);
    ToggleFollowMe();
    const ZoomRect start = Zoom();
    m_cad->OtherPaintHook(MoveDuringRedraw, nullptr);
    CRecordingDC dc(600, 600);
    m_cad->DrawOn(dc);
    m_cad->OtherPaintHook(nullptr, nullptr);
    // The move was heard (the coordinates went to the point) but the view stayed.
    const Spot at = Along(m_road.p6, m_road.b6, 10);
    EXPECT_TRUE(CoordsAt(at, 1e-6));
    EXPECT_DOUBLE_EQ(Zoom().MidAcross(), start.MidAcross());
    EXPECT_DOUBLE_EQ(Zoom().MidUp(), start.MidUp());
    // The same move after the redraw pans.
    MoveDuringRedraw(nullptr);
    EXPECT_NEAR(Zoom().MidAcross(), at.y, 1e-3);
}

}  // namespace edge_editor_plan_test
