#include "database/site/site_pipe_dbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "platform/xbase/xbase.h"
#include "site_points_fixture.h"

namespace {

constexpr float kPointsToMillimetres = 3.527777778f;

struct Pipe {
    const char* name;
    double y1, x1, y2, x2;
    double invert1 = 0, invert2 = 0;
    double outside1 = 0, outside2 = 0;
    int count = 1;
    const char* type = "";
};

PipeDbRecord RecordOf(const Pipe& p) {
    PipeDbRecord r;
    std::snprintf(r.name, sizeof r.name, "%s", p.name);
    std::snprintf(r.type, sizeof r.type, "%s", p.type);
    r.y1 = p.y1, r.x1 = p.x1, r.y2 = p.y2, r.x2 = p.x2;
    r.invert1 = p.invert1, r.invert2 = p.invert2;
    r.outsideSize1 = p.outside1, r.outsideSize2 = p.outside2;
    r.count = p.count;
    return r;
}

class SitePipeDbsTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        StartPlotting();
    }

    // A pipe table as the pipe database window makes one.
    std::string MakeTable(const std::string& file, const std::vector<Pipe>& pipes) {
        const std::string path = (m_folder / file).string();
        CODE4 code;
        code4initLow(&code, 6401, 1300);
        const FIELD4INFO fields[] = {
            {"NAME", 'C', 24, 0},   {"TYPE", 'C', 24, 0},   {"Y1", 'N', 14, 3},      {"X1", 'N', 14, 3},
            {"Y2", 'N', 14, 3},     {"X2", 'N', 14, 3},     {"INVERT1", 'N', 10, 3}, {"INVERT2", 'N', 10, 3},
            {"INSIZE1", 'N', 8, 1}, {"INSIZE2", 'N', 8, 1}, {"OUTSIZE1", 'N', 8, 1}, {"OUTSIZE2", 'N', 8, 1},
            {"NO", 'N', 3, 0},      {nullptr, 0, 0, 0}};
        DATA4St* data = d4create(&code, path.c_str(), fields, nullptr);
        EXPECT_NE(data, nullptr);
        for (const Pipe& p : pipes) {
            d4appendBlank(data);
            f4assign(d4field(data, "NAME"), p.name);
            f4assign(d4field(data, "TYPE"), p.type);
            const std::pair<const char*, double> numbers[] = {{"Y1", p.y1},
                                                              {"X1", p.x1},
                                                              {"Y2", p.y2},
                                                              {"X2", p.x2},
                                                              {"INVERT1", p.invert1},
                                                              {"INVERT2", p.invert2},
                                                              {"OUTSIZE1", p.outside1},
                                                              {"OUTSIZE2", p.outside2}};
            for (const auto& [field, value] : numbers)
                f4assignDouble(d4field(data, field), value);
            f4assignInt(d4field(data, "NO"), p.count);
        }
        d4close(data);
        code4initUndo(&code);
        return path;
    }

    // Listed as [PipeDatabase] Line<line>, shown or not, with its styles.
    void List(int line, const char* name, const std::string& path, int show = 1, const char* nodeText = "",
              const char* linkText = "") {
        const std::string key = "Line" + std::to_string(line);
        coreSetJobDefault("PipeDatabase", key.c_str(), (std::string(name) + "," + path).c_str());
        coreSetJobDefault(name, "Show", std::to_string(show).c_str());
        coreSetJobDefault(name, "NodeSym", "5,2,3");
        coreSetJobDefault(name, "NodeText", nodeText);
        coreSetJobDefault(name, "LinkSym", "7,0.5,2");
        coreSetJobDefault(name, "LinkText", linkText);
    }

    // The drawing's negated-coordinates flag.
    void SetMirrored(long mirrored) {
        double scale = 0, unitFactor = 0, originX = 0, originY = 0;
        long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
        char paper[64] = {};
        Cad().gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast,
                                &originX, &originY, &reversed);
        Cad().gsSetDrawingParms(scale, units, unitFactor, paper, paperUnits, cartesian, northEast, originX,
                                originY, mirrored);
    }

    static std::vector<std::pair<double, double>> Centres(const std::vector<tPlotted>& arcs) {
        std::vector<std::pair<double, double>> centres;
        for (const tPlotted& a : arcs)
            centres.emplace_back(std::round(a.x1), std::round(a.y1));
        return centres;
    }
};

