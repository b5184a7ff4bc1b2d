#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/network/cross_element.h"
#include "database/network/network_table_fields.h"
#include "database/network/network_table_sewer.h"
#include "database/network/network_table_storm.h"
#include "database/network/pipe_db.h"
#include "database/points/database_utilities.h"
#include "long_section_fixture.h"
#include "network_table_fixture.h"

namespace {

// A road along the x axis from 0 to 600 with three VPIs.
const char* kStraightRoad =
    "[HorizontalElements]\ns,0.000,0.000,0.000000,0.000000,0.00000000,0\n"
    "s,600.000,0.000,0.000000,600.000000,0.00000000,0\n"
    "[LeftVertAlignment]\n0.000,100.000,0\n300.000,103.000,100\n600.000,101.000,0\n";

// Link types of the project's storm network: a V-shaped drain whose sides
// run 1.5 m out to the left and 2 m to the right per metre of depth.
const char* kStormTypes = "[Link Type 1]\nName=Drain\nType=Open Drain\nSet1=V1,0,1,1500,2000\n";
const char* kSewerTypes = "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=160,150,170\n";

class LongSectionCrossings : public LongSectionTest {
protected:
    void TearDown() override {
        dbfSewerCloseFile(false);
        dbfStormCloseFile(false);
        LongSectionTest::TearDown();
    }
    static void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
    // A link of a network from (y1, x1) towards the next node at (y2, x2).
    static std::vector<tNetworkRow> OneLink(const char* node, const char* next, double x, double in, double out,
                                          const char* type, int size1, int size2, const char* reference = "") {
        const auto row = [&](const char* from, const char* to, int link, double y, double inLevel) {
            char number[8];
            std::snprintf(number, sizeof number, "%04d", link);
            return tNetworkRow{{"NODE", from},
                             {"NEXT_NODE", to},
                             {"SUBNET", "0001"},
                             {"BRANCH", "0001"},
                             {"LINKNO", number},
                             {"Y_COORD", std::to_string(y)},
                             {"X_COORD", std::to_string(x)},
                             {"INLEVEL", std::to_string(inLevel)},
                             {"OUTLEVEL", std::to_string(out)},
                             {"SIZE1", std::to_string(size1)},
                             {"SIZE2", std::to_string(size2)},
                             {"L_TYPE", type},
                             {"L_REF", reference},
                             {"NO", "1"}};
        };
        return {row(node, next, 1, -10, in), row(next, "", 2, 10, out)};
    }
    void OpenNetworks() {
        WriteTextFile(m_jobs / "Site.sed", kSewerTypes);
        const std::string sewer = (m_jobs / "Site.sew").string();
        roadWriteNetworkTable(sewer, dbfSewerFieldList(), OneLink("S1", "S2", 450, 98, 97, "PVC", 160, 0));
        std::string name = sewer;
        ASSERT_NE(dbfSewerOpenFile(name.data()), nullptr);
        WriteTextFile(m_jobs / "Site.std", kStormTypes);
        const std::string storm = (m_jobs / "Site.stw").string();
        roadWriteNetworkTable(storm, dbfStormFieldList(), OneLink("D1", "D2", 200, 99.6, 99.4, "Drain", 600, 0, "V1"));
        name = storm;
        ASSERT_NE(dbfStormOpenFile(name.data()), nullptr);
        // Pipe database 1: a culvert of two 1.2 m by 0.6 m barrels at 350.
        const std::string pipes = (m_jobs / "Culverts.dbf").string();
        roadWriteNetworkTable(pipes, kPipeDbFields,
                 {{{"NAME", "C1"},
                   {"Y1", "-10"},
                   {"X1", "350"},
                   {"Y2", "10"},
                   {"X2", "350"},
                   {"INVERT1", "98.5"},
                   {"INVERT2", "98.5"},
                   {"OUTSIZE1", "1200"},
                   {"OUTSIZE2", "600"},
                   {"NO", "2"}}});
        coreSetJobDefault("PipeDatabase", "Line1", ("Culverts," + pipes).c_str());
        uiClearAnswers();
    }
};

TEST_F(LongSectionCrossings, TheFindersCrossingsAreDrawnAsTheirBarrelsWithTheirLabels) {
    OpenNetworks();
    WriteDesign(1, kStraightRoad);
    dbfLoadChgEquations();
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,3");
    coreSetJobDefault("LongSection", "CrossingPipes", "19,1");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->CrossingPipes().Count(), 3);
    const COLORREF pen = Pen(3);
    const auto zoomed = [&](double left, double right, double bottom, double top) {
        _bsRECT rect{};
        rect.left = left, rect.right = right, rect.bottom = bottom, rect.top = top;
        dbfRoadZoom(rect);
        return Calls([&] { alignment->Redraw(); });
    };

