// TERRAINDRAINAGENETWORK on a project grid of one sheet: the routes where the
// upstream count reaches the threshold, the height table as dbfread reads
// it, the catchment of a clicked outlet, and the settings dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "drainage_net_dlg.h"
#include "drainage_settings.h"
#include "drainage_table.h"
#include "drawn_elements.h"
#include "grid_contour_fixture.h"
#include "script_output.h"
#include "terrain/drainage.h"

namespace {

constexpr double kNetMinX = 2000, kNetMaxY = 1000, kNetSpacing = 5;

// Falls 0.1 a metre with x into a valley along y = 900 (column 20), whose
// sides rise 0.05 a metre. Every valley node lies below both its row
// neighbours, so filling raises the valley while its directions stay.
double NetValley(double y, double x) { return 100 - 0.1 * (x - kNetMinX) + 0.05 * std::abs(y - 900); }

class DrainageNetwork : public GridContourTest {
protected:
    void SetUp() override {
        GridContourTest::SetUp();
        WriteGrid(0, 50, kNetSpacing, {Sheet(kNetMinX, kNetMaxY, kNetSpacing, NetValley)});
        m_cad->gsAddLayer("Routes");
        m_cad->gsAddLayer("Catchments");
    }
    void Network(const std::string& settings) {
        coreSetJobDefault("Terrain", "Drainage", settings.c_str());
        uiClearAnswers();
        uiQueueAnswer(IDOK, "press 1");
        Start(terrainDrainageNetwork);
    }
};

// The valley node of row r counts the r * r nodes above it, the slopes' at
// most 19: with a threshold of 40 only valley rows 7 to 39 draw, each a step
// down the valley to the next row.
TEST_F(DrainageNetwork, RoutesRunDownTheValleyWhereTheCountsReachTheThreshold) {
    Network("3,1,1,40,0,0,1,0,0");
    EXPECT_FALSE(HookRunning());
    std::vector<std::string> expected;
    for (int r = 7; r <= 39; ++r)
        expected.push_back("3 L1 p3 t0 900.000 " + DrawnNumber(kNetMinX + r * kNetSpacing) + " 900.000 " +
                           DrawnNumber(kNetMinX + (r + 1) * kNetSpacing));
    EXPECT_EQ(DrawnElements(*m_cad), expected);
}

TEST_F(DrainageNetwork, TheHeightTableReadsBackInDbfread) {
    Network("1,0,0,4,0,0,1,0,0");
    const std::string path = terrainDrainageTablePath();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).replace_extension("mdx")));
    std::istringstream read(
        CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/terrain/analysis/tests/data/read_drainage_table.py '" + path + "'"));
    std::string line;
    ASSERT_TRUE(std::getline(read, line));
    EXPECT_EQ(line, "R_IDX N 10 0;C_IDX N 10 0;HGT F 20 3");
    int records = 0;
    while (std::getline(read, line)) {
        int r = 0, c = 0;
        double height = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%lf", &r, &c, &height), 3) << line;
        // Row by row; the valley raised to its sides' height, the rest as read.
        ASSERT_EQ(r * 41 + c, records) << line;
        const int d = c == 20 ? 1 : std::abs(c - 20);
        EXPECT_NEAR(height, 100 - 0.5 * r + 0.25 * d, 1e-9) << line;
        ++records;
    }
    EXPECT_EQ(records, 41 * 41);
}

// With subsequent catchments the hook waits for outlets; each click shows
// one catchment, stored as closed polylines on its layer.
TEST_F(DrainageNetwork, AClickedOutletShowsItsCatchment) {
    Network("1,0,0,1000,1,0,1,1,2");
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Click at outlet point (Esc to quit).");
    Click(900, 2025);  // valley node (5, 20): the 25 nodes above it
    EXPECT_EQ(m_cad->gsCountPrim(kRecPolyline), 25);
    Click(1500, 2025);  // outside the grid: nothing
    EXPECT_EQ(m_cad->gsCountPrim(kRecPolyline), 25);
    EXPECT_TRUE(HookRunning());
    End();
    EXPECT_FALSE(HookRunning());
}

TEST_F(DrainageNetwork, TheDialogWritesTheSettingsBack) {
    struct Case {
        const char* stored;
        std::string answers;
        const char* written;
    } cases[] = {
        {"1,0,0,4,0,1,1,0,0", "check 1527; type 1521 25; press 1", "1,0,0,25,1,1,1,0,0"},
        {"2,1,1,9,1,0,3,1,2", "uncheck 1527; check 1526; press 1", "2,1,1,9,0,1,3,1,2"},
    };
    for (const Case& test : cases) {
        coreSetJobDefault("Terrain", "Drainage", test.stored);
        uiClearAnswers();
        uiQueueAnswer(IDOK, test.answers);
        ASSERT_EQ(terrainDrainageNetDialog(), 1) << test.stored;
        char list[64];
        coreGetJobDefault("Terrain", "Drainage", "", list, sizeof list);
        EXPECT_STREQ(list, test.written) << test.stored;
    }
}

// Without subsequent catchments the catchment group is hidden; checking the
// box shows it.
TEST_F(DrainageNetwork, TheCatchmentGroupShowsOnlyWithSubsequentCatchments) {
    for (int subsequent : {0, 1}) {
        terrainDrainageSettings().subsequentCatchments = subsequent;
        CDrainageNetDlg dialog(m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        dialog.ShowWindow(SW_SHOW);
        for (int id : {CDrainageNetDlg::kCatchmentGroup, CDrainageNetDlg::kCatchmentPen,
                       CDrainageNetDlg::kCatchmentCad, CDrainageNetDlg::kCatchmentLayer})
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, subsequent == 1) << id;
        if (subsequent == 0) {
            RECT before{}, okBefore{};
            dialog.GetWindowRect(&before);
            dialog.GetDlgItem(IDOK)->GetWindowRect(&okBefore);
            dialog.CheckDlgButton(CDrainageNetDlg::kSubsequent, BST_CHECKED);
            dialog.SendMessage(WM_COMMAND, MAKELPARAM(CDrainageNetDlg::kSubsequent, BN_CLICKED), 0);
            EXPECT_TRUE(dialog.GetDlgItem(CDrainageNetDlg::kCatchmentLayer)->IsWindowVisible());
            RECT after{}, okAfter{};
            dialog.GetWindowRect(&after);
            dialog.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
            EXPECT_EQ((after.bottom - after.top) - (before.bottom - before.top), CDrainageNetDlg::kCatchmentHeight);
            EXPECT_EQ(okAfter.top - okBefore.top, CDrainageNetDlg::kCatchmentHeight);
        }
        dialog.DestroyWindow();
    }
}

}  // namespace