TEST(PipeLabels, PlaceholdersTakeThePipesValuesAtTheNodeAsked) {
    Pipe p12{"P12", 12.34, 456.789, 20, 30, 100.456, 99.5, 300, 0, 1, "Concrete"};
    const struct {
        const char* text;
        Pipe pipe;
        int firstNode;
        const char* expected;
    } cases[] = {
        {"{NAME} {INVERT.2}", p12, 1, "P12 100.46"},
        {"{NAME} {INVERT.2}", p12, 0, "P12 99.50"},
        {"{INVERT}", p12, 1, "100.456"},
        {"{ycoord.1}/{XCOORD.0}", p12, 1, "12.3/457"},
        {"{YCOORD.1}/{Xcoord.1}", p12, 0, "20.0/30.0"},
        {"{TYPE}: {SIZE}", p12, 1, "Concrete: 300"},
        {"{SIZE}", {"P", 0, 0, 0, 0, 0, 0, 300, 450, 1}, 1, "300 x 450"},
        {"{SIZE}", {"P", 0, 0, 0, 0, 0, 0, 300, 0, 2}, 1, "2 x 300"},
        {"{SIZE}", {"P", 0, 0, 0, 0, 0, 0, 300, 450, 2}, 1, "2 x 300 x 450"},
        {"{SIZE} mm", {"P", 0, 0, 0, 0, 0, 0, 299.6, 0, 0}, 1, "300 mm"},
        {"[{DEPTH}]", p12, 1, "[]"},
        {"{NAME}-{INVERT", p12, 1, "P12-"},
        {"no fields}", p12, 1, "no fields}"},
        // A name that looks like a placeholder is the name.
        {"{NAME}!", {"{NAME}", 0, 0, 0, 0}, 1, "{NAME}!"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        dbfExpandPipeLabel(text, RecordOf(c.pipe), c.firstNode);
        EXPECT_EQ(text, c.expected) << c.text << " at node " << c.firstNode;
    }
}

TEST_F(SitePipeDbsTest, APipeIsTwoNodeCirclesALineAndItsLabels) {
    SetMirrored(0);
    List(1, "Water", MakeTable("water.dbf", {{"P12", 100, 200, 130, 240, 100.456, 99.5, 300}}), 1,
         "6,12,1,{NAME} {INVERT.2}", "8,10,0,{SIZE}");
    int escape = 1;
    dbfPlotPipeDbs(escape);
    EXPECT_EQ(escape, 0);

    const auto arcs = PlottedOf(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(Centres(arcs), (std::vector<std::pair<double, double>>{{100, 200}, {130, 240}}));
    for (const tPlotted& a : arcs) {
        EXPECT_EQ(a.layer, "Z_PIPE_WATER");
        EXPECT_EQ(a.pen, 5);
        EXPECT_EQ(a.lineType, 3);
        EXPECT_NEAR(std::hypot(a.x2 - a.x1, a.y2 - a.y1), 1.0, 1e-9);  // half the symbol size
    }

    const auto lines = PlottedOf(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 100, 1e-9);
    EXPECT_NEAR(lines[0].y1, 200, 1e-9);
    EXPECT_NEAR(lines[0].x2, 130, 1e-9);
    EXPECT_NEAR(lines[0].y2, 240, 1e-9);
    EXPECT_EQ(lines[0].pen, 7);
    EXPECT_EQ(lines[0].lineType, 2);
    EXPECT_NE(lines[0].layer, "Z_PIPE_WATER");  // on the window's first layer

    const auto texts = PlottedOf(kRecText);
    ASSERT_EQ(texts.size(), 3u);
    const struct {
        const char* text;
        double h, v;
        int pen, justification, angle;
        float height;
        int frame;
    } expected[] = {
        // One circle diameter east of each node; framed and filled by style 1.
        {"P12 100.46", 102, 200, 6, 2, 0, 12 * kPointsToMillimetres, 3},
        {"P12 99.50", 132, 240, 6, 2, 0, 12 * kPointsToMillimetres, 3},
        // Mid-pipe along its bearing: atan2(40, 30) is 53.13 degrees.
        {"300", 115, 220, 8, 4, 531, 10 * kPointsToMillimetres, 0},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].x1, expected[i].h, 1e-9) << expected[i].text;
        EXPECT_NEAR(texts[i].y1, expected[i].v, 1e-9) << expected[i].text;
        EXPECT_EQ(texts[i].pen, expected[i].pen) << expected[i].text;
        EXPECT_EQ(texts[i].justification, expected[i].justification) << expected[i].text;
        EXPECT_EQ(texts[i].angle, expected[i].angle) << expected[i].text;
        EXPECT_FLOAT_EQ(texts[i].height, expected[i].height) << expected[i].text;  // a plot keeps its size
        EXPECT_EQ(texts[i].frame, expected[i].frame) << expected[i].text;
        EXPECT_EQ(texts[i].layer, "Z_PIPE_WATER");
    }
}

