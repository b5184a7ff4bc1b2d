// "Polygon Volume" run through its runner with queued answers: the job's
// settings shown and, on OK, written back and read on the next run; the
// fence choice only while the project has fences.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "polygon_volume.h"
#include "polygon_volume_dlg.h"
#include "terrain/polygon_volume.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// Fixture for the dialog run by terrainPolyVolumeDialog(), which returns 1 on OK and 0 on Cancel.
// Results are looked for in two places: the job's settings, and the state in memory that the
// runner fills from them.
class PolyVolumeDialog : public TerrainCommandTest {
protected:
    // The fallback word makes a key that was not written look different from one stored empty.
    static std::string JobKey(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "absent", value, sizeof value);
        return value;
    }
    // Each outline repeats its first point at the end, so it is a closed triangle of three
    // segments. The drawing test counts on that number.
    static void TwoFences() {
        StoredFence("Fence Names", 1, "Pit", "Pit", {{1100, 2100}, {1100, 2150}, {1150, 2150}, {1100, 2100}});
        StoredFence("Fence Names", 2, "Pond", "Pond",
                    {{1200, 2100}, {1200, 2150}, {1250, 2150}, {1200, 2100}});
    }
};

TEST_F(PolyVolumeDialog, OKWritesTheSettingsTheNextRunShows) {
    TwoFences();
    coreSetJobDefault("Terrain", "Intervals", "0.5,1,1.5");
    uiQueueAnswer(IDOK,
                  "check 10188; select 10015 Pond; check 10194; type 1134 97.5; type 1084 90; type 1092 25; "
                  "type 1083 0.2; check 10165; press 1");
    ASSERT_EQ(terrainPolyVolumeDialog(), 1);
    // Values are compared as stored text: numbers carry three decimals, so 97.5 becomes 97.500,
    // while choices are a bare 0 or 1.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } written[] = {
        {"PolyVolume", "FenceName", "Pond"}, {"PolyVolume", "ByPolygon", "0"},
        {"PolyVolume", "ByLevel", "1"},      {"PolyVolume", "Level", "97.500"},
        {"PolyVolume", "Search", "25.000"},  {"DTM", "BandVol", "0"},
        {"DTM", "Compact", "90.000"},        {"DTM", "Topsoil", "0.200"},
        {"Terrain", "BaseSurf", "1"},
    };
    for (const auto& w : written)
        EXPECT_EQ(JobKey(w.section, w.key), w.value) << w.section << " " << w.key;
    // The next run reads them back; Cancel changes nothing.
    PolyVolumeState& s = terrainPolyVolume();
    // Clears what the first run left in memory, so the values checked below can only have come
    // from the job. s refers to the runner's own state, so it shows what the next run loads.
    s = PolyVolumeState{};
    terrainInitGridVolumeCommand();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainPolyVolumeDialog(), 0);
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    EXPECT_EQ(s.fenceName, "Pond");
    EXPECT_EQ(s.byPolygon, 0);
    EXPECT_EQ(s.byLevel, 1);
    EXPECT_EQ(s.level, 97.5);
    EXPECT_EQ(s.bandMode, 0);
    // The search distance, compaction and topsoil are kept in the grid volume family and not in
    // PolyVolumeState, hence the second object.
    EXPECT_EQ(f.designHole, 25);
    EXPECT_EQ(f.compaction, 90);
    EXPECT_EQ(f.topsoil, 0.2);
    // Limits the job does not list keep their place in the list.
    EXPECT_EQ(s.bandLimits, (std::array<double, 10>{0.5, 1, 1.5, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(JobKey("PolyVolume", "Level"), "97.500");
}

TEST_F(PolyVolumeDialog, WithoutFencesOnlyAPolygonCanBeChosen) {
    // The job asks for a fence and the script tries to choose one too; with no fence in the
    // project both give way to the polygon, and the corrected choice is stored.
    coreSetJobDefaultInt("PolyVolume", "ByPolygon", 0);
    uiQueueAnswer(IDOK, "check 10188; press 1");
    ASSERT_EQ(terrainPolyVolumeDialog(), 1);
    EXPECT_EQ(JobKey("PolyVolume", "ByPolygon"), "1");
    EXPECT_EQ(terrainPolyVolume().byPolygon, 1);
    EXPECT_TRUE(terrainPolyVolume().fenceName.empty());
}

TEST_F(PolyVolumeDialog, AStoredFenceIsChosenAgainAndCancelEndsTheCommand) {
    TwoFences();
    coreSetJobDefault("PolyVolume", "FenceName", "Pit");
    coreSetJobDefaultInt("PolyVolume", "ByPolygon", 0);
    // No script is given: OK alone must keep the fence named in the job.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainPolyVolumeDialog(), 1);
    EXPECT_EQ(terrainPolyVolume().fenceName, "Pit");
    uiQueueAnswer(IDCANCEL);
    // This time through the command itself: after Cancel it must neither leave a hook running nor
    // write a report.
    terrainDtmPolygonVolume();
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(PolyVolumeDialog, AChosenFenceIsShownWhileTheDialogIsOpenAndGoesWithIt) {
    TwoFences();
    // Both ways of closing, OK and Cancel, have to take the shown outline away.
    for (const char* close : {"press 1", "press 2"}) {
        std::vector<std::string> calls;
        const std::set<std::string> left = SegmentsLeftBy([&] {
            uiQueueAnswer(IDOK, std::string("check 10188; select 10015 Pit; select 10015 Pond; ") + close);
            terrainPolyVolumeDialog();
        });
        EXPECT_TRUE(left.empty()) << close;
        // The fence stored by the last run, shown as the dialog opens, and
        // Pit chosen: each drawn, and drawn again to go.
        calls = CallsWhile([&] {
            uiQueueAnswer(IDOK, std::string("check 10188; select 10015 Pit; ") + close);
            terrainPolyVolumeDialog();
        });
        int lines = 0;
        // rfind with position 0 matches only at the start of the string, so this counts calls that
        // begin with LineTo.
        for (const std::string& call : calls)
            lines += call.rfind("LineTo(", 0) == 0 ? 1 : 0;
        // Two outlines, each drawn once to appear and once to go, make four drawings of three
        // segments: 12 lines.
        EXPECT_EQ(lines, 4 * 3) << close;
    }
}

TEST_F(PolyVolumeDialog, SetDepthsTakesTheDepthIntervalsSortedAndCancelKeepsTheLimits) {
    coreSetJobDefault("Terrain", "Intervals", "0.5,1,1.5,2,2.5,3,3.5,4,4.5,5");
    // The first answer is for the polygon volume dialog, whose button opens the intervals dialog;
    // that one takes the second answer while the first is still open.
    uiQueueAnswer(IDOK, "press 10198; press 1");
    uiQueueAnswer(IDOK,
                  "type 1200 5; type 1201 1; type 1202 3; type 1203 2; type 1204 4; type 1205 10; "
                  "type 1206 9; type 1207 8; type 1208 7; type 1209 6; press 1");
    ASSERT_EQ(terrainPolyVolumeDialog(), 1);
    // Typed as 5, 1, 3, 2, 4, 10, 9, 8, 7, 6 and returned in ascending order, both in the state
    // and in the job.
    EXPECT_EQ(terrainPolyVolume().bandLimits, (std::array<double, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(JobKey("Terrain", "Intervals"), "1.000,2.000,3.000,4.000,5.000,6.000,7.000,8.000,9.000,10.000");
    // The intervals dialog shows the limits the job gave; its Cancel keeps them.
    coreSetJobDefault("Terrain", "Intervals", "0.5,1,1.5,2,2.5,3,3.5,4,4.5,5");
    uiQueueAnswer(IDOK, "press 10198; press 1");
    // The 7 is typed before Cancel, so keeping it by mistake would show in the first limit.
    uiQueueAnswer(IDCANCEL, "type 1200 7");
    ASSERT_EQ(terrainPolyVolumeDialog(), 1);
    EXPECT_EQ(terrainPolyVolume().bandLimits,
              (std::array<double, 10>{0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
    // The depth intervals held in the terrace state must also be free of the cancelled 7.
    EXPECT_EQ(terrainFamilies().terraceState.depthIntervals[0], 0.5);
}

TEST_F(PolyVolumeDialog, ItsHelpPageOpens) {
    CPolyVolumeDlg dialog(nullptr, terrainPolyVolume(), terrainFamilies().gridVolume);
    // Looks for the page name anywhere in the result, so the folder in front of it is not tested.
    EXPECT_NE(HelpPageOpened(dialog, "Polygon_Volume_Dialog.htm").find("Polygon_Volume_Dialog.htm"),
              std::string::npos);
}

}  // namespace