    // Two barrels 1.2 m apart about 350, each 1.2 m wide and 0.6 m high on
    // the invert.
    std::vector<std::string> calls = zoomed(347, 353, 97, 101);
    std::vector<tDrawnLine> lines = Lines(calls);
    for (const double centre : {349.4, 350.6}) {
        const double l = centre - 0.6, r = centre + 0.6;
        EXPECT_TRUE(Drawn(lines, pen, 1, l, 98.5, r, 98.5)) << centre;
        EXPECT_TRUE(Drawn(lines, pen, 1, r, 98.5, r, 99.1)) << centre;
        EXPECT_TRUE(Drawn(lines, pen, 1, r, 99.1, l, 99.1)) << centre;
        EXPECT_TRUE(Drawn(lines, pen, 1, l, 99.1, l, 98.5)) << centre;
    }
    EXPECT_FALSE(Drawn(lines, pen, 1, 349.4, 98.5, 350.6, 98.5));
    // Each label where its crossing is: texts are not clipped to the view.
    const auto at = [](const std::vector<std::string>& drawn, const std::string& text) {
        const std::vector<tDrawnText> texts = Texts(drawn);
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const tDrawnText& t) { return t.text == text; });
        return found == texts.end() ? CPoint(-99999, -99999) : found->at;
    };
    EXPECT_EQ(at(calls, "Culverts C1"), At(350, 98.5 - 0.3));
    EXPECT_NE(at(calls, "Chg=350.000 IL=98.500"), CPoint(-99999, -99999));
    EXPECT_EQ(Texts(calls).size(), 6u);

    // The V-drain: two sides from the invert, 0.6 m up over 1.5 m to the
    // left and 2 m to the right; its label half the left run below.
    calls = zoomed(196, 204, 97.5, 101.5);
    lines = Lines(calls);
    EXPECT_TRUE(Drawn(lines, pen, 1, 200, 99.5, 198.5, 100.1));
    EXPECT_TRUE(Drawn(lines, pen, 1, 200, 99.5, 202, 100.1));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const tDrawnLine& l) { return l.colour == pen; }), 2);
    EXPECT_EQ(at(calls, "Storm D1 - D2"), At(200, 99.5 - 0.75));

    // The sewer: its two nodes joined, then chainage and invert, turned
    // down the view; the pipe a circle on its invert.
    calls = zoomed(449, 451, 96.5, 98.5);
    EXPECT_EQ(at(calls, "Sewer S1 - S2"), At(450, 97.5 - 0.085));
    EXPECT_NE(at(calls, "Chg=450.000 IL=97.500"), CPoint(-99999, -99999));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Arc(", 0) == 0; }),
              1);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("SelectFont(", 0) == 0 && c.find(",2700,") != std::string::npos;
    }));
}

TEST_F(LongSectionCrossings, NothingIsFoundWhenHiddenOrNoServiceIsChosenAndAnOddShapeIsOnlyLabelled) {
    OpenNetworks();
    WriteDesign(1, kStraightRoad);
    dbfLoadChgEquations();
    struct Case {
        const char* flag;
        const char* services;
    } cases[] = {{"0,3", "19,1"}, {"1,3", "0,1"}, {"1,3", ""}};
    for (const Case& c : cases) {
        dbfKillCurrentClass();
        uiClearAnswers();
        coreSetJobDefault("LongSection", "VertAlignFlag", c.flag);
        coreSetJobDefault("LongSection", "CrossingPipes", c.services);
        CVerticalAlignment* alignment = Made();
        ASSERT_NE(alignment, nullptr);
        EXPECT_EQ(alignment->CrossingPipes().Count(), 0) << c.flag << " " << c.services;
    }
    CVerticalAlignment* alignment = verticalState().current;
    auto* odd = new CrossEle;
    std::strcpy(odd->shape, "Oval");
    std::strcpy(odd->service, "Water");
    std::strcpy(odd->name, "W7");
    odd->offset = 120;
    odd->level = 99;
    odd->overallWidth = 900;
    odd->overallHeight = 400;
    alignment->CrossingPipes().Add(odd);
    const std::vector<std::string> calls = Calls([&] { alignment->DrawCrossingPipes(); });
    EXPECT_TRUE(Lines(calls).empty());
    const std::vector<tDrawnText> texts = Texts(calls);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Water W7");
    EXPECT_EQ(texts[1].text, "Chg=120.000 IL=99.000");
}

