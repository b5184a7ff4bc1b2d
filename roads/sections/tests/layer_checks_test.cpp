// The layer level checks on a real road: the levels read at plain and coded
// offsets, the check-level table's lines, the cross check's reach of the
// design (against GEOS's intersections) and the tolerance check's counts,
// markers and summary; a true 0.000 level checked and a side the design
// never reaches listed as not reached.

#include <geos_c.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "section_road_fixture.h"
#include "sections/check_table_lines.h"
#include "sections/layer_check_level.h"
#include "sections/layer_checks.h"

namespace {

XSECTION CheckSection(const std::vector<std::pair<double, double>>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const auto& [offset, level] : points)
        s.points[s.count++] = {offset, level, 0.0, 0};
    return s;
}

// The offset where GEOS finds the design line crossing the level, the
// segments tried from the left end or from the right end.
std::optional<double> GeosReach(const XSECTION& design, double level, bool fromLeft) {
    GEOSContextHandle_t h = GEOS_init_r();
    std::optional<double> found;
    const auto segment = [&](int a, int b) {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, seq, 0, design.points[a].offset, design.points[a].elevation);
        GEOSCoordSeq_setXY_r(h, seq, 1, design.points[b].offset, design.points[b].elevation);
        return GEOSGeom_createLineString_r(h, seq);
    };
    GEOSCoordSequence* across = GEOSCoordSeq_create_r(h, 2, 2);
    GEOSCoordSeq_setXY_r(h, across, 0, -1e4, level);
    GEOSCoordSeq_setXY_r(h, across, 1, 1e4, level);
    GEOSGeometry* line = GEOSGeom_createLineString_r(h, across);
    for (int k = 1; k < design.count && !found; ++k) {
        const int a = fromLeft ? k - 1 : design.count - k;
        const int b = fromLeft ? k : design.count - k - 1;
        GEOSGeometry* piece = segment(a, b);
        GEOSGeometry* meet = GEOSIntersection_r(h, piece, line);
        if (GEOSisEmpty_r(h, meet) == 0 && GEOSGeomTypeId_r(h, meet) == GEOS_POINT) {
            double x = 0;
            GEOSGeomGetX_r(h, meet, &x);
            found = x;
        }
        GEOSGeom_destroy_r(h, meet);
        GEOSGeom_destroy_r(h, piece);
    }
    GEOSGeom_destroy_r(h, line);
    GEOS_finish_r(h);
    return found;
}

class LayerChecks : public tSectionRoadTest {
protected:
    // The road's records with their check (layer 1), base (layer 2) and
    // depth (layer 3) sections; an empty one is not stored.
    struct Station {
        double chainage;
        XSECTION check, base, depth;
    };
    void MakeCheckRoad(const std::vector<Station>& stations) {
        std::vector<tSectionRoadStation> road;
        for (const Station& s : stations)
            road.push_back({s.chainage, s.check, s.base});
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad(road));
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const Station& s : stations) {
            if (s.depth.count == 0)
                continue;
            XSECTION depth = s.depth;
            depth.chainage = s.chainage;
            ASSERT_EQ(dbfStoreSect(s.chainage, 3, &depth), 1);
        }
    }
    LayerCheckRun Run(double start, double stop) {
        LayerCheckRun run;
        run.range = {start, stop};
        run.checkLayer = 1;
        run.compareLayer = 2;
        run.depthLayer = 3;
        return run;
    }
    // The report's lines from the first that starts with the text, count of them.
    std::vector<std::string> LinesFrom(const std::string& start, std::size_t count) const {
        const std::vector<std::string> report = Report();
        auto at = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        std::vector<std::string> lines;
        for (; at != report.end() && lines.size() < count; ++at)
            lines.push_back(*at);
        return lines;
    }
};

