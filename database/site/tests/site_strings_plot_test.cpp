#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "database/points/site_primitives.h"
#include "database/site/site_strings.h"
#include "site_strings_fixture.h"
#include "string_pick_fixture.h"

namespace {

using PlotStrings = StringPickTest;

TEST_F(PlotStrings, ListedFamiliesAreDrawnWithTheirDerivedStrings) {
    const std::string road = NewFamily("ROAD");
    AddString(road, "ROAD", {{0, 0}, {10, 0}, {20, 0}}, "LROAD");
    AddString(road, "LROAD", {{0, 5}, {20, 5}});
    const std::string lot = NewFamily("LOT");
    AddString(lot, "LOT", {{30, 0}, {30, 10}, {40, 10}});
    SetClosed(lot);
    int escaped = 1;
    auto plot = [&] { return LinesDrawn([&] { dbfPlotStrings(escaped); }).size(); };

    // ROAD 2 segments, LROAD 1, LOT 2 and its closing one.
    EXPECT_EQ(plot(), 6u);
    EXPECT_EQ(escaped, 0);

    // A derived string switched off is not drawn.
    coreSetJobDefault("StrLines_ROAD", "LROAD", "0,0,1,0,0.0,0");
    EXPECT_EQ(plot(), 5u);
    // A family switched off is not drawn at all.
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    EXPECT_EQ(plot(), 3u);
}

}  // namespace

