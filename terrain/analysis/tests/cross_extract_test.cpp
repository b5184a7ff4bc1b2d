// Ground cross sections of a road over a plane and a ridge: which chainages
// get a section, where their points lie and what the road's file and the
// project keep afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cross_section_fixture.h"
#include "escape_when.h"

namespace {

// Each test lays out ground of known height and a road along x at y 1225, stores the range, widths
// and layers as settings, runs the extraction and reads the sections back from the road's file.
// Extract clears the queued answers before it runs, so tests that expect a message box queue an OK
// and call terrainCrossExtract directly. A return of 1 means the run went through; where a test
// checks AutoList after a return of 0, the list must be unchanged. Tests that loop over cases
// close the road between them, so that one case does not feed the next.
constexpr double kRoadY = 1225, kRoadX = 2025;
// Direction of a section skewed by 30 degrees: sin 120 along y, with cos 120, which is -0.5, along
// x.
constexpr double kSin120 = 0.86602540378443865;

// One run and what it must leave behind: extracted lists the chainages whose sections have points,
// kept the chainages still in the file with or without points.
struct CrossCase {
    const char* what;
    bool ridge;
    std::vector<tRoadChainage> road;
    double start, stop;
    const char* offsets;  // [Section] Offsets; null for none
    std::vector<double> extracted;
    std::vector<double> kept;  // every chainage left in the road
    double left, right;        // the widths each section spans
};

// Nine chainages from 0 to 200, at x 2025 to 2225, inside the grid. The road's y lies midway
// between the grid lines at 1200 and 1250.
std::vector<tRoadChainage> CrossRoad() {
    return StraightRoad(kRoadX, kRoadY, 25, 0, 9, 25);
}

// Zero for both coordinates stands for a record that has none. These records go after the road's
// own, so the list is not in chainage order.
std::vector<tRoadChainage> WithoutCoordinates(std::vector<tRoadChainage> road,
                                              const std::vector<double>& at) {
    for (double chainage : at)
        road.push_back({chainage, 0, 0});
    return road;
}

// The exact comparison works because the road's chainages are multiples of 25, which a double
// holds exactly.
std::vector<tRoadChainage> SkewedAt(std::vector<tRoadChainage> road, double chainage) {
    for (tRoadChainage& c : road)
        if (c.chainage == chainage)
            c.skew = 30;
    return road;
}

using CrossExtract = CrossSectionTest;

TEST_F(CrossExtract, SectionsLieOnTheGroundAtTheChainagesOfTheRange) {
    MakeGround(Plane, 1);
    MakeGround(Ridge, 2);
    const std::vector<double> all{0, 25, 50, 75, 100, 125, 150, 175, 200};
    // A range of 30 to 160 takes the records from 50 to 150. Of the records without coordinates,
    // 40, 45 and 105 lie within 40 to 110 and leave the road, while 10 and 160 lie outside and
    // stay. With no stored offsets the widths come out as 20 on each side.
    const CrossCase cases[] = {
        {"a range between records",
         false,
         CrossRoad(),
         30,
         160,
         "20,20",
         {50, 75, 100, 125, 150},
         all,
         20,
         20},
        {"the first and the last record", false, CrossRoad(), 0, 200, "12.5,30", all, all, 12.5, 30},
        {"over a ridge", true, CrossRoad(), 0, 200, "40,35", all, all, 40, 35},
        {"no stored widths", false, CrossRoad(), 60, 90, nullptr, {75}, all, 20, 20},
        {"records without coordinates go, inside the range only",
         false,
         WithoutCoordinates(CrossRoad(), {10, 40, 45, 105, 160}),
         40,
         110,
         "20,20",
         {50, 75, 100},
         {0, 10, 25, 50, 75, 100, 125, 150, 160, 175, 200},
         20,
         20},
        {"a range beyond the road", false, CrossRoad(), 300, 400, "20,20", {}, all, 20, 20},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.what);
        // No to the question about saving, so closing the road discards what the previous case
        // left open.
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        // Listed reads the whole report, so without this it would also pick up sections of earlier
        // cases.
        m_report.Clear();
        Road(c.road);
        Stored(c.start, c.stop, c.offsets, c.ridge ? 2 : 1);
        EXPECT_EQ(Extract(), 1);
        const auto listed = Listed();
        const tCrossSections saved = Saved();
        EXPECT_EQ(Chainages(saved), c.extracted);
        EXPECT_EQ(Chainages(saved, false), c.kept);
        for (double chainage : c.extracted) {
            SCOPED_TRACE(chainage);
            const std::vector<SECTMEM>& points = saved.at(chainage);
            ASSERT_GE(points.size(), 2u);
            EXPECT_NEAR(points.front().offset, -c.left, 1e-9);
            EXPECT_NEAR(points.back().offset, c.right, 1e-9);
            // The road runs along x from 2025, so a chainage is also the distance to the section's
            // centre, and offsets run along y.
            ExpectOnGround(points, c.ridge ? tCrossGround(Ridge) : tCrossGround(Plane), kRoadY,
                           kRoadX + chainage, 1, 0);
            EXPECT_EQ(Printed(points), listed.at(chainage)) << "read back as it was listed";
        }
    }
}

