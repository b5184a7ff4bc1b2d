// The terrace commands as the user starts them: the surfaces asked, the
// work surface's lines shown for the pick, the pick of a work-surface point
// and the display given back when the command ends.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "terrace_drag_hook.h"
#include "terrace_shared.h"
#include "terrain/terraces.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

class TerraceCommandsTest : public TerracePickTest {
protected:
    static bool LinesShown(unsigned short surface) { return dbfShowLine(surface) != 0; }
};

// Each command sets its code and asks its surfaces: the work surface alone
// for delete banks and the drag, all three for the others; Cancel installs
// no pick.
TEST_F(TerraceCommandsTest, EachCommandAsksItsSurfacesAndCancelEndsIt) {
    const struct {
        void (*command)();
        TerraceMode mode;
        const char* dialog;
    } commands[] = {
        {terrainTerraceDeleteBanks, kTerraceDeleteBanks, "Surface Details"},
        {terrainTerraceFixedSlope, kTerraceFixedSlope, "Bank Surface Details"},
        {terrainTerraceVariableSlope, kTerraceVariableSlope, "Bank Surface Details"},
        {terrainTerraceDynamicDrag, kTerraceDynamicDrag, "Surface Details"},
        {terrainTerraceTop, kTerraceTop, "Bank Surface Details"},
        {terrainTerraceDeleteGround, kTerraceDeleteGround, "Bank Surface Details"},
        {terrainTerraceMerge, kTerraceMerge, "Bank Surface Details"},
        {terrainTerraceVolume, kTerraceVolume, "Bank Surface Details"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.dialog + std::string(" ") + std::to_string(c.mode));
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Start(c.command);
        EXPECT_EQ(terrainFamilies().terraceState.mode, c.mode);
        EXPECT_EQ(DialogsShown(c.dialog), 1);
        EXPECT_FALSE(HookRunning());
    }
}

TEST_F(TerraceCommandsTest, WithoutADatabaseNothingIsAsked) {
    dbfTerrainInit(0);
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    uiClearAnswers();
    Start(terrainTerraceVolume);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_FALSE(HookRunning());
}

// The pick shows the work surface's lines alone; its end gives every surface
// back what it showed, and leaves the line display on when it was off.
TEST_F(TerraceCommandsTest, ThePickShowsTheWorkSurfacesLinesAndTheEndGivesTheOthersBack) {
    for (int lineOnly : {1, 0}) {
        SCOPED_TRACE(lineOnly);
        coreSetDefaultInt("Terrain", "TerraceLineOnly", lineOnly);
        dbfSetShowLine(1, 1, 0);
        dbfSetShowLine(2, 0, 0);
        dbfSetShowLine(5, 1, 0);
        if (dbfIsShowLine() != 0)
            dbfToggleLines();
        ASSERT_EQ(dbfIsShowLine(), 0);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Start(terrainTerraceDeleteBanks);
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Snap on terrace point");
        EXPECT_TRUE(LinesShown(2));
        EXPECT_EQ(LinesShown(1), lineOnly == 0);
        EXPECT_EQ(LinesShown(5), lineOnly == 0);
        EXPECT_EQ(dbfIsShowLine(), 1);
        End();
        EXPECT_TRUE(LinesShown(1));
        EXPECT_TRUE(LinesShown(2));
        EXPECT_TRUE(LinesShown(5));
        EXPECT_EQ(dbfIsShowLine(), 1);
        EXPECT_EQ(Prompt(), "");
    }
}

// Only work-surface points are picked: a release beside a ground point and
// far from the terrace beeps and waits; one on the terrace runs the work.
TEST_F(TerraceCommandsTest, APickNearAGroundPointWaitsAndOneOnTheTerraceRuns) {
    Point("G1", 1100, 2100, 5, 1);
    const unsigned a = Point("T1", 1300, 2100, 7, 2);
    const unsigned b = Point("T2", 1340, 2100, 7, 2);
    const unsigned c = Point("T3", 1340, 2140, 7, 2);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    SURVCOORD t1{};
    ASSERT_TRUE(Named("T1", t1));
    t1.work[0] = 2;  // a mark left by an earlier run
    dbfStoreCoordFlags(t1, a);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Start(terrainTerraceDeleteGround);
    ASSERT_TRUE(HookRunning());
    Release(1100, 2100);
    EXPECT_TRUE(HookRunning());
    EXPECT_TRUE(Boxes("Delete").empty());
    ASSERT_TRUE(Named("T1", t1));
    EXPECT_EQ(t1.work[0], 2);

    // On the terrace: the old marks cleared, the question of the ground asked.
    uiQueueAnswer(IDNO);
    Release(1302, 2101);
    EXPECT_EQ(Boxes("Delete").size(), 1u);
    ASSERT_TRUE(Named("T1", t1));
    EXPECT_EQ(t1.work[0], 0);
    SURVCOORD g{};
    EXPECT_TRUE(Named("G1", g));
}

// A second terrace command while the first waits for its pick ends the
// first, which gives the display back, before asking its own surfaces.
TEST_F(TerraceCommandsTest, ASecondCommandEndsAWaitingFirst) {
    coreSetDefaultInt("Terrain", "TerraceLineOnly", 1);
    dbfSetShowLine(1, 1, 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Start(terrainTerraceTop);
    ASSERT_TRUE(HookRunning());
    ASSERT_FALSE(LinesShown(1));
    uiQueueAnswer(IDCANCEL);
    Start(terrainTerraceVolume);
    EXPECT_TRUE(LinesShown(1));
    EXPECT_FALSE(HookRunning());
}

// The drag outline is drawn as a line between each pair of consecutive
// points, in the draw mode asked; an outline of one point or none draws no
// line.
TEST_F(TerraceCommandsTest, TheOutlineIsDrawnPointToPoint) {
    std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    // x up, y across: the screen takes y first.
    outline = {{2100, 1100}, {2100, 1200}, {2250, 1200}, {2100, 1100}};
    const std::set<std::string> shown = SegmentsLeftBy([] { terrainTerraceDrawOutline(13, 3); });
    EXPECT_EQ(shown, (std::set<std::string>{Segment(1100, 2100, 1200, 2100), Segment(1200, 2100, 1200, 2250),
                                            Segment(1200, 2250, 1100, 2100)}));
    for (std::size_t count : {0u, 1u}) {
        outline.resize(count);
        EXPECT_TRUE(SegmentsLeftBy([] { terrainTerraceDrawOutline(13, 3); }).empty()) << count;
    }
    outline.clear();
}

}  // namespace