namespace {

// Text, justification and pen of each label on a layer, in painted order.
std::vector<std::string> Labels(const std::vector<tPlotted>& texts) {
    std::vector<std::string> labels;
    for (const tPlotted& t : texts)
        labels.push_back(t.text + " j" + std::to_string(t.justification) + " p" + std::to_string(t.pen));
    return labels;
}

TEST_F(SiteStringsTest, ChainageLabelsGoOnlyOnChainageStringsAndHeightLabelsOnAnyAsAsked) {
    coreSetJobDefault("Terrain", "DisplayFont", "Arial,12,30");
    coreSetJobDefaultInt("Terrain", "LabelDecimals", 1);
    Family({{"ROAD", {{0, 0, 0, 10.25}, {5, 5, 0, 11}}, "CHG_ROAD"},
            {"CHG_ROAD", {{0, 0, 3, 1}, {5.5, 5, 3, 2}}}});
    // Both ask for both labels, in their own pens.
    coreSetJobDefault("StrLines_ROAD", "ROAD", "1,0,4,1,0,0,1,1");
    coreSetJobDefault("StrLines_ROAD", "CHG_ROAD", "1,0,7,1,0,0,1,0");
    const std::vector<tPlotted> painted = Paint();
    const std::vector<tPlotted> road = On(painted, "STR_ROAD", kRecText);
    EXPECT_EQ(Labels(road), (std::vector<std::string>{"10.2 j0 p4", "11.0 j0 p4"}));
    const std::vector<tPlotted> chainages = On(painted, "STR_CHG_ROAD", kRecText);
    EXPECT_EQ(Labels(chainages), (std::vector<std::string>{"0.0 j6 p7", "5.5 j6 p7"}));
    ASSERT_EQ(chainages.size(), 2u);
    // At the vertex (east, north), at the font's angle in tenths of a degree,
    // the font's size in drawing units when plotting.
    EXPECT_NEAR(chainages[1].x1, 3, 1e-6);
    EXPECT_NEAR(chainages[1].y1, 5, 1e-6);
    EXPECT_EQ(chainages[1].angle, 300);
    EXPECT_NEAR(chainages[1].height, 12 * 3.527777778, 1e-4);
}

// A damaged count in the millions would format each label for seconds.
TEST_F(SiteStringsTest, LabelsTakeAtMostTwentyDecimals) {
    coreSetJobDefaultInt("Terrain", "LabelDecimals", 1000);
    Family({{"ROAD", {{0, 0, 0, 10.25}, {5, 5, 0, 11}}}});
    coreSetJobDefault("StrLines_ROAD", "ROAD", "1,0,4,1,0,0,0,1");
    EXPECT_EQ(Labels(On(Paint(), "STR_ROAD", kRecText)),
              (std::vector<std::string>{"10.25000000000000000000 j0 p4", "11.00000000000000000000 j0 p4"}));
}

// A name of digits gains a '_' in its file name, one more than the entry holds.
TEST_F(SiteStringsTest, AListedNameOfDigitsAsLongAsItsEntryIsPassedOver) {
    std::string digits(63, '0');
    digits.back() = '7';
    coreSetJobDefault("TerrainStrings", "StrName1", digits.c_str());
    Family({{"LOT", {{0, 0, 0}, {1, 10, 0}}}});
    ASSERT_EQ(JobValue("TerrainStrings", "StrName1"), digits);
    ASSERT_EQ(JobValue("TerrainStrings", "StrName2"), "LOT");
    EXPECT_EQ(On(Paint(), "STR_LOT", kRecLine).size(), 1u);
}

// 0 - 10 | x at 20 | 30 - spots at 40, 50 and 60 (the last).
TEST_F(SiteStringsTest, ABreakVertexLeavesAGapAndARunOfSpotVerticesDrawsDots) {
    Family({{"LOT",
             {{0, 0, 0},
              {1, 10, 0},
              {2, 20, 0, 0, 'x'},
              {3, 30, 0},
              {4, 40, 0, 0, 's', 1},
              {5, 50, 0, 0, 's', 1},
              {6, 60, 0, 0, 's', 1}}}});
    coreSetJobDefault("StrLines_LOT", "LOT", "1,0,1,1,0,0.01,0,1");
    const std::vector<tPlotted> painted = Paint();
    std::vector<std::string> lines;
    for (const tPlotted& l : On(painted, "STR_LOT", kRecLine)) {
        char text[96];
        std::snprintf(text, sizeof text, "%.3f-%.3f", l.y1, l.y2);
        lines.push_back(text);
    }
    // The one segment before the break, and a dot at each spot vertex.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"0.000-10.000", "40.000-40.001", "50.000-50.001", "60.000-60.001"}));
    // Circles at every vertex but the break and the one before it.
    EXPECT_EQ(On(painted, "STR_LOT", kRecArc).size(), 5u);
    // Every vertex keeps its height label.
    EXPECT_EQ(On(painted, "STR_LOT", kRecText).size(), 7u);
}

TEST_F(SiteStringsTest, ALongNameGivesALayerOfItsFirstTwentySixCharacters) {
    const char* name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";  // 28 characters
    Family({{name, {{0, 0, 0}, {1, 10, 0}}}});
    const std::vector<tPlotted> painted = Paint();
    EXPECT_EQ(On(painted, "STR_ABCDEFGHIJKLMNOPQRSTUVWXYZ", kRecLine).size(), 1u);
}

TEST_F(SiteStringsTest, AFlaggedStringHasItsDerivedStringsRecalculatedOnceBeforeTheyAreDrawn) {
    // RIGHT lies 5 to the right of ROAD (north-running, so east of it), but
    // was left on the wrong side when ROAD changed.
    const std::string path =
        Family({{"ROAD", {{0, 0, 0}, {10, 10, 0}}, "RIGHT", "", 1},
                {"RIGHT", {{0, 0, -7, 0, 's', 0, 0, 5}, {10, 10, -7, 0, 's', 0, 10, 5}}}});
    const std::vector<tPlotted> right = On(Paint(), "STR_RIGHT", kRecLine);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(right[0].x1, 5, 1e-6);
    EXPECT_NEAR(right[0].x2, 5, 1e-6);
    EXPECT_EQ(Header(path, "ROAD").master, 0);
}

TEST_F(SiteStringsTest, EveryOneOfTheSixtyFourListedStringsIsDrawnAndAnEmptyEntrySkipped) {
    for (int n = 1; n <= 64; ++n) {
        const std::string name = "S" + std::to_string(n);
        Family({{name.c_str(), {{0, 0, 2.0 * n}, {1, 10, 2.0 * n}}}});
    }
    ASSERT_EQ(JobValue("TerrainStrings", "StrName64"), "S64");
    coreSetJobDefault("TerrainStrings", "StrName10", "");
    const std::vector<tPlotted> painted = Paint();
    for (int n = 1; n <= 64; ++n)
        EXPECT_EQ(On(painted, "STR_S" + std::to_string(n), kRecLine).size(), n == 10 ? 0u : 1u) << n;
}

TEST_F(SiteStringsTest, ASelectedStringTakesTheSelectionPenOnScreenAndItsOwnWhenPlotting) {
    Family({{"SEL", {{0, 0, 0}, {1, 10, 0}}, "", "", 0, 1}});
    coreSetJobDefault("StrLines_SEL", "SEL", "1,0,3,1,0,0,0,0");
    coreSetJobDefaultInt("TerrainStrings", "SelPen", 5);
    ASSERT_NE(dbfGetPenColor(3), dbfGetPenColor(5));
    const std::vector<tPlotted> plotted = On(Paint(), "STR_SEL", kRecLine);
    ASSERT_EQ(plotted.size(), 1u);
    EXPECT_EQ(plotted[0].pen, 3);

    Cad().gsSetDisplayToCopy(nullptr);
    std::vector<std::string> colours;
    for (const std::string& call : DeviceCallsWhile(Cad(), [] {
             int escaped = 0;
             dbfPlotStrings(escaped);
         }))
        if (call.rfind("SelectPen(", 0) == 0)
            colours.push_back(call.substr(call.rfind(',') + 1));
    EXPECT_NE(std::find(colours.begin(), colours.end(), std::to_string(dbfGetPenColor(5)) + ")"),
              colours.end());
    EXPECT_EQ(std::find(colours.begin(), colours.end(), std::to_string(dbfGetPenColor(3)) + ")"),
              colours.end());
}

// A damaged file whose strings each name the other two as derived strings.
TEST_F(SiteStringsTest, DerivedNamesThatLeadBackDrawEachStringOnce) {
    Family({{"A", {{0, 0, 0}, {1, 10, 0}}, "B", "C"},
            {"B", {{0, 0, 20}, {1, 10, 20}}, "A", "C"},
            {"C", {{0, 0, 40}, {1, 10, 40}}, "B", "A"}});
    const std::vector<tPlotted> painted = Paint();
    for (const char* layer : {"STR_A", "STR_B", "STR_C"})
        EXPECT_EQ(On(painted, layer, kRecLine).size(), 1u) << layer;
}

TEST_F(SiteStringsTest, EscapeEndsTheDerivedStringsButTheListedOnesAreStillDrawn) {
    Family({{"ROAD", {{0, 0, 0}, {1, 10, 0}}, "LEFT"}, {"LEFT", {{0, 0, -5}, {1, 10, -5}}}});
    Family({{"LOT", {{0, 0, 30}, {1, 10, 30}}, "INNER"}, {"INNER", {{0, 0, 25}, {1, 10, 25}}}});
    StartPlotting();
    Cad().SetAbortFlag(true);
    int escaped = 0;
    dbfPlotStrings(escaped);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(escaped, 1);
    const std::vector<tPlotted> painted = Plotted();
    EXPECT_EQ(On(painted, "STR_ROAD", kRecLine).size(), 1u);
    EXPECT_EQ(On(painted, "STR_LOT", kRecLine).size(), 1u);
    EXPECT_TRUE(On(painted, "STR_LEFT", kRecLine).empty());
    EXPECT_TRUE(On(painted, "STR_INNER", kRecLine).empty());
}

// PARENT runs north at height 10 with vertices every 10; EDGE, derived from
// it, 5 to the east at height 5.
class SiteStringBankTest : public SiteStringsTest {
protected:
    std::vector<tPlotted> PaintBank(const std::vector<TestVertex>& parent,
                                    const std::vector<TestVertex>& edge) {
        Family({{"PARENT", parent, "EDGE"}, {"EDGE", edge}});
        coreSetJobDefault("StrLines_PARENT", "EDGE", "1,1,1,1,0,0,0,0");
        return On(Paint(), "STRING", kRecLine);
    }
    static std::vector<TestVertex> Parent(int count, char breakAt = -1) {
        std::vector<TestVertex> v;
        for (int i = 0; i < count; ++i)
            v.push_back({10.0 * i, 10.0 * i, 0, 10, i == breakAt ? 'x' : 's'});
        return v;
    }
    static std::vector<TestVertex> Edge(const std::vector<int>& at) {
        std::vector<TestVertex> v;
        for (int i : at)
            v.push_back({10.0 * i, 10.0 * i, 5, 5, 's', 0, 10.0 * i});
        return v;
    }
};

TEST_F(SiteStringBankTest, EachPieceBetweenFollowingParentVerticesGetsTheBankSymbol) {
    const struct {
        const char* banks;
        int parentBreak;
        std::vector<int> edge;
        std::size_t lines;
    } cases[] = {
        // Two pieces of one short tick, two end ticks, reference and bank lines.
        {"", -1, {0, 1, 2}, 10},
        // A piece shorter than the minimum length gets half the ticks: none.
        {"1,3,66,2,1,1,1,1,1,1,15", -1, {0, 1, 2}, 8},
        // Four ticks halved to two: one short tick again.
        {"1,3,66,4,1,1,1,1,1,1,15", -1, {0, 1, 2}, 10},
        // A break in the parent cuts the chain there.
        {"", 1, {0, 1, 2}, 0},
        {"", 2, {0, 1, 2}, 5},
        // Edge vertices whose parent vertices do not follow each other.
        {"", -1, {0, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.banks) + " break " + std::to_string(c.parentBreak));
        coreSetJobDefault("Plan", "Banks", c.banks);
        EXPECT_EQ(PaintBank(Parent(3, static_cast<char>(c.parentBreak)), Edge(c.edge)).size(), c.lines);
        TearDown();
        SetUp();
    }
}

TEST_F(SiteStringBankTest, TheTickRunsFromTheHigherParentTowardsTheString) {
    const std::vector<tPlotted> lines = PaintBank(Parent(2), Edge({0, 1}));
    ASSERT_EQ(lines.size(), 5u);
    // Middle of the parent (east 0, north 5, height 10) 0.66 of the way to
    // the middle of the string (east 5, height 5).
    EXPECT_NEAR(lines[0].x1, 0, 1e-6);
    EXPECT_NEAR(lines[0].y1, 5, 1e-6);
    EXPECT_NEAR(lines[0].x2, 3.3, 1e-6);
    EXPECT_NEAR(lines[0].y2, 5, 1e-6);
}

TEST_F(SiteStringBankTest, AClosedStringClosesItsBankToo) {
    std::vector<TestVertex> parent = Parent(3);
    parent[2].y = 10;  // a triangle
    std::vector<TestVertex> edge = Edge({0, 1, 2});
    SetClosed(Family({{"PARENT", parent, "EDGE"}, {"EDGE", edge}}));
    coreSetJobDefault("StrLines_PARENT", "EDGE", "1,1,1,1,0,0,0,0");
    EXPECT_EQ(On(Paint(), "STRING", kRecLine).size(), 15u);
}

}  // namespace
