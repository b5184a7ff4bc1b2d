// Points inside a polygon copied or moved to another surface.

#include <string>
#include <vector>

#include "database/points/point_database.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "polygon_command_fixture.h"
#include "terrain/polygons.h"

namespace {

// Each test starts from five points. A1 and B lie inside the square on surface 1, E lies inside it
// on surface 3, and C and D lie outside. The line from B to C crosses the square's side, so a copy
// or a move has to deal with a line that has only one end inside.
class PolygonCopy : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        dbfSetSurfaceStatus(2, 0x03, 0);
        dbfSetSurfaceStatus(3, 0x03, 0);
        // The command takes its source from WorkSurf and its destination from BaseSurf, so unless
        // a test resets them the points go from surface 1 to surface 2.
        coreSetJobDefaultInt("Terrain", "WorkSurf", 1);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 2);
        Point("A1", 1120.125, 2130.5, 15.25);
        const unsigned b = Point("B", 1180.5, 2170.25, 16.5);
        const unsigned c = Point("C", 1300, 2250, 17);
        Line(b, c);
        Point("D", 1350, 2280, 18);
        Point("E", 1150, 2150, 19, 3);
    }
    // A square round A, B and E.
    void DrawSquare() { ClickAll({{1100, 2100}, {1250, 2100}, {1250, 2200}, {1100, 2200}, {1102, 2103}}); }
    // Both answers are queued before the start because the settings dialog and then the filter use
    // them up in that order. The script works the settings dialog: "" leaves it as a copy, "check
    // 1662" makes it a move.
    void Run(const std::string& script) {
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter
        Start(terrainPolygonCopy);
        // The last click, at (1102, 2103), is about 3.6 from the first vertex (1100, 2100) and
        // closes the polygon.
        DrawSquare();
    }
};

TEST_F(PolygonCopy, ACopyLandsOnTheDestinationWithoutLinesAndTheOriginalsStay) {
    Run("");
    // E is inside the square but not on the source surface, so it gets no copy.
    EXPECT_EQ(PointsLeft(),
              (std::vector<std::string>{"A1 1120.125000 2130.500000 1", "A1 1120.125000 2130.500000 2",
                                        "B 1180.500000 2170.250000 1", "B 1180.500000 2170.250000 2",
                                        "C 1300.000000 2250.000000 1", "D 1350.000000 2280.000000 1",
                                        "E 1150.000000 2150.000000 3"}));
    // The copies have no lines; the original's stays.
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // The surface number is the low byte, so the rest is masked off before comparing.
        if ((rec.surface & 0xFF) != 2)
            continue;
        EXPECT_DOUBLE_EQ(rec.z, rec.name == std::string("A1") ? 15.25 : 16.5);
        for (std::uint32_t line : rec.lines)
            EXPECT_EQ(line, 0u);
        for (std::uint32_t line : rec.shadows)
            EXPECT_EQ(line, 0u);
    }
    // A copy of B would have the same name as the original; the loop above has already shown that
    // no copy has a line.
    EXPECT_EQ(LinedWith("C"), std::set<std::string>{"B"});
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "2");
    EXPECT_EQ(Job("Terrain", "WorkSurf"), "1");
}

TEST_F(PolygonCopy, AMoveTakesTheOriginalsAndTheirLinesAway) {
    Run("check 1662");
    EXPECT_EQ(PointsLeft(),
              (std::vector<std::string>{"A1 1120.125000 2130.500000 2", "B 1180.500000 2170.250000 2",
                                        "C 1300.000000 2250.000000 1", "D 1350.000000 2280.000000 1",
                                        "E 1150.000000 2150.000000 3"}));
    // C itself stays, but its only line ended at B, so it goes with B.
    EXPECT_TRUE(LinedWith("C").empty());
}

TEST_F(PolygonCopy, AMoveStoppedByEscapeLeavesEveryPointWhereItWas) {
    const std::vector<std::string> before = PointsLeft();
    // Taken before the command runs, so the escape comes only once points have been added or
    // removed, and the move has work to undo.
    const long count = dbfApproxPointCount();
    // Pressed as soon as the database's count moves.
    EscapeWhen escape(*m_cad, [count] { return dbfApproxPointCount() != count; });
    Run("check 1662");
    // Shows that the count did change; a command that did nothing would also leave the points as
    // they were.
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(PointsLeft(), before);
    EXPECT_EQ(LinedWith("C"), std::set<std::string>{"B"});
}

// The comparisons are exact, so rounding to 1200.123 on the way would fail.
TEST_F(PolygonCopy, ACopyOrAMoveKeepsThePositionAndHeightToTheirLastDigit) {
    // Not whole millimetres, as a survey's adjusted points often are not.
    Point("F", 1200.1234567, 2180.9876543, -15.2500004);
    for (const char* script : {"", "check 1662"}) {
        SCOPED_TRACE(script);
        // Drops answers left from the first pass, which the second would otherwise take for its
        // own.
        uiClearAnswers();
        Run(script);
        SURVCOORD rec{};
        int found = 0;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if (rec.name != std::string("F") || (rec.surface & 0xFF) != 2)
                continue;
            ++found;
            EXPECT_EQ(rec.y, 1200.1234567);
            EXPECT_EQ(rec.x, 2180.9876543);
            EXPECT_EQ(rec.z, -15.2500004);
        }
        // The second pass works on the database the first one left, with an F already on surface
        // 2, so more than one may be found. Each must match.
        EXPECT_GE(found, 1);
    }
}

TEST_F(PolygonCopy, NothingInsideIsSaidAndChangesNothing) {
    // No point is on surface 4, so the square encloses points but none from the source.
    coreSetJobDefaultInt("Terrain", "WorkSurf", 4);
    dbfSetSurfaceStatus(4, 0x03, 0);
    const std::vector<std::string> before = PointsLeft();
    Run("");
    ASSERT_EQ(Boxes("Information").size(), 1u);
    EXPECT_EQ(Boxes("Information")[0].text, "No DTM points passed the filter and/or point in polygon test");
    EXPECT_EQ(PointsLeft(), before);
}

TEST_F(PolygonCopy, TheSameSurfaceTwiceKeepsTheDialogOpen) {
    // Source and destination are now both surface 1. The first OK is refused, the second answer
    // closes the error box, and the third cancels the settings dialog, which is still open.
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    uiQueueAnswer(IDOK, "wait 0");
    uiQueueAnswer(IDOK);  // the error box
    uiQueueAnswer(IDCANCEL, "wait 0");
    Start(terrainPolygonCopy);
    DrawSquare();
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Source and destination surfaces are the same.");
    // One showing means the dialog stayed up after the error and was not opened a second time.
    EXPECT_EQ(DialogsShown("Polygon copy/move"), 1);
    EXPECT_EQ(Names().size(), 5u);
}

}  // namespace
