// "Point Grid Settings": the job's seven keys shown and, on OK alone, the
// answers written back within their ranges; an invalid surface keeps it open.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "point_grid_state.h"
#include "terrain/point_grid_dlg.h"
#include "terrain/point_grids.h"
#include "terrain_command_fixture.h"

namespace {

// The seven job keys and the shared settings object are the two places these tests look for the
// dialog's result; each case first writes the same known keys, so no case depends on an earlier
// one.
class PointGridDialog : public TerrainCommandTest {
protected:
    // The settings object is reached through a function and shared between tests, so it is put
    // back to its defaults before the base fixture is taken down.
    void TearDown() override {
        terrainPointGridSettings() = {};
        TerrainCommandTest::TearDown();
    }
    // The numbers are written as text with fewer than three decimals, so a rewrite by the dialog
    // shows even when the value is unchanged: "12.5" comes back as "12.500".
    static void WriteKeys() {
        coreSetJobDefaultInt("Terrain", "BaseSurf", 2);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 1);
        coreSetJobDefault("PointGrid", "YSpace", "12.5");
        coreSetJobDefault("PointGrid", "XSpace", "7.25");
        coreSetJobDefault("PointGrid", "SearchDist", "250");
        coreSetJobDefaultInt("PointGrid", "Ignore0s", 1);
        coreSetJobDefault("PointGrid", "Angle", "-30");
    }
    // The order matters: the first test picks values out by index, 2 for YSpace up to 6 for Angle.
    // A key that is not set reads as an empty string.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        const char* const names[][2] = {{"Terrain", "BaseSurf"},     {"Terrain", "WorkSurf"},
                                        {"PointGrid", "YSpace"},     {"PointGrid", "XSpace"},
                                        {"PointGrid", "SearchDist"}, {"PointGrid", "Ignore0s"},
                                        {"PointGrid", "Angle"}};
        for (const auto& name : names) {
            char value[64] = {};
            coreGetJobDefault(name[0], name[1], "", value, sizeof value);
            keys.emplace_back(value);
        }
        return keys;
    }
};

TEST_F(PointGridDialog, TheRunnerShowsTheJobsKeysAndOnlyOkWritesTheAnswers) {
    const std::vector<std::string> kept = {"2", "1", "12.5", "7.25", "250", "1", "-30"};
    const struct {
        int answer;
        std::string script;
        // One box for each number out of range: 0, 2000, 50 and 400 end as 0.001, 1000, 100 and
        // 360, which makes four.
        int boxes;  // out-of-range boxes to answer
        int result;
        std::vector<std::string> keys;
    } cases[] = {
        // Shown and taken as they are.
        {IDOK, "", 0, 1, {"2", "1", "12.500", "7.250", "250.000", "1", "-30.000"}},
        // Values out of range are brought to the nearest limit.
        {IDOK,
         "type 1703 0; type 1704 2000; type 1705 50; type 1706 400; uncheck 1707",
         4,
         1,
         {"2", "1", "0.001", "1000.000", "100.000", "0", "360.000"}},
        {IDCANCEL, "type 1703 30; uncheck 1707", 0, 0, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WriteKeys();
        uiClearAnswers();
        // Answers are used in the order queued, so the dialog's own comes first and the OKs for
        // its range boxes follow.
        uiQueueAnswer(c.answer, c.script);
        for (int i = 0; i < c.boxes; ++i)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(terrainPointGridDialog(), c.result);
        EXPECT_EQ(Keys(), c.keys);
        if (c.result == 1) {
            const PointGridSettings& s = terrainPointGridSettings();
            EXPECT_EQ(s.baseSurface, 2);
            EXPECT_EQ(s.workSurface, 1);
            // Exact comparison works because the expected key text parses to the very number the
            // settings should hold, already limited: a typed 2000 must be 1000 here as well as in
            // the job.
            EXPECT_EQ(s.horizontalSpacing, std::stod(c.keys[2]));
            EXPECT_EQ(s.verticalSpacing, std::stod(c.keys[3]));
            EXPECT_EQ(s.searchDistance, std::stod(c.keys[4]));
            EXPECT_EQ(s.ignoreZeros, std::stoi(c.keys[5]));
            EXPECT_EQ(s.angle, std::stod(c.keys[6]));
        }
    }
}

TEST_F(PointGridDialog, AnInvalidSurfaceKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    for (int id : {CPointGridDlg::kBaseSurface, CPointGridDlg::kWorkSurface}) {
        SCOPED_TRACE(id);
        WriteKeys();
        uiClearAnswers();
        // Three answers are needed: OK with surface 7 chosen, No to activating it, then Cancel for
        // the dialog that is still open. The result 0 and the keys still without padded decimals
        // show that nothing was written.
        uiQueueAnswer(IDOK, "select " + std::to_string(id) + " " + dbfSurfaceName(7));
        uiQueueAnswer(IDNO);  // not activated
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainPointGridDialog(), 0);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"2", "1", "12.5", "7.25", "250", "1", "-30"}));
    }
}

TEST_F(PointGridDialog, FOneOpensTheDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Point_Grid_Settings_Dialog.htm") << "<html></html>";
    PointGridSettings settings;
    CPointGridDlg dialog(m_frame.get(), settings);
    // Created without a modal loop, so the help handler can be called directly; the window then
    // has to be destroyed by hand at the end.
    ASSERT_TRUE(dialog.Create());
    uiClearAnswers();
    dialog.OnHelpInfo(nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "Help");
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Point_Grid_Settings_Dialog.htm");
    dialog.DestroyWindow();
}

}  // namespace