TEST_F(SitePipeDbsTest, PipeLabelsStayUprightWhicheverWayThePipeRuns) {
    const struct {
        double dy, dx;
        int angle;
    } cases[] = {{10, 0, 0},      {-10, 0, 0},     {0, 10, 900},    {0, -10, -900},
                 {-10, 10, -450}, {-10, -10, 450}, {10, -10, -450}, {10, 10, 450}};
    std::vector<Pipe> pipes;
    for (const auto& c : cases)
        pipes.push_back({"P", 50, 50, 50 + c.dy, 50 + c.dx});
    List(1, "Runs", MakeTable("runs.dbf", pipes), 1, "", "1,10,0,{NAME}");
    int escape = 0;
    dbfPlotPipeDbs(escape);
    const auto texts = PlottedOf(kRecText);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].angle, cases[i].angle) << cases[i].dy << ", " << cases[i].dx;
}

TEST_F(SitePipeDbsTest, NodeLabelsStandWestOfTheirNodesInAMirroredDrawing) {
    List(1, "Gas", MakeTable("gas.dbf", {{"G1", 100, 200, 130, 240}}), 1, "1,10,0,{NAME}");
    for (const long mirrored : {0, 1}) {
        SetMirrored(mirrored);
        StartPlotting();
        int escape = 0;
        dbfPlotPipeDbs(escape);
        const auto texts = PlottedOf(kRecText);
        ASSERT_EQ(texts.size(), 2u);
        const double beside = mirrored ? -2 : 2;
        EXPECT_NEAR(texts[0].x1, 100 + beside, 1e-9) << mirrored;
        EXPECT_NEAR(texts[1].x1, 130 + beside, 1e-9) << mirrored;
    }
}

TEST_F(SitePipeDbsTest, TheListEndsAtItsFirstGapAndOnlyShownDatabasesThatOpenAreDrawn) {
    List(1, "One", MakeTable("one.dbf", {{"A", 10, 10, 20, 10}}));
    List(2, "Hidden", MakeTable("hidden.dbf", {{"B", 30, 30, 40, 30}}), 0);
    List(3, "Missing", (m_folder / "none.dbf").string());
    std::ofstream(m_folder / "broken.dbf") << "not a table";
    List(4, "Broken", (m_folder / "broken.dbf").string());
    List(5, "Three", MakeTable("three.dbf", {{"C", 50, 50, 60, 50}}));
    List(7, "Beyond", MakeTable("beyond.dbf", {{"D", 70, 70, 80, 70}}));
    int escape = 0;
    dbfPlotPipeDbs(escape);
    EXPECT_EQ(Centres(PlottedOf(kRecArc)),
              (std::vector<std::pair<double, double>>{{10, 10}, {20, 10}, {50, 50}, {60, 50}}));
    EXPECT_TRUE(uiModalRecords().empty());  // the missing and the damaged table are passed over quietly
}

TEST_F(SitePipeDbsTest, EscapeEndsTheTableAfterItsCurrentPipeAndTheDatabasesAfterIt) {
    List(1, "First", MakeTable("first.dbf", {{"A", 10, 10, 20, 10}, {"B", 30, 30, 40, 30}}));
    List(2, "Second", MakeTable("second.dbf", {{"C", 50, 50, 60, 50}}));
    Cad().SetAbortFlag(true);
    int escape = 0;
    dbfPlotPipeDbs(escape);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(escape, 1);
    EXPECT_EQ(Centres(PlottedOf(kRecArc)), (std::vector<std::pair<double, double>>{{10, 10}, {20, 10}}));
    EXPECT_EQ(PlottedOf(kRecLine).size(), 1u);
}

TEST_F(SitePipeDbsTest, TheRepaintDrawsThePipeDatabasesWhenTheirSwitchIsOn) {
    List(1, "Water", MakeTable("water.dbf", {{"P1", 10, 10, 20, 10}}));
    for (const char* control :
         {"1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,1"}) {
        coreSetJobDefault("Terrain", "DisplayControl", control);
        dbfGetDisplaySettings();
        dbfSitePlot(0);
    }
    EXPECT_EQ(PlottedOf(kRecArc).size(), 2u);  // the second repaint only
}

}  // namespace
