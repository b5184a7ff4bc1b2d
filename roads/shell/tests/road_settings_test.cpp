/*
 * Checks how the road settings are read from three places: the defaults, the project's job
 * settings and the road's design file. Each test stores values, calls one reader and compares the
 * result, including what comes back for unset, empty or out-of-range values. The order matters in
 * places, since a design file overrides the project's range and the hemisphere takes effect only
 * after the projection constants are set up again.
 */
#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "shell/road_settings.h"
#include "vazuv_fixture.h"

class RoadSettings : public VazuvTest {
protected:
    static void Hemisphere(int northern) {
        coreSetJobDefaultInt("Global", "Hemisphere", northern);
        projInitGlobalConstants();
    }
};

TEST_F(RoadSettings, RecordCountsStayWithin100And16384) {
    // A null setting leaves the key unset and gives the caller's 200. Values are moved to the
    // nearer limit, so 99 and -7 become 100 and 16385 becomes 16384.
    const struct {
        const char* setting;
        int expected;
    } cases[] = {{nullptr, 200}, {"50", 100}, {"99", 100}, {"100", 100}, {"16384", 16384},
                 {"16385", 16384}, {"20000", 16384}, {"-7", 100}, {"350", 350}};
    for (const auto& c : cases) {
        coreSetDefault("Vazuv", "MaxHorCurve", c.setting);
        EXPECT_EQ(roadRecordLimit("MaxHorCurve", 200), c.expected) << (c.setting ? c.setting : "unset");
    }
}

TEST_F(RoadSettings, AxisLettersFollowTheHemisphereAndTrimTheirFields) {
    coreSetDefault("Global", "NHAxisLabel", " N , E ");
    coreSetDefault("Global", "SHAxisLabel", "Y,X");
    Hemisphere(1);
    EXPECT_EQ(roadAxisLetters().first, 'N');
    EXPECT_EQ(roadAxisLetters().second, 'E');
    Hemisphere(0);
    EXPECT_EQ(roadAxisLetters().first, 'Y');
    EXPECT_EQ(roadAxisLetters().second, 'X');

    // A field that is absent takes its default, H or V, while one that is present but blank gives
    // '\0': "Q" yields Q and V, ",Z" yields '\0' and Z. A third field is ignored.
    const struct {
        const char* labels;
        char first;
        char second;
    } cases[] = {{nullptr, 'H', 'V'}, {"Q", 'Q', 'V'}, {",Z", '\0', 'Z'}, {"A, ,C", 'A', '\0'}};
    for (const auto& c : cases) {
        coreSetDefault("Global", "SHAxisLabel", c.labels);
        const AxisLetters letters = roadAxisLetters();
        EXPECT_EQ(letters.first, c.first) << (c.labels ? c.labels : "unset");
        EXPECT_EQ(letters.second, c.second) << (c.labels ? c.labels : "unset");
    }
}

TEST_F(RoadSettings, TheDmsSeparatorIsABlankWhenUnset) {
    EXPECT_EQ(roadDmsSeparator(), ' ');
    // Only the first character counts.
    coreSetDefault("Terrain", "DMSSeparator", ":x");
    EXPECT_EQ(roadDmsSeparator(), ':');
}

TEST_F(RoadSettings, TheRangeComesFromTheDesignFileElseTheProjectsRoad) {
    // Start and stop are the third and fourth fields.
    coreSetJobDefault("RoadRange", "Road1", "1,1,20.000,480.000,2,1");
    coreSetJobDefault("RoadRange", "Road3", "3,1,35.000,90.000,2,1");
    // Without a design range: the row's defaults, or the project's range.
    ChainageRange r = LoadRoadRange(1000.0, false);
    EXPECT_DOUBLE_EQ(r.start, 0.0);
    EXPECT_DOUBLE_EQ(r.stop, 1000.0);
    coreSetJobDefaultInt("Global", "RoadId", 3);
    r = LoadRoadRange(100.0, true);
    EXPECT_DOUBLE_EQ(r.start, 35.0);
    EXPECT_DOUBLE_EQ(r.stop, 90.0);
    // A road number out of range is repaired to road 1, in the project too.
    for (const int road : {0, -4, 101}) {
        coreSetJobDefaultInt("Global", "RoadId", road);
        r = LoadRoadRange(100.0, true);
        EXPECT_DOUBLE_EQ(r.start, 20.0) << road;
        EXPECT_DOUBLE_EQ(r.stop, 480.0) << road;
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 0), 1) << road;
    }
    // The design file's range wins, a missing stop taking the row's default.
    WriteDesign(1, "[Vazuv]\nRange=12.5\n");
    r = LoadRoadRange(100.0, true);
    EXPECT_DOUBLE_EQ(r.start, 12.5);
    EXPECT_DOUBLE_EQ(r.stop, 100.0);
}

TEST_F(RoadSettings, TheAppliedSurfaceWinsOverTheWorkingOne) {
    // With neither key stored, the caller's 7 is returned.
    EXPECT_EQ(LoadApplySurface("ApplyWorkSurf", "WorkSurf", 7), 7);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 3);
    EXPECT_EQ(LoadApplySurface("ApplyWorkSurf", "WorkSurf", 7), 3);
    coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 9);
    EXPECT_EQ(LoadApplySurface("ApplyWorkSurf", "WorkSurf", 7), 9);
}