TEST_F(CrossExtract, ASkewTurnsTheSectionLineInTheSenseOfIncreasingBearing) {
    MakeGround(Plane);
    Road(SkewedAt(CrossRoad(), 100));
    Stored(75, 125);
    EXPECT_EQ(Extract(), 1);
    const tCrossSections saved = Saved();
    ASSERT_EQ(Chainages(saved), (std::vector<double>{75, 100, 125}));
    // Square: offsets along +y. Turned 30 degrees from y towards -x.
    ExpectOnGround(saved.at(75), Plane, kRoadY, kRoadX + 75, 1, 0);
    // At offset 20 this line climbs 20 * (0.05 * 0.866 + 0.02 * 0.5) = 1.066 from the centre and a
    // square one 1.0, so the heights differ by 0.066, more than the 0.05 asked for below.
    ExpectOnGround(saved.at(100), Plane, kRoadY, kRoadX + 100, kSin120, -0.5);
    EXPECT_NEAR(saved.at(100).front().offset, -20, 1e-9);
    EXPECT_NEAR(saved.at(100).back().offset, 20, 1e-9);
    // The skewed line meets the plane's slope differently from the square one.
    EXPECT_GT(std::fabs(saved.at(100).back().elevation - Plane(kRoadY + 20, kRoadX + 100)), 0.05);
}

TEST_F(CrossExtract, EachSectionIsListedInTheReport) {
    MakeGround(Plane);
    Road(CrossRoad());
    Stored(100, 100, "10,10");
    EXPECT_EQ(Extract(), 1);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Cross Section Extraction");
    EXPECT_EQ(lines[1], "  ========================");
    EXPECT_EQ(lines[2], "");
    char heading[64];
    // The title, its rule, a blank line, this heading and two closing blank lines make six; the
    // remaining lines are the points.
    std::snprintf(heading, sizeof heading, "  Chainage %11.3lf Pts %4d", 100.0,
                  static_cast<int>(lines.size()) - 6);
    EXPECT_EQ(lines[3], heading);
    char first[64];
    // The plane at (1215, 2125) is 100 + 10.75 - 2.5 = 108.25.
    std::snprintf(first, sizeof first, "  %10.3lf%10.3lf", -10.0, Plane(kRoadY - 10, kRoadX + 100));
    EXPECT_EQ(lines[4], first);
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "");
}

TEST_F(CrossExtract, ARoadWithoutChainagesHasNoSectionData) {
    MakeGround(Plane);
    Road({});
    Stored(0, 100);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainCrossExtract(), 0);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No cross section data found");
}

