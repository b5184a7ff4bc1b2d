/*
 * Checks the grid of the road window: which lines it draws, how the stored spacings and pen steer
 * it, and how its button switches it. Drawing tests record the device calls of PlotGrids and
 * compare them as line strings, upright lines first and level lines after them. Button tests queue
 * the dialog's answer before the click that opens it.
 */
#include <gtest/gtest.h>

#include "road_view_fixture.h"

namespace {

using RoadGrid = RoadView;

// The view runs from -25 to 25 both ways over 200 pixels, 4 pixels a unit, so x = -20 lands on
// column (-20 + 25) * 4 = 20.
TEST_F(RoadGrid, LinesLieOnWholeMultiplesOfTheSpacingsInsideTheView) {
    CRoadWnd& road = SquareRoad();
    const auto calls = Drawn([&] { road.PlotGrids(); });
    const std::vector<std::string> expected = {
        // x -20, -10, 0, 10, 20 from the upper edge down.
        "MoveTo(20,0) LineTo(20,200)", "MoveTo(60,0) LineTo(60,200)", "MoveTo(100,0) LineTo(100,200)",
        "MoveTo(140,0) LineTo(140,200)", "MoveTo(180,0) LineTo(180,200)",
        // Levels -25 to 20 in fives, from the lower edge up; 25 is the edge.
        "MoveTo(0,200) LineTo(200,200)", "MoveTo(0,180) LineTo(200,180)", "MoveTo(0,160) LineTo(200,160)",
        "MoveTo(0,140) LineTo(200,140)", "MoveTo(0,120) LineTo(200,120)", "MoveTo(0,100) LineTo(200,100)",
        "MoveTo(0,80) LineTo(200,80)", "MoveTo(0,60) LineTo(200,60)", "MoveTo(0,40) LineTo(200,40)",
        "MoveTo(0,20) LineTo(200,20)"};
    EXPECT_EQ(Lines(calls), expected);
    EXPECT_EQ(Only(calls, {"SelectPen"}).front(), PenCall(Cad().gsGetPenColor(1)));
}

// Level lines are listed from the lower edge up; here that edge is at 25 and the upper one at -25,
// so no level lies in between.
TEST_F(RoadGrid, AViewGivenLowerLevelFirstHasNoLevelLines) {
    CRoadWnd& road = MakeRoad(1, 200, 200);
    const _bsRECT view{-25, 25, -25, 25};
    road.InitView(&view, 0, 1);
    const auto lines = Lines(Drawn([&] { road.PlotGrids(); }));
    ASSERT_EQ(lines.size(), 5u);  // the five upright lines only
    EXPECT_EQ(lines[0], "MoveTo(20,0) LineTo(20,200)");
}

// Only the spacings fall back; the pen, 3, is still taken from the same setting.
TEST_F(RoadGrid, SpacingsOfZeroOrBelowInTheSettingsTakeTheDefaults) {
    coreSetDefault("Vazuv", "Grids", "-10,0,3");
    CRoadWnd& road = SquareRoad();
    const auto calls = Drawn([&] { road.PlotGrids(); });
    const auto lines = Lines(calls);
    ASSERT_EQ(lines.size(), 15u);  // every 10 across and every 5 up, as without settings
    EXPECT_EQ(lines[0], "MoveTo(20,0) LineTo(20,200)");
    EXPECT_EQ(lines[5], "MoveTo(0,200) LineTo(200,200)");
    EXPECT_EQ(Only(calls, {"SelectPen"}).front(), PenCall(Cad().gsGetPenColor(3)));
}

TEST_F(RoadGrid, TheGridButtonSavesTheSettingsOrTurnsTheGridOffOnCancel) {
    CRoadWnd& road = SquareRoad();
    uiQueueAnswer(IDOK, "type 9035 20; type 9036 12.5");
    road.GridButtonClick();
    EXPECT_TRUE(road.GridShown());
    char grids[64] = {};
    coreGetDefault("Vazuv", "Grids", "", grids, sizeof grids);
    EXPECT_STREQ(grids, "20.000,12.500,1");
    // Off again without a dialog.
    road.GridButtonClick();
    EXPECT_FALSE(road.GridShown());
    // Three clicks open two dialogs, since the click that turns the grid off asks nothing.
    uiQueueAnswer(IDCANCEL);
    road.GridButtonClick();
    EXPECT_FALSE(road.GridShown());
    EXPECT_EQ(uiModalRecords().size(), 2u);
}

TEST_F(RoadGrid, TheGridButtonDoesNothingInLayoutMode) {
    CRoadWnd& road = SquareRoad();
    road.SetLayout(1);
    road.GridButtonClick();
    EXPECT_FALSE(road.GridShown());
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(RoadGrid, APaintShowsTheGridInItsPenOnWhite) {
    CRoadWnd& road = SquareRoad();
    uiQueueAnswer(IDOK);
    road.GridButtonClick();
    road.UpdateWindow();
    ASSERT_NE(Cad().gsGetPenColor(1), RGB(255, 255, 255));
    // Each pixel is picked to lie on one line at most: row 50 is level 12.5 and column 50 is x =
    // -12.5, neither a multiple of its spacing.
    EXPECT_EQ(ShownAt(100, 50), Cad().gsGetPenColor(1));  // on x = 0
    EXPECT_EQ(ShownAt(50, 100), Cad().gsGetPenColor(1));  // on level 0
    EXPECT_EQ(ShownAt(110, 50), RGB(255, 255, 255));
}

}  // namespace
