// Elevation tracking on a small triangulated site: the heights the prompt
// shows at the cursor against the planes of the site's triangles worked out
// by hand, and the points a click adds.

#include <cstdio>
#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "terrain/tache_rays.h"
#include "terrain/triangulate.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

class ElevationTrackTest : public TerrainCommandTest {
protected:
    // Both surfaces triangulated by the command. Surface 1: a square (y
    // 1100..1300 across, x 2050..2250 up) with a raised centre, which lies in
    // every corner's circle, so the model is the fan of four triangles:
    //   south (C, SW, SE): z = 57.5 + y/50 + x/100
    //   east  (C, SE, NE): z = 124.5 - x/100
    //   north (C, NE, NW): z = 143.5 + y/50 - 3x/100
    //   west  (C, NW, SW): z = 76.5 + y/25 - x/100
    // Surface 2: the same square on one plane, whichever diagonal it takes:
    //   z = 100 - (y - 1100)/200 + 3(x - 2050)/400.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Point("C", 1200, 2150, 103);
        Point("SW", 1100, 2050, 100);
        Point("SE", 1300, 2050, 104);
        Point("NW", 1100, 2250, 98);
        Point("NE", 1300, 2250, 102);
        Point("SW2", 1100, 2050, 100, 2);
        Point("SE2", 1300, 2050, 99, 2);
        Point("NW2", 1100, 2250, 101.5, 2);
        Point("NE2", 1300, 2250, 100.5, 2);
        Triangulate(1);
        Triangulate(2);
        // A free cursor: no grid moves the cursor or the click.
        m_cad->gsSetSnapMode(0);
    }

    // The surface triangulated as the command does it, every edge kept.
    void Triangulate(int surface) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
        coreSetJobDefaultInt("Terrain", "TriRetain", 1);
        coreSetJobDefaultInt("Terrain", "TriPass", 1);
        uiQueueAnswer(IDOK);
        terrainSuperTriangulate();
        uiClearAnswers();
    }
    // The command started with the job's settings and its dialog answered OK.
    void StartWith(int base, int compareSurface, const char* track) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", base);
        coreSetJobDefaultInt("Terrain", "WorkSurf", compareSurface);
        coreSetJobDefault("Terrain", "EleTrack", track);
        uiQueueAnswer(IDOK);
        Start(terrainGraphicalHeights);
        ASSERT_TRUE(HookRunning());
    }
    static std::string Heights(int base, double z1, int other, double z2) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Surface %d height = %.3lf : Surface %d height = %.3lf : Diff. = %.3lf", base, z1,
                      other, z2, z2 - z1);
        return text;
    }
    static std::string Height(int base, double z) {
        char text[64];
        std::snprintf(text, sizeof text, "Surface %d height = %.3lf", base, z);
        return text;
    }
};

TEST_F(ElevationTrackTest, TheCursorShowsEachTrianglesPlaneHeightAndTheDifferenceToTheOtherSurface) {
    StartWith(1, 2, "1,250.000");
    EXPECT_EQ(Prompt(), "Move cursor to display data (Esc to cancel)");
    const struct {
        const char* where;
        double y, x;
        double z1, z2;
    } cases[] = {
        {"south", 1210, 2100, 102.7, 99.825},
        {"east", 1260, 2160, 102.9, 100.025},
        {"north", 1150, 2230, 99.6, 101.1},
        {"west", 1120, 2140, 99.9, 100.575},
        {"on the centre's vertex", 1200, 2150, 103, 100.25},
        {"on a corner", 1100, 2050, 100, 100},
        {"on the diagonal between south and west", 1150, 2100, 101.5, 100.125},
        {"on the west side", 1100, 2150, 99, 100.75},
        {"on the south side", 1250, 2050, 103, 99.25},
        // Beside the site: lines cross the grid line on one side only.
        {"just west of the site", 1090, 2150, 0, 0},
        {"just north of the site", 1200, 2270, 0, 0},
        // No line of either surface crosses the grid line there.
        {"off the site", 1390, 2290, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        MoveTo(c.y, c.x);
        EXPECT_EQ(Prompt(), Heights(1, c.z1, 2, c.z2));
    }
}

TEST_F(ElevationTrackTest, WithoutComparisonOnlyTheBaseSurfaceIsShown) {
    StartWith(2, 1, "0,250.000");
    MoveTo(1210, 2100);
    EXPECT_EQ(Prompt(), Height(2, 99.825));
    MoveTo(1390, 2290);
    EXPECT_EQ(Prompt(), Height(2, 0));
    Suspend();
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(cadLibrary().holdHelpText);
    Resume();
    EXPECT_EQ(Prompt(), "Move cursor to display data (Esc to cancel)");
}

TEST_F(ElevationTrackTest, LinesBeyondTheSearchDistanceGiveNoHeight) {
    // The nearest crossings of the north triangle's grid line lie 50 apart.
    StartWith(1, 2, "0,40.000");
    MoveTo(1150, 2230);
    EXPECT_EQ(Prompt(), Height(1, 0));
}

TEST_F(ElevationTrackTest, AClickAddsTheNamedPointAtTheHeightShownOnTheBaseSurface) {
    StartWith(1, 2, "1,250.000");
    uiQueueAnswer(IDOK);
    Click(1210, 2100);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    EXPECT_NEAR(rec.y, 1210, 1e-9);
    EXPECT_NEAR(rec.x, 2100, 1e-9);
    EXPECT_NEAR(rec.z, 102.7, 1e-9);
    EXPECT_EQ(rec.surface & 0xFF, 1);

    // A name typed in is where the next proposal steps from; Close adds nothing.
    uiQueueAnswer(IDOK, "type 1001 T5");
    Click(1120, 2140);
    ASSERT_TRUE(Named("T5", rec));
    EXPECT_NEAR(rec.z, 99.9, 1e-9);
    const auto before = Names();
    uiQueueAnswer(IDCANCEL);
    Click(1260, 2160);
    EXPECT_EQ(Names(), before);
    EXPECT_STREQ(terrainFamilies().graphical.nextName, "T6");
    EXPECT_TRUE(HookRunning());
}

TEST_F(ElevationTrackTest, CancelInTheDialogStartsNothing) {
    uiQueueAnswer(IDCANCEL);
    Start(terrainGraphicalHeights);
    EXPECT_FALSE(HookRunning());
}

}  // namespace