TEST_F(LayerChecks, LevelsAtPlainAndCodedOffsets) {
    const XSECTION s = CheckSection({{-10, 97}, {-4, 99.5}, {0, 0.0}, {3, 100}, {9, 98.25}});
    const struct {
        double offset;
        std::optional<double> level;
    } cases[] = {
        {-4.0004, 99.5},          // within half a millimetre of a point
        {-7, 98.25},              // between two points
        {1.5, 50.0},              // towards a true 0.000 level
        {0, 0.0},                 // the 0.000 level itself is one
        {12, std::nullopt},       // outside the section
        {1099, 98.25},            // the rightmost point
        {-1099.5, 97},            // the leftmost point
        {1001, 100},              // the first point right of the centre line
        {-1051, std::nullopt},    // the 49th point from the left end: none
    };
    for (const auto& c : cases) {
        const std::optional<double> level = LevelAtOffset(c.offset, s);
        ASSERT_EQ(level.has_value(), c.level.has_value()) << c.offset;
        if (level) {
            EXPECT_NEAR(*level, *c.level, 1e-9) << c.offset;
        }
    }
    EXPECT_FALSE(LevelAtOffset(0, CheckSection({})).has_value());
    const struct {
        double offset;
        std::optional<int> code;
    } codes[] = {{1029, 29}, {1029.5, 29}, {-1099, -99}, {1100, 0}, {999.5, std::nullopt}, {-2007, -7}};
    for (const auto& c : codes)
        EXPECT_EQ(CheckOffsetCode(c.offset), c.code) << c.offset;
}

TEST_F(LayerChecks, TableLinesAreEightyFourWide) {
    CheckTableCells cells{"100.000", "99.850", "", "a cell too long", " ", " "};
    EXPECT_EQ(FormatRule(1), "+" + std::string(82, '-') + "+");
    std::string cellRule = "+" + std::string(16, '-');
    for (int i = 0; i < 6; ++i)
        cellRule += "+" + std::string(10, '-');
    cellRule += "+";
    for (int kind : {2, 3, 4})
        EXPECT_EQ(FormatRule(kind), cellRule);
    EXPECT_EQ(FormatTableRow("CHG:  120.000", cells, 1), "|CHG:  120.000   " + std::string(66, ' ') + "|");
    const std::string longLabel(90, 'x');
    EXPECT_EQ(FormatTableRow(longLabel, cells, 1), "|" + std::string(82, 'x') + "|");
    EXPECT_EQ(FormatTableRow("A label of twenty chars", cells, 2),
              "|A label of twent|100.000   |99.850    |          |a cell too|" + std::string(10, ' ') + "|" +
                  std::string(10, ' ') + "|");
    for (const std::string& label : {std::string("x"), std::string(20, 'y')})
        EXPECT_EQ(FormatTableRow(label, cells, 1).size(), 84u);
}

TEST_F(LayerChecks, TheCheckLevelTableListsDesignLessEachLayerWithTheHeadingsOnce) {
    const XSECTION design = CheckSection({{-6, 99}, {0, 100}, {6, 99.4}, {8, 0}});
    ASSERT_NO_FATAL_FAILURE(MakeCheckRoad({{20, design, {}, {}}, {40, CheckSection({}), {}, {}}}));
    LayerCheckRun run = Run(0, 100);
    // 8 is a true 0.000 at a local datum, 30 lies beyond the section.
    run.offsets = {0, 30, 3, 8};
    run.layers = {{0, "Surface"}, {150, "Base"}, {300, "Sub-base of"}};
    ListCheckLevels(run);
    CheckTableCells blank;
    blank.fill(" ");
    const CheckTableCells headings{"Surface", "Base", "Sub-base o", " ", " ", " "};
    const std::vector<std::string> expected = {
        FormatRule(1),
        FormatTableRow("CHG:  20.000", blank, 1),
        FormatRule(2),
        FormatTableRow("Offset 0.000", headings, 2),
        FormatTableRow("       Design", {"100.000", "99.850", "99.700", " ", " ", " "}, 2),
        FormatTableRow("       Actual", blank, 2),
        FormatTableRow("       Diff. ", blank, 2),
        FormatRule(2),
        FormatTableRow("Offset 3.000", blank, 2),
        FormatTableRow("       Design", {"99.700", "99.550", "99.400", " ", " ", " "}, 2),
        FormatTableRow("       Actual", blank, 2),
        FormatTableRow("       Diff. ", blank, 2),
        FormatRule(2),
        FormatTableRow("Offset 8.000", blank, 2),
        FormatTableRow("       Design", {"0.000", "-0.150", "-0.300", " ", " ", " "}, 2),
        FormatTableRow("       Actual", blank, 2),
        FormatTableRow("       Diff. ", blank, 2),
        FormatRule(2),
        "",
        // A chainage without data shows its heading lines only.
        FormatRule(1),
        FormatTableRow("CHG:  40.000", blank, 1),
        FormatRule(2),
        "",
        "",
    };
    EXPECT_EQ(LinesFrom("+---", expected.size() + 1), expected);
    const std::vector<std::string> title = LinesFrom("  Check Levels", 3);
    EXPECT_EQ(title, (std::vector<std::string>{"  Check Levels", "  ============", ""}));
}

