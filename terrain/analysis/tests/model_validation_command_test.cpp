// The line model check run as the user runs it: the surface chosen in its
// dialog, the polygons of the surface's lines in the view traced, success
// told with the count of points without height, and a polygon that does not
// close shown and zoomed to.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "escape_when.h"
#include "terrain/model_validation.h"
#include "terrain_command_fixture.h"

namespace {

// The texts of the message boxes shown since the answers were cleared.
std::vector<std::string> ValidationBoxes() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
            texts.push_back(record.text);
    return texts;
}

class ModelValidationTest : public TerrainCommandTest {
protected:
    // A triangulated grid on surface 1 round (1200, 2150), 20 apart; the
    // heights given by f.
    template <class Height>
    void Grid(Height f) {
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 5; ++j)
                m_grid[i][j] =
                    Point("P" + std::to_string(i) + std::to_string(j), 1150 + 20 * i, 2110 + 20 * j, f(i, j));
        JoinGrid(m_grid, 6, 5);
    }
    // The command with its dialog answered OK, then the message boxes' texts.
    std::vector<std::string> Run() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Start(terrainValidateModel);
        std::vector<std::string> texts = ValidationBoxes();
        uiClearAnswers();
        return texts;
    }
    static RRect ViewRect() {
        RRect view{};
        dbfGetViewRect(view);
        return view;
    }
    // The view fitted round the rectangle (y1..y2, x1..x2): the same middle,
    // the rectangle inside, one side of it filling the view.
    static void ExpectViewOn(double y1, double y2, double x1, double x2) {
        const RRect v = ViewRect();
        EXPECT_NEAR((v.maxY + v.minY) / 2, (y1 + y2) / 2, 0.01);
        EXPECT_NEAR((v.maxX + v.minX) / 2, (x1 + x2) / 2, 0.01);
        EXPECT_GE(v.SizeY(), y2 - y1 - 0.01);
        EXPECT_GE(v.SizeX(), x2 - x1 - 0.01);
        EXPECT_TRUE(std::fabs(v.SizeY() - (y2 - y1)) < 0.5 || std::fabs(v.SizeX() - (x2 - x1)) < 0.5)
            << v.SizeY() << " x " << v.SizeX();
    }
    std::array<std::array<unsigned, 5>, 6> m_grid{};
};

TEST_F(ModelValidationTest, AClosedModelIsToldSuccessOnceWithTheZeroHeightWarningOnlyWhenDue) {
    Grid([](int i, int j) { return 10.0 + i + 2 * j; });
    EXPECT_EQ(Run(), std::vector<std::string>{"Line model scanned successfully in the current view."});

    // Two grid points at height 0, and one without lines that is not counted.
    SURVCOORD rec{};
    for (unsigned ref : {m_grid[2][2], m_grid[4][1]}) {
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.z = 0;
        dbfStoreCoord(rec, ref, 1);
    }
    Point("LONE", 1190, 2125, 0);
    EXPECT_EQ(Run(), std::vector<std::string>{"Line model scanned successfully in the current view.\n\n"
                                              "WARNING: 2 zero heighted points."});
}

TEST_F(ModelValidationTest, QuickContoursAreOffAfterwardsWithOrWithoutAFault) {
    Grid([](int i, int j) { return 10.0 + i + 2 * j; });
    for (bool fault : {false, true}) {
        SCOPED_TRACE(fault);
        if (fault)
            Line(m_grid[2][2], Point("DANGLE", 1200, 2163, 12));
        if (dbfIsShowQuickContour() == 0)
            dbfToggleContours();
        ASSERT_EQ(dbfIsShowQuickContour(), 1);
        const std::vector<std::string> texts = Run();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind("No perimeter could be found", 0) == 0, fault) << texts[0];
        EXPECT_EQ(dbfIsShowQuickContour(), 0);
    }
}

// A line of its own inside a triangle closes no polygon: the scan stops
// there, shows lines, heights and the surface's lines, and zooms across the
// line (20 wide, as it runs along y).
TEST_F(ModelValidationTest, ALineThatClosesNoPolygonStopsTheScanAndIsZoomedTo) {
    Grid([](int i, int j) { return 10.0 + i + 2 * j; });
    Line(Point("D1", 1195, 2166, 12), Point("D2", 1203, 2166, 12));
    dbfSetShowLine(1, 0, 0);
    ASSERT_EQ(dbfIsShowLine(), 0);
    ASSERT_EQ(dbfIsShowHeight(), 0);
    const std::vector<std::string> texts = Run();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("No perimeter could be found\n\n", 0), 0u) << texts[0];
    EXPECT_GT(texts[0].size(), std::string("No perimeter could be found\n\n").size());
    EXPECT_EQ(dbfIsShowLine(), 1);
    EXPECT_EQ(dbfIsShowHeight(), 1);
    EXPECT_EQ(dbfShowLine(1), 1);
    ExpectViewOn(1195, 1203, 2156, 2176);
}

// A line along x is widened across y instead.
TEST_F(ModelValidationTest, AFaultAlongXIsZoomedTwentyWideAcrossIt) {
    Grid([](int i, int j) { return 10.0 + i + 2 * j; });
    Line(Point("D1", 1207, 2153, 12), Point("D2", 1207, 2163, 12));
    const std::vector<std::string> texts = Run();
    ASSERT_EQ(texts.size(), 1u);
    ExpectViewOn(1197, 1217, 2153, 2163);
}

TEST_F(ModelValidationTest, NoModelInTheViewTellsThePerimeterIsMissing) {
    Point("LONE", 1190, 2125, 4);
    const RRect before = ViewRect();
    const std::vector<std::string> texts = Run();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("No perimeter could be found\n", 0), 0u) << texts[0];
    // Nothing zoomed to.
    ExpectViewOn(before.minY, before.maxY, before.minX, before.maxX);
}

TEST_F(ModelValidationTest, ACancelledDialogChecksNothing) {
    Grid([](int, int) { return 5.0; });
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    if (dbfIsShowQuickContour() == 0)
        dbfToggleContours();
    Start(terrainValidateModel);
    EXPECT_TRUE(ValidationBoxes().empty());
    EXPECT_EQ(dbfIsShowQuickContour(), 1);
}

}  // namespace

namespace {

TEST_F(ModelValidationTest, EscapeStopsTheScanWithoutAMessage) {
    Grid([](int i, int j) { return 10.0 + i + 2 * j; });
    const EscapeWhen escape(*this, *m_cad, "Processing polygons");
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(escape.Pressed());
}

}  // namespace
