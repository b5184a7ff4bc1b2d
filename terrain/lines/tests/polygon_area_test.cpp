// The polygon's vertices, perimeter and area listed in the report window.

#include <cstdio>
#include <string>
#include <vector>

#include "polygon_command_fixture.h"
#include "polygon_geos_reference.h"
#include "terrain/polygons.h"
#include "terrain_state.h"

namespace {

// Clicks polygons into the area command and reads back what it lists in the report window. A last
// click near the first corner closes the polygon and brings the listing. The window keeps earlier
// listings, so a test that runs the command twice has to pick out the newest figures or lines.
class PolygonArea : public PolygonCommandTest {
protected:
    // The last "Perimeter" and "Area" figures listed.
    std::pair<double, double> Figures() const {
        // A figure that is never listed stays -1, which no real perimeter or area can match. A
        // line that doesn't fit the format leaves the value alone: the heading "Area Calculation"
        // fails at the equals sign.
        double perimeter = -1, area = -1;
        for (const std::string& line : ReportLines()) {
            std::sscanf(line.c_str(), "  Perimeter = %lf m", &perimeter);
            std::sscanf(line.c_str(), "  Area      = %lf m2", &area);
        }
        return {perimeter, area};
    }
};

TEST_F(PolygonArea, ASquareOfSideTenIsListedWithItsFiveVerticesEitherWayRound) {
    // The fifth click is about 1.4 from the first corner, within the closing distance of 3, so it
    // closes the square instead of adding a corner.
    const tWorldPoints clockwise{{1100, 2100}, {1100, 2110}, {1110, 2110}, {1110, 2100}, {1101, 2101}};
    const tWorldPoints anticlockwise{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2110}, {1101, 2101}};
    // Zoomed in, so that the closing distance (a tenth of the view's 30) is below a side.
    View(1090, 2090, 1130, 2120);
    for (const tWorldPoints& clicks : {clockwise, anticlockwise}) {
        // The second round's listing follows the first's, so only the lines added since this count
        // are looked at.
        const std::size_t before = ReportLines().size();
        Start(terrainPolygonArea);
        ClickAll(clicks);
        const std::vector<std::string> all = ReportLines();
        const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0], "  Area Calculation");
        EXPECT_EQ(lines[1], "  ================");
        // Free positions: no name, y first.
        EXPECT_EQ(lines[3], "                        1100.000      2100.000");
        // The closing vertex is listed as the first corner again, not as the click at 1101, 2101.
        EXPECT_EQ(lines[7], "                        1100.000      2100.000");
        EXPECT_EQ(lines[9], "  Perimeter = 40.000 m");
        EXPECT_EQ(lines[10], "  Area      = 100.000 m2");
        EXPECT_TRUE(HookRunning());
    }
}

TEST_F(PolygonArea, InTerrainSnapModeTheVerticesAreTheGridPointsNearTheClicks) {
    // A grid of points 10 apart; the clicks fall a few units off four of them.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            Point("G" + std::to_string(i) + std::to_string(j), 1100 + 10 * i, 2100 + 10 * j, 50 + i + j);
    terrainState().snapMode = 1;
    // The view is 45 high, which makes the closing distance 4.5, still below the grid's step of
    // 10.
    View(1090, 2090, 1150, 2135);
    Start(terrainPolygonArea);
    ClickAll({{1111, 2112}, {1122, 2109}, {1118, 2121}, {1109, 2118}, {1113, 2111}});
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 12u);
    // The height is the grid point's own: 50 + 1 + 1 = 52.
    EXPECT_EQ(lines[3], "  G11                   1110.000      2110.000    52.000");
    EXPECT_EQ(lines[4], "  G21                   1120.000      2110.000    53.000");
    EXPECT_EQ(lines[7], "  G11                   1110.000      2110.000    52.000");
    EXPECT_EQ(lines[9], "  Perimeter = 40.000 m");
    EXPECT_EQ(lines[10], "  Area      = 100.000 m2");
}

TEST_F(PolygonArea, ANonConvexPolygonsFiguresAreGeossInEitherSense) {
    // An arrowhead with a notch, no two sides alike.
    const tWorldPoints corners{
        {1102.25, 2101.5}, {1287.75, 2123.125}, {1203.5, 2167.25}, {1311.125, 2271.75}, {1144.5, 2233.375}};
    const GeosPolygonReference geos(corners);
    for (const bool reversed : {false, true}) {
        tWorldPoints clicks = corners;
        // The first corner stays in place, so the closing click beside it serves both directions.
        if (reversed)
            std::reverse(clicks.begin() + 1, clicks.end());
        clicks.push_back({corners[0].first + 0.5, corners[0].second - 0.5});
        Start(terrainPolygonArea);
        ClickAll(clicks);
        const auto [perimeter, area] = Figures();
        // The figures are printed to three decimals, so rounding alone can put them 0.0005 off.
        EXPECT_NEAR(area, geos.Area(), 0.0006) << reversed;
        EXPECT_NEAR(perimeter, geos.Length(), 0.0006) << reversed;
    }
}

}  // namespace
