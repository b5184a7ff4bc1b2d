// The horizontal alignment the edge view draws into the CAD window at each
// redraw, read back from the window's plot copy: a straight, a right and a
// left curve (their centres and ends worked out by hand here) and a
// transition (its points against the clothoid's heading integrated finely).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "edge_control_fixture.h"
#include "edge_hand_road.h"
#include "edges/edge_view.h"
#include "horizontal/road_elements.h"
#include "platform/ui/win_app.h"
#include "shell/road_state.h"
#include "site_points_fixture.h"
#include "spread/spread_frame.h"

namespace edge_plan_track_test {

using namespace edge_hand_road;

constexpr int kTrackPen = 5;

class EdgePlanTrackTest : public SitePlotCopyTest<EdgeControlTest> {
protected:
    void SetUp() override {
        SitePlotCopyTest<EdgeControlTest>::SetUp();
        m_savedPen = roadState().defaultPen;
        roadState().defaultPen = kTrackPen;
        m_cad->MoveWindow(0, 0, 600, 600);
    }
    void TearDown() override {
        roadState().defaultPen = m_savedPen;
        SitePlotCopyTest<EdgeControlTest>::TearDown();
    }
    CEdgeControl* Laid(const HandRoad& road) {
        CEdgeControl* control = Made("[DesignCriteria]\nTRH_Method=1\n");
        if (control)
            for (HorElement* e : road.Elements())
                control->HorizontalElements().Add(static_cast<UI_ELEMENT*>(nullptr), e);
        return control;
    }
    std::vector<tPlotted> TrackLines() {
        std::vector<tPlotted> lines;
        for (const tPlotted& p : PlottedOf(kRecLine))
            if (p.pen == kTrackPen)
                lines.push_back(p);
        return lines;
    }
    int m_savedPen = 0;
};

bool Near(double y, double x, Spot s, double tolerance = 1e-6) {
    return std::hypot(y - s.y, x - s.x) < tolerance;
}

TEST_F(EdgePlanTrackTest, StraightsCurvesAndTransitionsAreDrawnWhereTheirGeometryPutsThem) {
    const HandRoad road;
    ASSERT_NE(Laid(road), nullptr);
    StartPlotting();
    _bsRECT none{};
    DrawPlanTrack(&none);

    const std::vector<tPlotted> lines = TrackLines();
    // The straights from each start to the next element's.
    for (const auto& [from, to] :
         {std::pair{road.p0, road.p1}, std::pair{road.p3, road.p4}, std::pair{road.p6, road.p7}}) {
        bool drawn = false;
        for (const tPlotted& p : lines)
            drawn = drawn || (Near(p.x1, p.y1, from) && Near(p.x2, p.y2, to));
        EXPECT_TRUE(drawn) << from.y << ", " << from.x;
    }

    // Each curve from its start to the next element's start about the
    // centre square to its start bearing; the two hands the other way round.
    const std::vector<tPlotted> arcs = PlottedOf(kRecArc);
    ASSERT_EQ(arcs.size(), 3u);
    const struct {
        Spot centre, start, end;
    } curves[] = {{road.c1, road.p1, road.p2}, {road.c2, road.p2, road.p3}, {road.c3, road.p5, road.p6}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arcs[i].pen, kTrackPen);
        EXPECT_TRUE(Near(arcs[i].x1, arcs[i].y1, curves[i].centre, 1e-6));
        EXPECT_TRUE(Near(arcs[i].x2, arcs[i].y2, curves[i].start, 1e-6));
        EXPECT_TRUE(Near(arcs[i].x3, arcs[i].y3, curves[i].end, 1e-6));
    }
    // Right-hand curves turn with the bearings, clockwise: the window's
    // reversed arcs (the vertical editor's plan test paints them so).
    EXPECT_EQ(arcs[0].reverse, 1);
    EXPECT_EQ(arcs[1].reverse, 0);
    EXPECT_EQ(arcs[2].reverse, 1);

    // The transition a metre apart from its start to the curve's start,
    // through the clothoid's points.
    std::vector<tPlotted> chain;
    for (const tPlotted& p : lines)
        if (std::hypot(p.x2 - p.x1, p.y2 - p.y1) < 1.0 + 1e-9)
            chain.push_back(p);
    ASSERT_EQ(chain.size(), 40u);
    EXPECT_TRUE(Near(chain.front().x1, chain.front().y1, road.p4));
    EXPECT_TRUE(Near(chain.back().x2, chain.back().y2, road.p5, 1e-3));
    for (std::size_t i = 1; i < chain.size(); ++i)
        EXPECT_TRUE(Near(chain[i].x1, chain[i].y1, {chain[i - 1].x2, chain[i - 1].y2})) << i;
    for (const double s : {7.0, 20.0, 33.0}) {
        const Spot expected = Walked(road.p4, s, [&](double t) { return road.TransitionHeading(t); });
        const tPlotted& at = chain[static_cast<std::size_t>(s) - 1];
        EXPECT_TRUE(Near(at.x2, at.y2, expected, 2e-3)) << s;
    }
}

TEST_F(EdgePlanTrackTest, WithoutAnEdgeControlNothingIsDrawn) {
    const HandRoad road;
    CEdgeControl* control = Laid(road);
    ASSERT_NE(control, nullptr);
    edgeState().current = nullptr;
    StartPlotting();
    _bsRECT none{};
    DrawPlanTrack(&none);
    EXPECT_TRUE(Plotted().empty());
    edgeState().current = control;
}

TEST_F(EdgePlanTrackTest, TheEditorDrawsItsAlignmentInPlanAsItOpens) {
    initSpreadAPI(m_frame.get());
    WriteDesign(1,
                "[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n[HorizontalElements]\n"
                "s,0,0,1000,5000,30.0000,0\ns,100,0,1050,5086.602540,30.0000,0\n");
    StartPlotting();
    uiQueueAnswer(IDOK);
    CEdgeControl* control = CEdgeControl::Create(1);
    uiClearAnswers();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->Spread(), nullptr);
    const std::vector<tPlotted> lines = TrackLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Near(lines[0].x1, lines[0].y1, {1000, 5000}));
    EXPECT_TRUE(Near(lines[0].x2, lines[0].y2, {1050, 5086.602540}));
    tCloseEditorUnsaved();
    initSpreadAPI(nullptr);
}

}  // namespace edge_plan_track_test