TEST_F(LayerChecks, TheCrossCheckFindsWhereTheDesignReachesTheCheckLevels) {
    // The design falls to the left and right of a crown; the check layer's
    // second points sit on its slopes, the right one above anything the
    // design reaches on that side at 40.
    const XSECTION design = CheckSection({{-14, 96.2}, {-9, 98.1}, {-2.5, 99.6}, {0, 100}, {5, 99.3}, {12.5, 97.1}});
    const XSECTION check = CheckSection({{-13, 96}, {-8.2, 98.45}, {0, 100.1}, {6.1, 98.9}, {12, 96.8}});
    const XSECTION low = CheckSection({{-14, 96.2}, {-9, 98.1}, {0, 98.6}, {12.5, 98.6}});
    const XSECTION three = CheckSection({{-6, 99}, {1.5, 99.2}, {7, 98}});
    ASSERT_NO_FATAL_FAILURE(MakeCheckRoad({{20, check, design, {}},
                                           {40, check, low, {}},
                                           {60, three, design, {}},
                                           {80, CheckSection({{0, 1}, {1, 1}}), design, {}}}));
    LayerCheckRun run = Run(0, 100);
    uiClearAnswers();
    ListCrossCheck(run);
    // 20: both sides against GEOS's crossings.
    const std::optional<double> left = GeosReach(design, 98.45, true);
    const std::optional<double> right = GeosReach(design, 98.9, false);
    ASSERT_TRUE(left && right);
    char row[160];
    std::snprintf(row, sizeof row, "  %11.2lf  %8.2lf %7.2lf %8.3lf  %8.3lf %7.2lf %8.2lf", 20.0, 8.2, -*left,
                  8.2 + *left, 6.1 - *right, *right, 6.1);
    // 40: the right side never reaches 98.9 from the right end.
    ASSERT_FALSE(GeosReach(low, 98.9, false).has_value());
    const std::optional<double> lowLeft = GeosReach(low, 98.45, true);
    ASSERT_TRUE(lowLeft);
    char reachedLeftOnly[160];
    std::snprintf(reachedLeftOnly, sizeof reachedLeftOnly, "  %11.2lf  %8.2lf %7.2lf %8.3lf  %16s %8.2lf", 40.0, 8.2,
                  -*lowLeft, 8.2 + *lowLeft, "not reached", 6.1);
    // 60: three points, the middle one for both sides.
    char middle[160];
    const std::optional<double> midLeft = GeosReach(design, 99.2, true);
    const std::optional<double> midRight = GeosReach(design, 99.2, false);
    std::snprintf(middle, sizeof middle, "  %11.2lf  %8.2lf %7.2lf %8.3lf  %8.3lf %7.2lf %8.2lf", 60.0, 1.5, -*midLeft,
                  1.5 + *midLeft, 1.5 - *midRight, *midRight, 1.5);
    EXPECT_EQ(LinesFrom("        20.00", 3), (std::vector<std::string>{row, reachedLeftOnly, middle}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: No check surface data at chainage 80.000"}));
    EXPECT_EQ(LinesFrom("         Stn.", 1), (std::vector<std::string>{
                                                 "         Stn.    Ac Dst  Th Dst     Diff      Diff  Th Dst   Ac Dst"}));
}

// A design in one crossfall rising to the right, whose left side first
// reaches the check level right of the centre line, and its mirror image,
// whose right side first reaches it left of the centre line. The left side
// counts distances to the left, the right side offsets, so each side's
// theoretical value is the other's on the mirror image, and GEOS's.
TEST_F(LayerChecks, ADesignReachedAcrossTheCentreLineGivesTheMirrorsValue) {
    const std::vector<std::pair<double, double>> rising = {{-8, 98}, {-2, 98.5}, {2, 99}, {5, 100}, {9, 100.4}};
    const std::vector<std::pair<double, double>> high = {{-8.5, 98.8}, {-7.5, 99.4}, {0, 99}, {7, 100.3}, {9, 100.5}};
    const auto mirror = [](std::vector<std::pair<double, double>> points) {
        for (auto& [offset, level] : points)
            offset = -offset;
        std::reverse(points.begin(), points.end());
        return points;
    };
    const XSECTION design = CheckSection(rising), check = CheckSection(high);
    const XSECTION designMirror = CheckSection(mirror(rising)), checkMirror = CheckSection(mirror(high));
    ASSERT_NO_FATAL_FAILURE(MakeCheckRoad({{20, check, design, {}}, {40, checkMirror, designMirror, {}}}));
    LayerCheckRun run = Run(0, 100);
    uiClearAnswers();
    ListCrossCheck(run);
    const std::optional<double> left = GeosReach(design, 99.4, true);
    const std::optional<double> right = GeosReach(design, 100.3, false);
    const std::optional<double> mirrorRight = GeosReach(designMirror, 99.4, false);
    const std::optional<double> mirrorLeft = GeosReach(designMirror, 100.3, true);
    ASSERT_TRUE(left && right && mirrorLeft && mirrorRight);
    EXPECT_NEAR(*left, 3.2, 1e-9);  // by hand: from 99 at 2 to 100 at 5
    EXPECT_NEAR(*mirrorRight, -3.2, 1e-9);
    char row[160], mirrorRow[160];
    std::snprintf(row, sizeof row, "  %11.2lf  %8.2lf %7.2lf %8.3lf  %8.3lf %7.2lf %8.2lf", 20.0, 7.5, -*left,
                  7.5 + *left, 7.0 - *right, *right, 7.0);
    std::snprintf(mirrorRow, sizeof mirrorRow, "  %11.2lf  %8.2lf %7.2lf %8.3lf  %8.3lf %7.2lf %8.2lf", 40.0, 7.0,
                  -*mirrorLeft, 7.0 + *mirrorLeft, 7.5 - *mirrorRight, *mirrorRight, 7.5);
    EXPECT_EQ(LinesFrom("        20.00", 2), (std::vector<std::string>{row, mirrorRow}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LayerChecks, TheToleranceCheckCountsMarksAndSumsUp) {
    // Levels the section file keeps exactly. Offsets -4, 0, 4 and 6 against
    // a design of 100 (0 at 6, a local datum): measured 0.125 high at -4
    // (exactly nominal), 0.25 high at 0 (over maximum), 0.1875 low at 4
    // (exactly maximum) and 0.03125 high at 6.
    const XSECTION design = CheckSection({{-8, 100}, {5, 100}, {6, 0}});
    const XSECTION measured =
        CheckSection({{-8, 100.125}, {-4, 100.125}, {0, 100.25}, {4, 99.8125}, {5, 99.8125}, {6, 0.03125}});
    // The layer below at depths 0.28125, 0.125 and 0.1875; none at 6.
    const XSECTION below = CheckSection({{-8, 99.84375}, {-4, 99.84375}, {0, 100.125}, {4, 99.625}, {5, 99.625}});
    ASSERT_NO_FATAL_FAILURE(
        MakeCheckRoad({{10, measured, design, below}, {20, measured, design, {}}, {30, CheckSection({}), design, {}}}));
    LayerCheckRun run = Run(0, 100);
    run.offsets = {-4, 0, 4, 6};
    run.levelNominal = 0.125;
    run.levelMaximum = 0.1875;
    run.checkDepth = true;
    run.designedDepth = 0.25;
    run.layerNominal = 0.0625;
    run.layerMaximum = 0.125;
    const ToleranceTotals totals = ListToleranceCheck(run);
    EXPECT_EQ(totals.levels.checked, 8);
    EXPECT_EQ(totals.levels.underNominal, 4);
    EXPECT_EQ(totals.levels.overNominal, 4);
    EXPECT_EQ(totals.levels.overMaximum, 2);
    EXPECT_EQ(totals.depths.checked, 3);
    const std::vector<std::string> first = LinesFrom("  Chainage 10.000", 7);
    EXPECT_EQ(first, (std::vector<std::string>{
                         "  Chainage 10.000",
                         "  Offset         -4.000       0.000       4.000       6.000       0.000       0.000",
                         "  Design        100.000     100.000     100.000       0.000           -           -",
                         "  Measured      100.125     100.250      99.812       0.031           -           -",
                         "  Difference      0.125       0.250**    -0.188 *     0.031           -           -  ",
                         "  Depth           0.281       0.125 *     0.188           -           -           -  ",
                         ""}));
    // Once a depth was checked, the row is written where none could be.
    EXPECT_EQ(LinesFrom("  Chainage 20.000", 6).back(),
              "  Depth               -           -           -           -           -           -  ");
    EXPECT_EQ(LinesFrom("  Chainage 30.000", 4).back(),
              "  Measured            -           -           -           -           -           -");
    EXPECT_EQ(LinesFrom("  Level Check", 9),
              (std::vector<std::string>{"  Level Check", "  ===========", "  Nominal Tolerance  : 0.125",
                                        "  Maximum Tolerance  : 0.188", "  Points Checked     : 8",
                                        "  Points < Nominal   : 4", "  Points > Nominal   : 4",
                                        "  Points > Maximum   : 2", "  Average Difference : 0.148"}));
    // The depth average keeps its sign: (0.03125 - 0.125 - 0.0625) / 3.
    EXPECT_EQ(LinesFrom("  Layer Depth Check", 10),
              (std::vector<std::string>{"  Layer Depth Check", "  =================", "  Nominal Tolerance  : 0.062",
                                        "  Maximum Tolerance  : 0.125", "  Points Checked     : 3",
                                        "  Points < Nominal   : 2", "  Points > Nominal   : 1",
                                        "  Points > Maximum   : 0", "  Average Difference : -0.052",
                                        "  Average Depth      : 0.198"}));
}

TEST_F(LayerChecks, NothingCheckedAveragesZeroAndEscapePrintsNoSummary) {
    ASSERT_NO_FATAL_FAILURE(MakeCheckRoad({{10, CheckSection({{-1, 5}, {1, 5}}), CheckSection({}), {}}}));
    LayerCheckRun run = Run(0, 100);
    run.offsets = {0};
    ListToleranceCheck(run);
    EXPECT_EQ(LinesFrom("  Points Checked", 5).back(), "  Average Difference : 0.000");
    m_report->Clear();
    run.escape = 1;
    ListToleranceCheck(run);
    EXPECT_TRUE(LinesFrom("  Chainage", 1).empty());
    EXPECT_TRUE(LinesFrom("  Level Check", 1).empty());
    EXPECT_EQ(Report().back(), "");
}

}  // namespace
