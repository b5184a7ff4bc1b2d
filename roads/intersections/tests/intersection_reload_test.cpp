// Loading over a calculated intersection shown in the road window: a load
// that reads a file forgets the calculation, whether the file was read
// whole or only in part, so that the window's repaints draw no edges of
// the old layout over the new; a load cancelled in the file dialog leaves
// the calculation drawn as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "edge_layouts.h"
#include "intersection_fixture.h"
#include "road_window_drawing.h"
#include "roads/intersections.h"

namespace {

const char* kRoadLayout =
    "[RoadLayout]\n"
    "ML,935.721,2076.604,48.000,7.000,5.000,-2.000,-2.500\n"
    "MR,1057.358,2081.915,49.000,6.000,8.000,-1.500,-2.000\n"
    "IP,1000.000,2100.000,49.500,3.500,3.500,-2.000,-2.000\n"
    "P,1000.000,2160.000,50.000,4.000,3.500,-2.000,-3.000\n";
const char* kLeftLayout = "[LeftLayout]\n0,0,0,0,0\n15.000\n0,0,0,0,0\n";
const char* kRightLayout = "[RightLayout]\n0,0,0,0,0\n15.000\n0,0,0,0,0\n";

class IntersectionReload : public IntersectionTest {
protected:
    void SetUp() override {
        IntersectionTest::SetUp();
        coreSetDefault("Vazuv", "Ratio", "1");
    }
    void TearDown() override {
        CloseRoadIntersection();
        dbfCloseRoadWindow();
        IntersectionTest::TearDown();
    }
    // The hand-worked layout calculated and shown in the road window.
    CRoadIntersection& Calculated() {
        CRoadIntersection& ri = makeCurrentIntersection();
        edge_layouts::Lay(ri, 30.0 * edge_layouts::kDegree);
        ri.leftCurve = ri.rightCurve = {};
        ri.leftCurve.centralRadius = ri.rightCurve.centralRadius = 15.0;
        Module().layoutValid = 1;
        EXPECT_EQ(ri.Calculate(), 1);
        EXPECT_EQ(Module().calculated, 1);
        uiClearAnswers();
        return ri;
    }
    static std::vector<tDrawnLine> Repainted() {
        return roadDrawnLines(roadWindowCalls([] { dbfRoadWnd()->OnPaint(); }));
    }
};

struct ReloadCase {
    const char* name;
    std::string text;
    int valid;
};

class IntersectionReloadCases : public IntersectionReload,
                                public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(IntersectionReloadCases, ALoadThatReadsAFileForgetsTheCalculation) {
    CRoadIntersection& ri = Calculated();
    ASSERT_NE(dbfRoadWnd(), nullptr);
    ASSERT_FALSE(Repainted().empty());
    const std::string path = IntPath("reload.int");
    Write(path, GetParam().text);
    uiQueueAnswer(IDOK, path);
    roadIntersectionLoad();
    EXPECT_EQ(Module().layoutValid, GetParam().valid);
    EXPECT_EQ(Module().calculated, 0);
    // The new road layout was read, whatever came after it.
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, "IP");
    EXPECT_TRUE(Repainted().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, IntersectionReloadCases,
    ::testing::Values(ReloadCase{"Whole", std::string(kRoadLayout) + kLeftLayout + kRightLayout, 1},
                      ReloadCase{"WithoutItsRightLayout", std::string(kRoadLayout) + kLeftLayout, 0},
                      ReloadCase{"WithADamagedLeftLayout",
                                 std::string(kRoadLayout) + "[LeftLayout]\n0,0,x\n" + kRightLayout, 0},
                      ReloadCase{"WithADamagedBellmouthRow",
                                 std::string(kRoadLayout) + kLeftLayout + kRightLayout +
                                     "[BellmouthLayout]\nLeft=1,2,x\n",
                                 0}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

TEST_F(IntersectionReload, ALoadCancelledInTheFileDialogLeavesTheCalculationDrawn) {
    CRoadIntersection& ri = Calculated();
    const std::vector<tDrawnLine> before = Repainted();
    ASSERT_FALSE(before.empty());
    uiQueueAnswer(IDCANCEL);
    roadIntersectionLoad();
    EXPECT_EQ(Module().calculated, 1);
    EXPECT_DOUBLE_EQ(ri.layout[kIntersectionPoint].x, edge_layouts::Crossing().x);
    EXPECT_EQ(Repainted().size(), before.size());
}

}  // namespace
