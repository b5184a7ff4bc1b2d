/*
 * Plots small straight roads through dbfPlotRoads and compares the recorded plot items with
 * vertices worked out by hand. Each test writes a road's sections to its file and sets the stretch
 * and line settings, then runs a pass and looks at the items of one type. The road file and the
 * job defaults are the only input to a pass, so a repaint test changes one of them and calls
 * StartPlotting again before the next pass, which makes index 0 that pass's first line. Expected
 * vertices are "across,up" pairs, so a road running east has its right side at the lower second
 * number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/site/site_roads.h"
#include "output/output_wnd.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "site_points_fixture.h"
#include "site_roads_fixture.h"
#include "unopenable_file.h"

namespace {

class SiteRoadsPlotTest : public SitePointsTest {
protected:
    // The base fixture has to be set up before recording starts. With StartPlotting called here, a
    // test that makes one pass can go straight to Plot.
    void SetUp() override {
        SitePointsTest::SetUp();
        StartPlotting();
    }
    // Runs one whole pass and returns copies of the items of the wanted type, in the order they
    // were plotted. cancel goes in as 1, so the check for 0 also proves that the pass sets it. A
    // test that expects a cancelled pass therefore has to call dbfPlotRoads itself.
    std::vector<tPlotted> Plot(int type) {
        int cancel = 1;
        dbfPlotRoads(cancel);
        EXPECT_EQ(cancel, 0);
        std::vector<tPlotted> found;
        for (const tPlotted& p : Plotted())
            if (p.type == type)
                found.push_back(p);
        return found;
    }
    // Each polyline's vertices as "across,up" pairs.
    static std::vector<std::vector<std::pair<double, double>>> Vertices(const std::vector<tPlotted>& lines) {
        std::vector<std::vector<std::pair<double, double>>> all;
        for (const tPlotted& p : lines)
            all.push_back(p.vertices);
        return all;
    }
};

void ExpectVertices(const std::vector<std::pair<double, double>>& got,
                    const std::vector<std::pair<double, double>>& wanted) {
    // A differing count ends this helper before the loop can index past the shorter list. It
    // returns from the helper only, so the calling test carries on.
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, wanted[i].first, 1e-6) << i;
        EXPECT_NEAR(got[i].second, wanted[i].second, 1e-6) << i;
    }
}

TEST_F(SiteRoadsPlotTest, OffsetLinesLieRightOfIncreasingChainageForPositiveOffsets) {
    // Road 1 runs east along x = 0, road 2 north along y = -30.
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 4, 10));
    WriteRoad(2, StraightRoad(0, -30, 10, 0, 3, 10));
    SetRoadRange(1, 0, 30);
    SetRoadRange(2, 0, 20);
    // The second field comes back as the pen, the third as the line type and the fourth is the
    // offset, positive to the right. Road 1 heads east, so 2.5 gives -2.5 in the second number and
    // -1.5 gives +1.5.
    SetRoadLine(1, "1,3,1,2.5,0,0");
    SetRoadLine(2, "1,4,2,-1.5,0,0");
    const auto lines = Plot(kRecPolyline);
    // Two lines for each of two roads, plotted road by road: entries 0 and 1 are road 1's, 2 and 3
    // road 2's.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].layer, "ROAD1LINE");
    EXPECT_EQ(lines[0].pen, 3);
    EXPECT_EQ(lines[1].lineType, 2);
    ExpectVertices(lines[0].vertices, {{0, -2.5}, {10, -2.5}, {20, -2.5}, {30, -2.5}});
    ExpectVertices(lines[1].vertices, {{0, 1.5}, {10, 1.5}, {20, 1.5}, {30, 1.5}});
    EXPECT_EQ(lines[2].layer, "ROAD2LINE");
    // Road 2 heads north at -30 across, so its right side is the greater first number: -30 + 2.5 =
    // -27.5, and -30 - 1.5 = -31.5 on the left.
    ExpectVertices(lines[2].vertices, {{-27.5, 0}, {-27.5, 10}, {-27.5, 20}});
    ExpectVertices(lines[3].vertices, {{-31.5, 0}, {-31.5, 10}, {-31.5, 20}});
}

// A section of the points' offsets (level 0), the codes given marking
// the road's special points.
std::vector<SECTMEM> Section(const std::vector<std::pair<double, int>>& points) {
    // Callers list the points from left to right, as a section runs. The third member, the
    // identifier, stays 0 here. Codes must fit a signed char, which the largest used, 101 and
    // -101, do; the cast is needed because a braced initialiser refuses to narrow an int.
    std::vector<SECTMEM> section;
    for (const auto& [offset, code] : points)
        section.push_back({offset, 0, 0, static_cast<signed char>(code)});
    return section;
}

TEST_F(SiteRoadsPlotTest, ARelativePointLineBreaksWhereSectionsLackThePoint) {
    // The last point from the right end (99): 20 has no section, and the
    // section at 40 reaches further right.
    auto road = StraightRoad(0, 0, 0, 10, 6, 10, Section({{-4, 0}, {0, 0}, {6, 0}}));
    // Index 2 is chainage 20, as chainages are 10 apart from 0. The record stays in the file, but
    // with no points to follow.
    road[2].section.clear();
    road[4].section = Section({{-4, 0}, {0, 0}, {7, 0}});
    WriteRoad(1, road);
    SetRoadRange(1, 0, 50);
    SetRoadLine(1, "1,3,1,99,-2,0");
    const auto lines = Plot(kRecPolyline);
    ASSERT_EQ(lines.size(), 2u);
    // The line isn't carried across the gap at 20: it ends at 10 and a second polyline begins at
    // 30. The rightmost point is at 6 except at 40, where it is at 7, hence the dip to -7.
    ExpectVertices(lines[0].vertices, {{0, -6}, {10, -6}});
    ExpectVertices(lines[1].vertices, {{30, -6}, {40, -7}, {50, -6}});
}

TEST_F(SiteRoadsPlotTest, ValueOneHundredAndTwoFollowsTheMiddleOfTheEdgePoints) {
    // Codes 100 and 101 on the right at 3 and 5, -100 and -101 on the left.
    WriteRoad(
        1, StraightRoad(0, 0, 0, 10, 3, 10, Section({{-6, -101}, {-2, -100}, {0, 0}, {3, 100}, {5, 101}})));
    // The middle on the right is (3 + 5) / 2 = 4, plotted at -4, and on the left (-2 - 6) / 2 =
    // -4, plotted at +4. The sign of 102 in the line setting picks the side.
    SetRoadRange(1, 0, 20);
    SetRoadLine(1, "1,3,1,102,-2,0");
    SetRoadLine(2, "1,3,1,-102,-2,0");
    const auto lines = Plot(kRecPolyline);
    ASSERT_EQ(lines.size(), 2u);
    ExpectVertices(lines[0].vertices, {{0, -4}, {10, -4}, {20, -4}});
    ExpectVertices(lines[1].vertices, {{0, 4}, {10, 4}, {20, 4}});
}

TEST_F(SiteRoadsPlotTest, AMiddleLineStartsAgainWhereTheEdgePointsAreBack) {
    auto road = StraightRoad(0, 0, 0, 10, 5, 10, Section({{-2, 0}, {0, 0}, {3, 100}, {5, 101}}));
    // Chainage 20 loses both edge points, so there is no middle to take. The expected result is
    // two polylines, 0 to 10 and 30 to 40, not one drawn straight through.
    road[2].section = Section({{-2, 0}, {0, 0}});
    WriteRoad(1, road);
    SetRoadRange(1, 0, 40);
    SetRoadLine(1, "1,3,1,102,-2,0");
    const auto lines = Plot(kRecPolyline);
    ASSERT_EQ(lines.size(), 2u);
    ExpectVertices(lines[0].vertices, {{0, -4}, {10, -4}});
    ExpectVertices(lines[1].vertices, {{30, -4}, {40, -4}});
}

TEST_F(SiteRoadsPlotTest, AnIdentifierLineFollowsThePointOfThatIdentifier) {
    // Identifier 7 moves from 2 to 5 right of the road and is missing at 20.
    auto road = StraightRoad(0, 0, 0, 10, 4, 10);
    const double at[] = {2, 3, 0, 5};
    // The third member of each point is its identifier. At index 2 the outer point carries 3 in
    // place of 7, so a search for 7 finds nothing at chainage 20.
    for (int i = 0; i < 4; ++i)
        road[i].section = {{-1, 0, 1, 0}, {0, 0, 2, 0}, {at[i], 0, i == 2 ? 3.0 : 7.0, 0}};
    WriteRoad(1, road);
    SetRoadRange(1, 0, 30);
    // The final 1 makes the 7 an identifier to look for; with 0 there, as in the skew test, the
    // value is a distance.
    SetRoadLine(1, "1,3,1,7,2,1");
    const auto lines = Plot(kRecPolyline);
    // Chainages 0 and 10 make one line. Past the gap only chainage 30 is left, and a run of a
    // single vertex gives no polyline.
    ASSERT_EQ(lines.size(), 1u);
    ExpectVertices(lines[0].vertices, {{0, -2}, {10, -3}});
}

TEST_F(SiteRoadsPlotTest, BanksAreDrawnOnTheRoadsBankLayer) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10, Section({{-8, 0}, {-3, 0}, {3, 0}, {8, 0}})));
    SetRoadRange(1, 0, 20, 1);
    // A set folds the many bank lines into their layer names. Comparing the whole set fails both
    // when no bank is drawn and when a line lands on another layer.
    std::set<std::string> layers;
    for (const tPlotted& p : Plot(kRecLine))
        layers.insert(p.layer);
    EXPECT_EQ(layers, (std::set<std::string>{"ROAD1BANK"}));
}

TEST_F(SiteRoadsPlotTest, ASkewedSectionStretchesAnOffsetMeasuredAlongIt) {
    // Road east; at chainage 10 the section is skewed 60 degrees, so an
    // offset of 2 measured square to the road lies 4 out along the section.
    auto road = StraightRoad(0, 0, 0, 10, 3, 10);
    road[1].skew = 60;
    WriteRoad(1, road);
    SetRoadRange(1, 0, 20);
    SetRoadLine(1, "1,3,1,2,2,0");  // along the skew
    SetRoadLine(2, "1,3,1,2,0,0");  // square to the road, turned with it
    const auto lines = Plot(kRecPolyline);
    ASSERT_EQ(lines.size(), 2u);
    // Square to the road would be 90 degrees clockwise from its direction, and the skew adds 60.
    // cos 150 is about -0.866, so the first line's vertex is at 10 - 3.464 = 6.536 across and 4
    // sin 150 = 2 below the road. The second goes only 2 out along the section, to 8.268 across
    // and 1 below.
    const double turn = 150 * M_PI / 180;  // the section's right side from the road's direction
    ExpectVertices(lines[0].vertices, {{0, -2}, {10 + 4 * std::cos(turn), -2}, {20, -2}});
    ExpectVertices(lines[1].vertices, {{0, -2}, {10 + 2 * std::cos(turn), -1}, {20, -2}});
}

TEST_F(SiteRoadsPlotTest, EscapeEndsTheRoadsAndReachesTheCaller) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    WriteRoad(2, StraightRoad(20, 0, 0, 10, 3, 10));
    SetRoadRange(1, 0, 20);
    SetRoadRange(2, 0, 20);
    SetRoadLine(1, "1,3,1,2,0,0");
    coreSetJobDefault("Plan", "RoadText", "5,2,0,10,0,3");
    // The flag is already up when the pass starts, so not even the first road may leave an item
    // behind. It is taken down straight after the pass, before the checks, so that it can't cancel
    // anything run later.
    Cad().SetAbortFlag(true);
    int cancel = 0;
    dbfPlotRoads(cancel);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(Plotted().empty());
}

TEST_F(SiteRoadsPlotTest, ARepaintDrawsARoadAsItsFileNowHoldsIt) {
    SetRoadRange(1, 0, 20);
    SetRoadLine(1, "1,3,1,2,0,0");
    // Once written long ago, and written again of the same size.
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    const auto path = RoadSectionPath(1);
    // Both versions have three chainages and so the same size. Ageing the first by an hour makes
    // sure that the second write leaves a different file time, however coarse the file system's
    // clock is.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, -2}, {10, -2}, {20, -2}});
    // The road now lies at 5 up, so the offset of 2 to the right gives 5 - 2 = 3 where the first
    // pass gave -2.
    WriteRoad(1, StraightRoad(5, 0, 0, 10, 3, 10));
    StartPlotting();
    ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, 3}, {10, 3}, {20, 3}});
}

TEST_F(SiteRoadsPlotTest, SettingsEditedBetweenRepaintsShowAtTheNext) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    SetRoadRange(1, 0, 20);
    SetRoadLine(1, "1,3,1,2,0,0");
    ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, -2}, {10, -2}, {20, -2}});
    // The road's own lines now, and a shorter stretch.
    SetRoadLine(1, "1,3,1,-4,0,0", "RoadLines0");
    // The road file isn't touched between the passes, so the change can only come from the
    // settings. An offset of -4 lies at +4, and ending at 10 leaves two vertices of the three.
    SetRoadRange(1, 0, 10);
    StartPlotting();
    ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, 4}, {10, 4}});
}

TEST_F(SiteRoadsPlotTest, ARoadFileReplacedByOneOfTheSameSizeAndTimeIsDrawnAsItNowIs) {
    SetRoadRange(1, 0, 20);
    SetRoadLine(1, "1,3,1,2,0,0");
    namespace fs = std::filesystem;
    // The replacement sits beside the road file, so the rename stays within one file system.
    const std::string path = RoadSectionPath(1), replacement = path + ".new";
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Copied over it in place or renamed onto it, keeping its time as a
    // restore from a backup does.
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed" : "copied in place");
        WriteRoad(1, StraightRoad(5, 0, 0, 10, 3, 10));
        // Sets the version at 5 aside before the version at 0 is written over it. The copying
        // round leaves its replacement in place, so the second round has to be allowed to
        // overwrite it.
        fs::copy_file(path, replacement, fs::copy_options::overwrite_existing);
        WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
        fs::last_write_time(path, longAgo);
        StartPlotting();
        ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, -2}, {10, -2}, {20, -2}});
        // If the sizes differed, size alone would give the change away and the test would prove
        // nothing about content.
        ASSERT_EQ(fs::file_size(replacement), fs::file_size(path));
        if (renamed)
            fs::rename(replacement, path);
        else
            fs::copy_file(replacement, path, fs::copy_options::overwrite_existing);
        // Restores the very time the first version had, so neither size nor time tells the two
        // versions apart when the next pass runs.
        fs::last_write_time(path, longAgo);
        StartPlotting();
        ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, 3}, {10, 3}, {20, 3}});
    }
}

TEST_F(SiteRoadsPlotTest, ARoadFileThatCannotBeOpenedIsReportedOnceAndTheOthersDrawn) {
    WriteRoad(2, StraightRoad(0, 0, 0, 10, 3, 10));
    SetRoadRange(1, 0, 20);
    SetRoadRange(2, 0, 20);
    SetRoadLine(1, "1,3,1,2,0,0");
    const std::string path = RoadSectionPath(1);
    MakeUnopenable(path);
    COutputWnd report("Report", 0);
    // The report window is a local object known to the plotting code by its address, so it has to
    // be unset before this test returns.
    dbfSetReportWindow(&report);
    uiClearAnswers();
    // Two passes for each state of the file: the second shows that a road that still fails adds no
    // further line to the report.
    const auto repaint = [&](std::size_t lines) {
        for (int again = 0; again < 2; ++again) {
            StartPlotting();
            EXPECT_EQ(Plot(kRecPolyline).size(), lines) << again;
        }
    };
    repaint(1);
    EXPECT_EQ(report.GetLineCount(), 1);
    // Listed again once it has opened in between.
    std::filesystem::remove(path);
    WriteRoad(1, StraightRoad(5, 0, 0, 10, 3, 10));
    // Road 1 opens and is drawn beside road 2. This success in between is what makes the next
    // failure count as a new one, giving two report lines after six passes.
    repaint(2);
    MakeUnopenable(path);
    repaint(1);
    // Unset ahead of the ASSERT below, which can leave the test early.
    dbfSetReportWindow(nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    ASSERT_EQ(report.GetLineCount(), 2);
    EXPECT_EQ(report.GetLine(0), "Error opening :- " + path);
    EXPECT_EQ(report.GetLine(1), "Error opening :- " + path);
    std::filesystem::remove(path);
}

TEST_F(SiteRoadsPlotTest, AChainageListLinkedBackOnItselfEndsWhereItTurnsBack) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 5, 10));
    SetRoadRange(1, 0, 40);
    SetRoadLine(1, "1,3,1,2,0,0");
    // The third chainage's next link names the first chainage's record.
    std::fstream file(RoadSectionPath(1), std::ios::in | std::ios::out | std::ios::binary);
    std::vector<std::uint32_t> chainageRecords;
    char image[kRoadRecordSize];
    // Record n starts at n times the record size, and the scan begins at record 1. The first byte
    // tells a record's kind, so this gathers the record numbers of the chainages in file order.
    for (std::uint32_t n = 1; file.seekg(n * kRoadRecordSize) && file.read(image, sizeof image); ++n)
        if (image[0] == kChainageRecord)
            chainageRecords.push_back(n);
    ASSERT_EQ(chainageRecords.size(), 5u);
    // The scan ends on a failed read, which leaves the stream in a failed state; without clearing
    // it the seek and the write would do nothing.
    file.clear();
    // The link to the next chainage is a four-byte record number at byte 13 of the record.
    file.seekp(chainageRecords[2] * kRoadRecordSize + 13);
    file.write(reinterpret_cast<const char*>(&chainageRecords[0]), 4);
    // Closing flushes the changed link to the file before the pass reads it.
    file.close();
    // Chainages 0, 10 and 20 are drawn once each. 30 and 40 are still in the file, but the list no
    // longer leads to them.
    ExpectVertices(Plot(kRecPolyline).at(0).vertices, {{0, -2}, {10, -2}, {20, -2}});
}

TEST_F(SiteRoadsPlotTest, AnActiveRoadOutsideTheSlotsIsPutBackToTheFirst) {
    for (int road : {0, 101}) {
        coreSetJobDefaultInt("Global", "RoadId", road);
        // The pass is run for its effect on the stored setting; the lines it returns don't matter
        // here.
        Plot(kRecPolyline);
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), 1) << road;
    }
}

TEST_F(SiteRoadsPlotTest, ANegativeLineTypeSmoothsALineOfMoreThanThreePoints) {
    auto road = StraightRoad(0, 0, 0, 10, 5, 10);
    road[2].x = 4;  // a bend to smooth
    WriteRoad(1, road);
    SetRoadRange(1, 0, 40);
    // The sign asks for smoothing and the 2 is the line type, so the plotted items report 2 and
    // not -2.
    SetRoadLine(1, "1,3,-2,0,0,0");
    std::size_t vertices = 0;
    for (const tPlotted& p : Plot(kRecPolyline)) {
        EXPECT_EQ(p.lineType, 2);
        vertices += p.vertices.size();
    }
    // Unsmoothed, the five chainages would give exactly five vertices. Summing over the items lets
    // the check hold whether the curve comes as one polyline or several.
    EXPECT_GT(vertices, 5u);
}

TEST_F(SiteRoadsPlotTest, AStretchOfNoLengthDrawsNoLines) {
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    // Chainage 10 does exist in the road, but one point can't make a line.
    SetRoadRange(1, 10, 10);
    SetRoadLine(1, "1,3,1,2,0,0");
    EXPECT_TRUE(Plot(kRecPolyline).empty());
}

}  // namespace