// Sizes in millimetres as the finder stores them: a portal 2 m wide with
// walls 1 m high, its roof 1.5 m up and 0.3 m in from each wall; a custom
// culvert 1 m by 0.8 m whose bottom lies (0.8 - 0.2) / 2 under the invert;
// two open drains 0.6 m deep with a 0.5 m bottom, their sides running 1 m
// out to the left and 1.5 m to the right, 3 m apart.
TEST_F(LongSectionCrossings, PortalCustomAndFlatBottomedDrainShapesStandOnTheirInverts) {
    WriteDesign(1, kStraightRoad);
    dbfLoadChgEquations();
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,3");
    coreSetJobDefault("LongSection", "CrossingPipes", "0,1");
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    const auto add = [&](const char* shape, double chainage, double invert, int s3, int s4, int s5, int s7, int s8,
                         int s9, int count) {
        auto* e = new CrossEle;
        std::strcpy(e->shape, shape);
        std::strcpy(e->service, "Water");
        std::strcpy(e->name, shape);
        e->offset = chainage;
        e->level = invert;
        e->size1 = s3;
        e->size2 = s4;
        e->overallWidth = s5;
        e->overallHeight = s7;
        e->kneeHeight = s8;
        e->kneeOffset = s9;
        e->count = count;
        alignment->CrossingPipes().Add(e);
    };
    add("Portal", 100, 99, 0, 0, 2000, 1500, 1000, 300, 1);
    add("Custom", 250, 99, 0, 200, 1000, 800, 0, 0, 1);
    add("Open Drain", 400, 98, 600, 500, 1000, 1500, 0, 0, 2);
    const COLORREF pen = Pen(3);
    struct Segment {
        double x1, y1, x2, y2;
    };
    const struct {
        double left, right, bottom, top;
        std::vector<Segment> lines;
        const char* label;
        double labelLevel;
    } cases[] = {
        {97, 103, 97, 103,
         {{99, 99, 101, 99}, {101, 99, 101, 100}, {101, 100, 100.7, 100.5}, {100.7, 100.5, 99.3, 100.5},
          {99.3, 100.5, 99, 100}, {99, 100, 99, 99}},
         "Water Portal", 99 - 0.75},
        {248, 252, 98, 100,
         {{249.5, 98.7, 250.5, 98.7}, {250.5, 98.7, 250.5, 99.5}, {250.5, 99.5, 249.5, 99.5},
          {249.5, 99.5, 249.5, 98.7}},
         "Water Custom", 99 - 0.4},
        {396, 404, 97, 99,
         {{398.25, 98, 397.25, 98.6}, {398.25, 98, 398.75, 98}, {398.75, 98, 400.25, 98.6},
          {401.25, 98, 400.25, 98.6}, {401.25, 98, 401.75, 98}, {401.75, 98, 403.25, 98.6}},
         "Water Open Drain", 98 - 0.5},
    };
    // Each view about its crossing, tall enough for the roof: the levels
    // shown are the frame's over the long section's exaggeration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        _bsRECT rect{};
        rect.left = c.left, rect.right = c.right, rect.bottom = c.bottom, rect.top = c.top;
        dbfRoadZoom(rect);
        const std::vector<std::string> calls = Calls([&] { alignment->DrawCrossingPipes(); });
        const std::vector<tDrawnLine> lines = Lines(calls);
        for (const Segment& l : c.lines)
            EXPECT_TRUE(Drawn(lines, pen, 1, l.x1, l.y1, l.x2, l.y2)) << l.x1 << "," << l.y1 << " " << l.x2 << ","
                                                                       << l.y2;
        const std::vector<tDrawnText> texts = Texts(calls);
        const auto label = std::find_if(texts.begin(), texts.end(), [&](const tDrawnText& t) { return t.text == c.label; });
        ASSERT_NE(label, texts.end());
        EXPECT_EQ(label->at, At((c.left + c.right) / 2, c.labelLevel));
    }
}

}  // namespace
