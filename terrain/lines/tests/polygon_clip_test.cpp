// Points deleted inside a polygon within a height range, or outside it,
// checked against GEOS's point-in-polygon on a grid of points.

#include <set>
#include <string>

#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "escape_when.h"
#include "polygon_command_fixture.h"
#include "polygon_geos_reference.h"
#include "terrain/fences.h"
#include "terrain/polygons.h"

namespace {

// An arrowhead with a notch, no two sides alike, its corners off the grid.
const tWorldPoints kCorners{
    {1052.25, 2031.5}, {1357.75, 2063.125}, {1213.5, 2147.25}, {1331.125, 2271.75}, {1084.5, 2243.375}};

// Runs the clip command over a grid of 300 points and compares the names left in the database with
// those expected from GEOS. The answers to the settings, the filter and any resize question are
// queued in that order before the polygon is drawn, since its closing click sets the clip going.
// Expected names are worked out from the grid's formula, not read from the database.
class PolygonClip : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        // The heights run from 90 to 129 and are mixed over the grid, so a height range splits the
        // points inside the polygon. G3_4 is at 1070, 2090 with height 90 + 33 = 123.
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 15; ++j)
                Point("G" + std::to_string(i) + "_" + std::to_string(j), 1010 + 20 * i, 2010 + 20 * j,
                      90 + (i * 7 + j * 3) % 40);
    }
    void DrawPolygon() {
        tWorldPoints clicks = kCorners;
        // This click is 5 from the first corner and closes the polygon.
        clicks.push_back({kCorners[0].first + 3, kCorners[0].second + 4});
        ClickAll(clicks);
    }
    // The grid's points that the test keeps, by name.
    static std::set<std::string> Kept(const std::function<bool(double y, double x, double z)>& kept) {
        // The positions and heights here must follow the same formula as SetUp, or the expected
        // names no longer fit the grid.
        std::set<std::string> names;
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 15; ++j)
                if (kept(1010 + 20 * i, 2010 + 20 * j, 90 + (i * 7 + j * 3) % 40))
                    names.insert("G" + std::to_string(i) + "_" + std::to_string(j));
        return names;
    }
    static std::set<std::string> Left() {
        const std::vector<std::string> names = Names();
        return {names.begin(), names.end()};
    }
    const GeosPolygonReference m_geos{kCorners};
};

TEST_F(PolygonClip, InsideDeletesThePointsBetweenTheTwoHeightsTypedEitherWayRound) {
    // The higher limit goes into the first field on purpose: 120 and 100 must still mean 100 to
    // 120, both ends included.
    uiQueueAnswer(IDOK, "type 1653 120; type 1654 100");
    uiQueueAnswer(IDOK);  // the filter
    Start(terrainPolygonClip);
    DrawPolygon();
    const auto expected = Kept(
        [this](double y, double x, double z) { return !(m_geos.Contains(y, x) && z >= 100 && z <= 120); });
    EXPECT_EQ(Left(), expected);
    // More than 20 points must have gone, so that a clip that does next to nothing can't pass.
    EXPECT_LT(expected.size(), 300u - 20);  // many went
    EXPECT_TRUE(Boxes("Resize").empty());
    EXPECT_TRUE(HookRunning());
}

TEST_F(PolygonClip, OutsideDeletesEveryPointOutsideWhateverItsHeightAndOffersAResize) {
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);  // no resize
    Start(terrainPolygonClip);
    DrawPolygon();
    EXPECT_EQ(Left(), Kept([this](double y, double x, double) { return m_geos.Contains(y, x); }));
    ASSERT_EQ(Boxes("Resize").size(), 1u);
    EXPECT_EQ(Boxes("Resize")[0].text,
              "Point deletion makes it advisable to resize the existing database.\n"
              "Should resizing be carried out?");
    EXPECT_TRUE(HookRunning());
}

TEST_F(PolygonClip, AResizeAfterAnAllSurfacesClipLaysTheDatabaseOutAroundThePolygon) {
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    Start(terrainPolygonClip);
    DrawPolygon();
    // The polygon's limits widened by 10: y 1042.25 .. 1367.75, x 2021.5 .. 2281.75.
    EXPECT_EQ(Job("Global", "MidH"), "1205.000");
    EXPECT_EQ(Job("Global", "MidV"), "2151.625");
    RRect grid;
    double block = 0;
    dbfGetExtents(&grid, block);
    // The grid has to span at least the widened height, 1367.75 - 1042.25 = 325.5.
    EXPECT_GE(grid.SizeY(), 325.5 - 1e-9);
    EXPECT_EQ(Left(), Kept([this](double y, double x, double) { return m_geos.Contains(y, x); }));
    // The rescale is a command of its own: the clip's ended.
    EXPECT_FALSE(HookRunning());
}

TEST_F(PolygonClip, AResizeAfterAClipOfOneSurfaceAsksTheNewLayout) {
    NAMEFILT filter{};
    dbfResetFilter(filter);
    // The saved filter limits the clip to surface 1, and that makes the resize ask for its
    // dimensions instead of taking them from the polygon.
    filter.surface = 1;
    dbfSaveNameFilter(&filter);
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);  // the new layout
    Start(terrainPolygonClip);
    DrawPolygon();
    EXPECT_EQ(DialogsShown("Database Dimensions"), 1);
    // Cancelling the layout leaves the middle unset.
    EXPECT_EQ(Job("Global", "MidH"), "NULL");
}

TEST_F(PolygonClip, OutsideThreeCornersInALineIsRefused) {
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);  // the error box
    Start(terrainPolygonClip);
    // All three corners have x 2150, so they enclose nothing, and an outside clip would empty the
    // database.
    ClickAll({{1050, 2150}, {1150, 2150}, {1250, 2150}, {1053, 2151}});
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Names().size(), 300u);
    EXPECT_TRUE(HookRunning());
}

TEST_F(PolygonClip, CancelInTheSettingsOrTheFilterDeletesNothing) {
    for (const int settings : {IDCANCEL, IDOK}) {
        // In the first round the settings are cancelled and the filter's answer is left over; it
        // must not answer the second round's settings.
        uiClearAnswers();
        uiQueueAnswer(settings, "check 1652");
        uiQueueAnswer(IDCANCEL);
        Start(terrainPolygonClip);
        DrawPolygon();
        EXPECT_EQ(Names().size(), 300u);
    }
}

TEST_F(PolygonClip, EscapeStopsTheClipWhereItIs) {
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    Start(terrainPolygonClip);
    EscapeWhen escape(*m_cad, [] { return dbfApproxPointCount() <= 250; });
    DrawPolygon();
    EXPECT_TRUE(escape.Pressed());
    // The clip looks for Escape once per 64 points.
    const std::set<std::string> left = Left();
    // Up to 64 more points can go between the key press and the next look, so 250 - 64 = 186 is
    // the fewest that may be left.
    EXPECT_GE(left.size(), 250u - 64);
    EXPECT_LE(left.size(), 250u);
}

}  // namespace