TEST_F(CrossExtract, TheDesignStepsAreMarkedOnlyWhereTheListHasThem) {
    // A completed run clears the third entry and sets the eighth. A list of three has no eighth
    // and is not lengthened; a list of two has neither and stays the same.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"1,1,1,1,1,1,1,1", "1,1,0,1,1,1,1,1"},
        {"0,0,1,0,0,0,0,0", "0,0,0,0,0,0,0,1"},
        {"1,1,1", "1,1,0"},
        {"1,1", "1,1"},
        {"", nullptr},  // stays as it was
    };
    MakeGround(Plane);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        Road(CrossRoad());
        Stored(0, 50);
        coreSetJobDefault("Vazuv", "AutoList", c.before);
        // Read back after it is stored, so the case without an expected text compares with what
        // Job itself returns before the run.
        const std::string was = Job("Vazuv", "AutoList");
        EXPECT_EQ(Extract(), 1);
        EXPECT_EQ(Job("Vazuv", "AutoList"), c.after != nullptr ? c.after : was);
    }
}

// Road design clears its re-extraction flag and marks the step done only for
// a run that went through; one cut short keeps what it stored.
TEST_F(CrossExtract, ARunCutShortAnswersNoneAndLeavesTheDesignStepsAndFlags) {
    MakeGround(Plane);
    Road(CrossRoad());
    Stored(50, 200);
    coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    dbfRoadInit(1, 1);
    // Both flags start raised, so finding them at 1 afterwards shows that the run did not clear
    // them.
    dbfRoadSetSkewFlags(1, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    {
        // Escape comes when the progress text for 100 appears, before that section is stored; 50
        // and 75 are in the road by then.
        EscapeWhen escape(*this, Cad(), "Extracting 100.000");
        EXPECT_EQ(terrainCrossExtract(), 0);
        EXPECT_TRUE(escape.Pressed());
    }
    ASSERT_EQ(Boxes("Information").size(), 1u);
    EXPECT_EQ(Boxes("Information")[0].text, "Cross section extraction stopped at chainage 100.000");
    EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,1,1,1,1,1,1");
    // Zero beforehand, so the ones expected below can come from the call alone.
    int first = 0, second = 0;
    dbfRoadGetSkewFlags(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Chainages(Saved()), (std::vector<double>{50, 75}));
}

TEST_F(CrossExtract, ASectionTooFullToSampleEndsTheRunLikeEscape) {
    MakeGround(Plane);
    // 201 short lines across the section line at 100, each its own crossing.
    for (int i = 0; i <= 200; ++i) {
        // y runs from 1215 to 1235, which is offsets -10 to 10. That is inside the stored widths
        // of 20, so the section meets all of these lines.
        const double y = kRoadY - 10 + 0.1 * i;
        // The ends at x 2124 and 2126 put the line across the section at chainage 100, whose x is
        // 2125.
        const unsigned a = Point("F" + std::to_string(i) + "a", y, kRoadX + 99, 50);
        Line(a, Point("F" + std::to_string(i) + "b", y, kRoadX + 101, 50));
    }
    Road(CrossRoad());
    Stored(50, 150);
    coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainCrossExtract(), 0);
    EXPECT_EQ(Boxes("Information").size(), 1u);
    EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,1,1,1,1,1,1");
    // The section at 100 is not stored, and the run does not go on to 125 and 150 although no
    // extra lines lie there.
    EXPECT_EQ(Chainages(Saved()), (std::vector<double>{50, 75}));
}

TEST_F(CrossExtract, SkewsTurnTheLineEitherWay) {
    MakeGround(Plane);
    // A skew s gives the direction (cos s, -sin s): -30 gives (0.866, 0.5), and at 90 or -90 the
    // section lies along the road itself.
    const struct {
        std::int16_t skew;
        double dy, dx;  // the direction of positive offsets
    } cases[] = {{-30, 0.86602540378443865, 0.5}, {90, 0, -1}, {-90, 0, 1}, {45, M_SQRT1_2, -M_SQRT1_2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skew);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        std::vector<tRoadChainage> road = CrossRoad();
        // Index 4 is chainage 100, the one chainage in the stored range.
        road[4].skew = c.skew;
        Road(road);
        // Unequal widths, so that left and right exchanged would show in the first and last
        // offsets.
        Stored(100, 100, "15,10");
        EXPECT_EQ(Extract(), 1);
        const tCrossSections saved = Saved();
        ASSERT_EQ(Chainages(saved), (std::vector<double>{100}));
        EXPECT_NEAR(saved.at(100).front().offset, -15, 1e-9);
        EXPECT_NEAR(saved.at(100).back().offset, 10, 1e-9);
        ExpectOnGround(saved.at(100), Plane, kRoadY, kRoadX + 100, c.dy, c.dx);
    }
}

