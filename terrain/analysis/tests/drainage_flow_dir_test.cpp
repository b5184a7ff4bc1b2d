// TERRAINDRAINAGEFLOWDIR on a project grid of one sheet: the water course
// from a click down a valley, its report and catchment, a click on a pit, the
// course stored in the drawing, and the settings dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "drainage_flow_dir_dlg.h"
#include "drainage_settings.h"
#include "grid_contour_fixture.h"
#include "message_boxes.h"
#include "terrain/drainage.h"

namespace {

constexpr double kFlowMinX = 2000, kFlowMaxY = 1000, kFlowSpacing = 5;

// Falls 0.1 a metre with x; a valley along y = 900 (column 20) whose sides
// rise 0.05 a metre.
double FlowValley(double y, double x) { return 100 - 0.1 * (x - kFlowMinX) + 0.05 * std::abs(y - 900); }

// The nodes that reach the valley's end (row 40, column 20): the end itself
// and the interior nodes whose diagonal walk to the valley, one row a step,
// comes before the last row; both sides of the valley alike.
int ValleyCatchmentCount() {
    int count = 1;
    for (int r = 1; r <= 39; ++r)
        for (int c = 1; c <= 39; ++c)
            count += r + std::abs(c - 20) <= 40 ? 1 : 0;
    return count;
}

class DrainageFlowDir : public GridContourTest {
protected:
    void SetUp() override {
        GridContourTest::SetUp();
        WriteGrid(0, 50, kFlowSpacing, {Sheet(kFlowMinX, kFlowMaxY, kFlowSpacing, FlowValley)});
    }
    // The command with its dialog answered, then clicks at survey (y, x).
    void TrackFrom(double y, double x, const std::string& answers = "press 1") {
        uiClearAnswers();
        uiQueueAnswer(IDOK, answers);
        Start(terrainDrainageFlowDir);
        ASSERT_TRUE(HookRunning());
        m_report.Clear();
        Click(y, x);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::string& line : ReportLines())
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

TEST_F(DrainageFlowDir, ACourseRunsDownTheValleyAndReportsItsCatchment) {
    TrackFrom(900, 2025);
    char area[64];
    std::snprintf(area, sizeof area, "  Catchment area:  %9.0f sq. m", ValleyCatchmentCount() * 25.0);
    const std::vector<std::string> expected = {
        "  Start elevation:    97.500 m", "  End elevation:      80.000 m", "  Length:            175.000 m",
        "  Median gradient:     -10.0 %", area, "  Longest path is from point: 995.0 , 2005.0"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(HookRunning());
    // Drawn on the screen only.
    EXPECT_EQ(m_cad->gsCountPrim(kRecPolyline), 0);
}

TEST_F(DrainageFlowDir, AClickOnAPitGivesACourseOfOnePoint) {
    WriteGrid(0, 50, kFlowSpacing, {Sheet(kFlowMinX, kFlowMaxY, kFlowSpacing, [](double y, double x) {
                  return std::abs(x - 2050) < 0.1 && std::abs(y - 950) < 0.1 ? 1 : FlowValley(y, x);
              })});
    TrackFrom(950, 2050);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "  Start elevation:     1.000 m");
    EXPECT_EQ(lines[1], "  End elevation:       1.000 m");
    EXPECT_EQ(lines[2], "  Length:              0.000 m");
    EXPECT_EQ(lines[3], "  Median gradient:       0.0 %");
    // The pit's own catchment: at least the pit and its eight neighbours.
    double area = 0;
    ASSERT_EQ(std::sscanf(lines[4].c_str(), "  Catchment area: %lf sq. m", &area), 1);
    EXPECT_GE(area, 9 * 25.0);
    EXPECT_LT(area, ValleyCatchmentCount() * 25.0);
}

TEST_F(DrainageFlowDir, AClickOutsideTheGridEndsTheCommand) {
    TrackFrom(1100, 2025);
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(Lines().empty());
}

// With CAD output the course goes into the drawing as one polyline on its
// layer, and the catchment cells as closed polylines.
TEST_F(DrainageFlowDir, StoredCourseAndCatchmentAreDrawingRecords) {
    m_cad->gsAddLayer("Courses");
    m_cad->gsAddLayer("Catchments");
    coreSetJobDefault("Terrain", "FlowDirn", "3,1,1,5,1,2");
    TrackFrom(900, 2025);
    EXPECT_EQ(m_cad->gsCountPrim(kRecPolyline), 1 + ValleyCatchmentCount());
    EXPECT_EQ(terrainDrainageSettings().courseLayer, 1);
    EXPECT_EQ(terrainDrainageSettings().catchmentLayer, 2);
}

TEST_F(DrainageFlowDir, TheDialogWritesTheSettingsBack) {
    coreSetJobDefault("Terrain", "FlowDirn", "3,0,0,5,1,7");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check " + std::to_string(CFlowDirnDlg::kCourseCad) + "; uncheck " +
                            std::to_string(CFlowDirnDlg::kCatchmentCad) + "; press 1");
    ASSERT_EQ(terrainFlowDirnDialog(), 1);
    char list[64];
    coreGetJobDefault("Terrain", "FlowDirn", "", list, sizeof list);
    // Layer 7 does not exist: the first is chosen.
    EXPECT_STREQ(list, "3,1,0,5,0,0");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainFlowDirnDialog(), 0);
}

TEST_F(DrainageFlowDir, ADifferenceGridEndsTheCommandWithItsMessage) {
    WriteGrid(1, 50, kFlowSpacing, {Sheet(kFlowMinX, kFlowMaxY, kFlowSpacing, FlowValley)});
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1");
    Start(terrainDrainageFlowDir);
    EXPECT_FALSE(HookRunning());
    const std::vector<ModalRecord> boxes = MessageBoxesCaptioned("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The grid data is not that of a single surface.");
}

}  // namespace
