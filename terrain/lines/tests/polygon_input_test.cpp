// The polygon drawn in the window: its sides, the rubber band that follows
// the cursor, a right click starting again, and suspension.

#include <set>
#include <string>

#include "polygon_command_fixture.h"
#include "terrain/polygons.h"

namespace {

class PolygonInputTest : public PolygonCommandTest {};

TEST_F(PolygonInputTest, TheBandFollowsTheCursorAndEachClickLeavesASide) {
    Start(terrainPolygonArea);
    EXPECT_EQ(Prompt(), "Perimeter: Indicate start point");
    Click(1100, 2100);
    EXPECT_EQ(Prompt(), "Perimeter: Indicate next point");
    const std::set<std::string> band = SegmentsLeftBy([this] {
        MoveTo(1150, 2120);
        MoveTo(1200, 2150);
    });
    // Drawn over itself, the first band position is gone.
    EXPECT_EQ(band, std::set<std::string>{Segment(1100, 2100, 1200, 2150)});
    const std::set<std::string> side = SegmentsLeftBy([this] {
        MoveTo(1250, 2150);
        Click(1250, 2150);
    });
    // The band at the click was taken away; the side stays.
    EXPECT_EQ(side.count(Segment(1100, 2100, 1250, 2150)), 1u);
    EXPECT_EQ(side.count(Segment(1100, 2100, 1200, 2150)), 1u);
}

TEST_F(PolygonInputTest, ARightClickForgetsThePolygonSoFar) {
    Start(terrainPolygonArea);
    ClickAll({{1300, 2280}, {1350, 2280}});
    RightClick(1200, 2200);
    EXPECT_EQ(Prompt(), "Perimeter: Indicate start point");
    ClickAll({{1100, 2100}, {1200, 2100}, {1200, 2200}, {1100, 2200}, {1101, 2101}});
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], "                        1100.000      2100.000");
    EXPECT_EQ(lines[10], "  Area      = 10000.000 m2");
}

TEST_F(PolygonInputTest, ResumingDrawsTheSidesAgain) {
    Start(terrainPolygonArea);
    ClickAll({{1100, 2100}, {1200, 2100}, {1200, 2200}});
    Suspend();
    EXPECT_EQ(Prompt(), "");
    const std::set<std::string> redrawn = SegmentsLeftBy([this] { Resume(); });
    EXPECT_EQ(redrawn.count(Segment(1100, 2100, 1200, 2100)), 1u);
    EXPECT_EQ(redrawn.count(Segment(1200, 2100, 1200, 2200)), 1u);
    EXPECT_EQ(Prompt(), "Perimeter: Indicate next point");
    End();
    EXPECT_EQ(Prompt(), "");
}

}  // namespace