TEST_F(CrossExtract, StoredWidthsOfNoneOrBelowNone) {
    MakeGround(Plane);
    // The sign of a stored width is dropped, so -15 still reaches 15 to the left and -10 reaches
    // 10 to the right. A width of 0 makes the section start or end on the road itself.
    const struct {
        const char* offsets;
        double left, right;  // the section's first and last offset
    } cases[] = {{"0,20", 0, 20}, {"20,0", -20, 0}, {"-15,20", -15, 20}, {"15,-10", -15, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsets);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        Road(CrossRoad());
        Stored(50, 50, c.offsets);
        EXPECT_EQ(Extract(), 1);
        const tCrossSections saved = Saved();
        ASSERT_EQ(Chainages(saved), (std::vector<double>{50}));
        EXPECT_NEAR(saved.at(50).front().offset, c.left, 1e-9);
        EXPECT_NEAR(saved.at(50).back().offset, c.right, 1e-9);
        ExpectOnGround(saved.at(50), Plane, kRoadY, kRoadX + 50, 1, 0);
    }
}

TEST_F(CrossExtract, EscapeAtTheFirstChainageStoresNothing) {
    MakeGround(Plane);
    Road(CrossRoad());
    Stored(0, 200);
    coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    {
        EscapeWhen escape(*this, Cad(), "Extracting 0.000");
        EXPECT_EQ(terrainCrossExtract(), 0);
        EXPECT_TRUE(escape.Pressed());
    }
    ASSERT_EQ(Boxes("Information").size(), 1u);
    EXPECT_EQ(Boxes("Information")[0].text, "Cross section extraction stopped at chainage 0.000");
    EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,1,1,1,1,1,1");
    // Chainages leaves out records without points here, so the road's own nine chainages do not
    // count against this.
    EXPECT_TRUE(Chainages(Saved()).empty());
}

// Escape while the range's last section is listed shortens the list only:
// that section is stored like every one before it.
TEST_F(CrossExtract, EscapeWhileTheLastSectionIsListedLeavesTheRunWhole) {
    MakeGround(Plane);
    Road(CrossRoad());
    Stored(150, 200);
    coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    uiClearAnswers();
    {
        // Waits for the last section's heading in the report. Waiting for its progress text
        // instead would press Escape before the section is stored, as in the runs cut short above.
        EscapeWhen escape(Cad(), [this] {
            // The heading prints the chainage 11 characters wide, which puts five spaces before
            // 200.000.
            for (const std::string& line : ReportLines())
                if (line.rfind("  Chainage     200.000", 0) == 0)
                    return true;
            return false;
        });
        EXPECT_EQ(terrainCrossExtract(), 1);
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_TRUE(Boxes("Information").empty());
    EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,0,1,1,1,1,1");
    EXPECT_EQ(Chainages(Saved()), (std::vector<double>{150, 175, 200}));
}

// Sections that could not be stored are not an extraction road design may
// take as done.
TEST_F(CrossExtract, AStoreLayerTheRoadCannotHaveIsNotACompleteRun) {
    MakeGround(Plane);
    // Either number ends the run at the first chainage of the range, 25, where the first section
    // would be stored.
    for (int layer : {0, 129}) {
        SCOPED_TRACE(layer);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        Road(CrossRoad());
        Stored(25, 50);
        // Has to follow Stored, which sets StoreSurf to kLayer and would undo this.
        coreSetJobDefaultInt("Terrain", "StoreSurf", layer);
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(terrainCrossExtract(), 0);
        ASSERT_EQ(Boxes("Information").size(), 1u);
        EXPECT_EQ(Boxes("Information")[0].text, "Cross section extraction stopped at chainage 25.000");
        EXPECT_EQ(Job("Vazuv", "AutoList"), "1,1,1,1,1,1,1,1");
    }
}

}  // namespace
