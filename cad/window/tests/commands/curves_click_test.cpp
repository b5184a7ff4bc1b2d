// FREEHAND and SPLINE driven by the mouse in a real window: strokes follow
// the cursor's moves and are kept or dropped, and Ctrl+End turns the next
// element of a spline into a line tangent to the arc before it.
#include <cmath>
#include <vector>

#include "cad/draw/curves.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/spline_switches.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/window/cad_app.h"
#include "command_click_test.h"
#include "found_elements.h"
#include "window_fixture.h"

namespace {

class CurvesClickTest : public CommandClickTest {
public:
    using CommandClickTest::Run;
    // The verb with typed answers first, then the clicks; before the click of
    // each index in `acts` the action runs as the user's key would.
    int Run(const char* verb, const char* typed, std::vector<CPoint> clicks, std::vector<int> acts,
            void (*act)(CCadWindow&)) {
        int index = 0;
        ClickFeeder feed(Window(), std::move(clicks), [&](CCadWindow& w) {
            for (int a : acts)
                if (a == index)
                    act(w);
            ++index;
        });
        return Window().Engine().Commands().InvokeVerb(verb, typed, false);
    }

    std::vector<FoundElement> Elements(int type) { return FindElements(Window().Engine(), type); }
    std::pair<double, double> World(const FoundElement& e, std::int32_t offset) {
        double x = e.Get<double>(offset), y = e.Get<double>(offset + 8);
        Window().Engine().DrawingToWorld(x, y);
        return {x, y};
    }
};

TEST_F(CurvesClickTest, FreehandKeepsAStrokeOnEnterAndDropsItOnSpace) {
    // Stroke one: moves to 10, 12 (nearer than the minimum 5) and 20, then accepted.
    // Stroke two: moves, then the Space bar (the input ended).
    const int added =
        Run("FREEHAND", "5",
            {At(0, 0), At(10, 0), At(12, 0), At(20, 0), At(20, 0), At(0, 50), At(10, 50), At(20, 50)}, {4},
            [](CCadWindow&) { cadAcceptPoint(); });
    EXPECT_EQ(added, 2);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    const double expected[2][4] = {{0, 0, 10, 0}, {10, 0, 20, 0}};
    for (int i = 0; i < 2; ++i) {
        const auto [x1, y1] = World(lines[i], 12);
        const auto [x2, y2] = World(lines[i], 28);
        EXPECT_NEAR(x1, expected[i][0], 1e-6);
        EXPECT_NEAR(y1, expected[i][1], 1e-6);
        EXPECT_NEAR(x2, expected[i][2], 1e-6);
        EXPECT_NEAR(y2, expected[i][3], 1e-6);
        EXPECT_TRUE(lines[i].group);
    }
    EXPECT_EQ(lines[0].object, lines[1].object);
    EXPECT_TRUE(frame.Shown("Enter start of freehand drawing"));
    EXPECT_TRUE(frame.Shown("Enter accepts, [Space Bar] discards"));
}

TEST_F(CurvesClickTest, CtrlEndMakesTheNextElementALineTangentToTheArc) {
    // Arc through (0,0), (10,10), (20,0); Ctrl+End with the fourth click; a
    // line towards (40,-20); an arc on to (60,-20).
    const int result =
        Run("SPLINE", "", {At(0, 0), At(10, 10), At(20, 0), At(70, 70), At(40, -20), At(60, -20)}, {3},
            [](CCadWindow& w) { cadSplineLineArcCommand(w.Engine()); });
    EXPECT_EQ(result, 1002);
    const auto arcs = Elements(kRecArc);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(arcs.size(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    const auto [cx, cy] = World(arcs[0], ArcLayout::kCentreX);
    const auto [ex, ey] = World(arcs[0], ArcLayout::kEndX);
    const auto [tx, ty] = World(lines[0], 12);
    const auto [px, py] = World(lines[0], 28);
    // The first arc now ends where the line touches its circle.
    EXPECT_NEAR(cx, 10, 1e-6);
    EXPECT_NEAR(cy, 0, 1e-6);
    EXPECT_NEAR(ex, tx, 1e-6);
    EXPECT_NEAR(ey, ty, 1e-6);
    EXPECT_NEAR(std::hypot(tx - cx, ty - cy), 10, 1e-6);
    EXPECT_NEAR((tx - cx) * (px - tx) + (ty - cy) * (py - ty), 0, 1e-6);
    EXPECT_NEAR(px, 40, 1e-6);
    EXPECT_NEAR(py, -20, 1e-6);
    // The next arc starts at the line's end and leaves along it.
    const auto [sx, sy] = World(arcs[1], ArcLayout::kStartX);
    const auto [ox, oy] = World(arcs[1], ArcLayout::kCentreX);
    EXPECT_NEAR(sx, 40, 1e-6);
    EXPECT_NEAR(sy, -20, 1e-6);
    EXPECT_NEAR((sx - ox) * (px - tx) + (sy - oy) * (py - ty), 0, 1e-6);
    EXPECT_EQ(cadSplineSwitches().arcMode, 1);
    EXPECT_EQ(Window().Cursor().RubberShape(), kRubberOff);
}

TEST_F(CurvesClickTest, CtrlEndAloneEndsThePointQuestionAndTheSplineGoesOn) {
    // The key's command line arrives while the fourth point is asked: no click
    // is spent on the change, and the next one already aims the line.
    const int result =
        Run("SPLINE", "", {At(0, 0), At(10, 10), At(20, 0), kNoClick, At(40, -20), At(60, -20)}, {3},
            [](CCadWindow& w) { w.Engine().ExecuteCommandLine("#SPNLINEARC"); });
    EXPECT_EQ(result, 1002);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    const auto [px, py] = World(lines[0], 28);
    EXPECT_NEAR(px, 40, 1e-6);
    EXPECT_NEAR(py, -20, 1e-6);
    EXPECT_EQ(Elements(kRecArc).size(), 2u);
    EXPECT_EQ(cadSplineSwitches().changeRequested, 0);
}

TEST_F(CurvesClickTest, AChangeAskedOutsideASplineLeavesLaterPointQuestionsAlone) {
    cadSplineLineArcCommand(Window().Engine());
    ASSERT_EQ(cadSplineSwitches().changeRequested, 1);
    Run("LINE", {At(0, 0), At(30, 0)});
    EXPECT_EQ(Elements(kRecLine).size(), 1u);
    cadSplineSwitches() = {};
}

}  // namespace
