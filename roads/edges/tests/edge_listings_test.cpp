// The edge listings through their commands on a real road: the edge
// control data of a single and a dual road against their text worked out
// from the design files, and the kerbs and edge points stored in the
// working surface's sections of both layouts, with two kerb libraries,
// kerb numbers no library holds and a section without an edge point.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "database/points/site_display.h"
#include "database/road/road_records.h"
#include "edge_levels_fixture.h"
#include "edges/edge_listings.h"
#include "escape_at_report_line.h"
#include "roads/road_edges.h"

namespace {

using EdgeListingLines = std::vector<std::string>;

// Each library has just its lookup part, with no kerb shapes: the listings under test print kerb
// names. The place in the lookup gives the number, so kerb2 of this first library is 101, and
// changing the order of the entries would change the names expected below.
const char* const kListingKerbsFirst = "[Lookup]\nkerb1=Barrier\nkerb2=Mountable\n";
const char* const kListingKerbsSecond = "[Lookup]\nkerb1=Channel\n";

// Numbers over the two libraries: the first's from 100, the second's from
// 200; 150 and 7 name no kerb.
constexpr int kBarrier = 100, kMountable = 101, kChannel = 200, kNoKerbInLibrary = 150, kNoLibrary = 7;

// Codes mark the edge points: -100 and 100 the outer edges left and right, -101 and 101 the median
// edges of a dual road, 0 an ordinary point. StoreSurface narrows the code to a char, so it has to
// fit in one byte.
struct EdgeListingPoint {
    double offset;
    double level;
    int code;
};

// Six lines, the last of them blank. The Escape test counts report lines from here, so a line
// added to the heading moves its press point as well.
const EdgeListingLines kSingleControlHeading = {
    "  Edge Control Data",
    "  =================",
    "",
    "      Chainage  % Left   % Right  Round   W. Left W. Right Temp.",
    "  ============ ======== ======== ======= ======== ======== =====",
    "",
};

// Five lines, put after a blank line, a title and its underline. That makes the eight heading
// lines on which the kerb listing's Escape test counts.
const EdgeListingLines kKerbColumnsHeading = {
    "",
    "       Stn. |LEFT                           |RIGHT                         ",
    "            |           |Carriageway Edge  |           |Carriageway Edge  |",
    "            |Kerb       |Offset   Elevation|Kerb       |Offset   Elevation|",
    "  ----------|------------------------------|------------------------------|",
};

}  // namespace

// A test makes the road with Road, which leaves the section file closed. To give it surfaces it
// opens the file, calls StoreSurface for each chainage and closes it again before running a
// command. Answers to the command's dialogs are queued before the command is called.
class EdgeListings : public EdgeLevelsTest {
protected:
    void SetUp() override {
        EdgeLevelsTest::SetUp();
        // The listing commands work on the project's terrain.
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        // Starts the answer queue empty, so the first answer a test queues is the first its
        // command meets.
        uiClearAnswers();
    }
    void TearDown() override {
        // One test closes the terrain itself, hence the check. The IDNO is there for a question on
        // closing, and the queue is cleared afterwards so that an answer nobody asked for does not
        // stay behind.
        if (dbfTerrainIsOpen()) {
            uiQueueAnswer(IDNO);
            dbfTerrainInit(0);
            uiClearAnswers();
        }
        EdgeLevelsTest::TearDown();
    }
    // Writes both libraries into the test's folder and returns the design section naming them. The
    // path numbers decide the hundreds: path1 holds the kerbs from 100, path2 those from 200.
    // Swapping them would turn Channel into 100.
    std::string KerbFiles() {
        const std::string first = (m_folder / "Urban.krb").string();
        const std::string second = (m_folder / "Drains.krb").string();
        Write(first, kListingKerbsFirst);
        Write(second, kListingKerbsSecond);
        return "[KerbFiles]\npath1=" + first + "\npath2=" + second + "\n";
    }
    // A chainage of the working surface (layer 2): its section and its
    // layer record's kerb words in the order the edge levels store them.
    static void StoreSurface(double chainage, const std::vector<EdgeListingPoint>& points, int leftShoulder,
                             int leftMedian, int rightShoulder, int rightMedian) {
        auto section = tEmptySection(chainage);
        // A failed ASSERT leaves this helper but not the test that called it, so a surface that
        // could not be stored also shows up later as a wrong listing.
        for (const EdgeListingPoint& p : points)
            ASSERT_EQ(dbfAddOffsetElevation(p.offset, p.level, 0, static_cast<char>(p.code), section.get()), 1);
        ASSERT_EQ(dbfStoreSect(chainage, 2, section.get()), 1);
        // The record is read back after the section is stored and changed in place, so its other
        // fields go back as they were.
        LAYBASE record{};
        ASSERT_EQ(dbfGrabLayer(chainage, 2, &record), 1);
        const int words[] = {leftShoulder, leftMedian, rightShoulder, rightMedian};
        for (int i = 0; i < 4; ++i) {
            // Each kerb number becomes a signed 16-bit word, low byte first, in the first eight
            // bytes of the data. Kerb 200 is stored as 200, 0; a number such as 300 would be 44,
            // 1, and -2 would be 254, 255.
            const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(words[i]));
            record.data[2 * i] = static_cast<std::uint8_t>(word & 0xff);
            record.data[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
        }
        ASSERT_EQ(dbfStoreLayer(chainage, 2, &record), 1);
    }
    // The road made with its chainages and left closed, as a command finds it.
    CEdgeControl* Road(const std::string& design, const std::vector<double>& chainages) {
        // The criteria section is put in front here, so the design text passed in starts with its
        // other sections. The empty alignment list below gives the chainages no layer 128 points.
        CEdgeControl* control = Made("[DesignCriteria]\nTRH_Method=0\n" + design);
        MakeSections(chainages, {});
        return control;
    }
    void ListKerbs(const char* range) {
        uiClearAnswers();
        // The first answer fills the range dialog, field 1019 with the start and 1020 with the
        // stop, and accepts it. The order of the two answers has to follow the order of the
        // dialogs.
        uiQueueAnswer(IDOK, range);
        // The report's destinations accepted.
        uiQueueAnswer(IDOK);
        roadEdgeListKerbs();
        uiClearAnswers();
    }
    // Escape pressed once the report holds pressAt lines.
    template <class Run>
    void PressingEscapeAt(int pressAt, Run run) {
        tRunEscapedAtReportLine(*m_cad, *m_report, pressAt, 1, run);
    }
};

TEST_F(EdgeListings, TheControlDataOfASingleRoadSayWhetherCrossfallsAndWidthsVary) {
    // 100 differs from 0 in its template only, 250 from 200 in its rounding
    // only: both "Constant".
    CEdgeControl* control = Road(
        "[Carriageways]\nDual=0\n[TemplateIndex]\n1,0,Urban\n2,0,Rural\n"
        "[SuperElevation_Grade]\n0,2,-2,0\n100,2,-2,0\n150,-3,3,40\n200,-3,3,40\n250,-3,3,10\n"
        "[SuperElevation_Width]\n0,3.5,3.5\n100,3.5,3.5\n150,3.5,4\n200,3.5,4.25\n250,3.5,4.25\n"
        "[SuperElevation_Template]\n0,Urban\n100,Rural\n",
        {0, 100, 200});
    ASSERT_NE(control, nullptr);
    uiQueueAnswer(IDOK);
    roadEdgeReviewControl();
    EdgeListingLines want = kSingleControlHeading;
    // The line between two points compares crossfalls and widths. From 100 to 150 both change;
    // from 150 to 200 the right width alone goes from 4 to 4.25, which is enough for "Varies".
    // Rural, given at 100, holds for the later points, which have no template row of their own.
    // The last point is followed by the closing blank line instead of a comparison.
    for (const char* line : {
             "         0.000    2.000   -2.000   0.000    3.500    3.500  Urban",
             "    Constant",
             "       100.000    2.000   -2.000   0.000    3.500    3.500  Rural",
             "      Varies",
             "       150.000   -3.000    3.000  40.000    3.500    4.000  Rural",
             "      Varies",
             "       200.000   -3.000    3.000  40.000    3.500    4.250  Rural",
             "    Constant",
             "       250.000   -3.000    3.000  10.000    3.500    4.250  Rural",
             "",
         })
        want.push_back(line);
    EXPECT_EQ(ReportLines(), want);
    // A listing keeps the control it found.
    EXPECT_EQ(edgeState().current, control);
    // The command has to give the road back: a busy flag left set would outlast the listing.
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    // The wait cursor is gone with the listing.
    EXPECT_EQ(cadLibrary().waitCount, 0);
}

// From 0 to 50 just the sixth width changes, 1.5 to 1.75, so a comparison stopping at the two
// widths of a single road would wrongly say "Constant". From 50 to 80 just the rounding changes,
// which does not count.
TEST_F(EdgeListings, TheControlDataOfADualRoadCompareItsSixWidths) {
    CEdgeControl* control = Road(
        "[Carriageways]\nDual=1\n[TemplateIndex]\n1,0,Twin\n"
        "[SuperElevation_Grade]\n0,2,-2,0\n50,2,-2,0\n80,2,-2,20\n"
        "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n50,5,3.5,1,6,4,1.75\n80,5,3.5,1,6,4,1.75\n"
        "[SuperElevation_Template]\n0,Twin\n",
        {0, 50, 80});
    ASSERT_NE(control, nullptr);
    uiQueueAnswer(IDOK);
    roadEdgeReviewControl();
    // The six widths differ within each row, so two columns exchanged would show. They are printed
    // in the order of the design row, the left carriageway's three first.
    const EdgeListingLines want = {
        "  Edge Control Data",
        "  =================",
        "",
        "                                         <------- Left  CWay -------> <------- Right CWay ------->",
        "      Chainage  % Left   % Right  Round  CL/Pivot Pivot/SBP Pivot/MBP CL/Pivot Pivot/SBP Pivot/MBP Temp.",
        "  ============ ======== ======== ======= ======== ========= ========= ======== ========= ========= =====",
        "",
        "         0.000    2.000   -2.000   0.000    5.000     3.500     1.000    6.000     4.000     1.500  Twin",
        "      Varies",
        "        50.000    2.000   -2.000   0.000    5.000     3.500     1.000    6.000     4.000     1.750  Twin",
        "    Constant",
        "        80.000    2.000   -2.000  20.000    5.000     3.500     1.000    6.000     4.000     1.750  Twin",
        "",
    };
    EXPECT_EQ(ReportLines(), want);
}

TEST_F(EdgeListings, NoControlPointsListTheHeadingsOnly) {
    ASSERT_NE(Road("[Carriageways]\nDual=0\n", {0, 100}), nullptr);
    uiQueueAnswer(IDOK);
    roadEdgeReviewControl();
    EdgeListingLines want = kSingleControlHeading;
    // The closing blank line comes even without points, after the blank line that ends the
    // heading.
    want.push_back("");
    EXPECT_EQ(ReportLines(), want);
}

TEST_F(EdgeListings, EscapeEndsTheControlListingAfterTheCurrentPoint) {
    CEdgeControl* control =
        Road("[Carriageways]\nDual=0\n[SuperElevation_Grade]\n0,2,-2,0\n10,2,-2,0\n20,2,-2,0\n30,2,-2,0\n"
             "[SuperElevation_Width]\n0,3,3\n",
             {0, 30});
    ASSERT_NE(control, nullptr);
    uiQueueAnswer(IDOK);
    // The heading's six lines, the first point, "Constant" and the second.
    PressingEscapeAt(9, roadEdgeReviewControl);
    const EdgeListingLines lines = ReportLines();
    // Nine lines stand when Escape is pressed, and the closing blank line is the tenth. No
    // comparison follows the point at 10, and 20 and 30 are not listed.
    ASSERT_EQ(lines.size(), 10u);
    // The width row at 0 still holds at 10. The design names no template, so the line ends in the
    // two blanks before an empty name.
    EXPECT_EQ(lines[8], "        10.000    2.000   -2.000   0.000    3.000    3.000  ");
    EXPECT_EQ(lines[9], "");
}

TEST_F(EdgeListings, TheKerbsOfASingleRoadAreListedOverTheRange) {
    CEdgeControl* control = Road("[Carriageways]\nDual=0\n" + KerbFiles(), {0, 10, 20, 30, 40});
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    // Chainages 0 and 40 lie outside the range asked for below. They carry full data, so a range
    // taken too wide would add lines.
    StoreSurface(0, {{-3.5, 99, -100}, {3.5, 99, 100}}, kBarrier, 0, kMountable, 0);
    // The edge point found by its code, not its place.
    StoreSurface(10, {{-6, 98, 0}, {-3.5, 99.5, -100}, {0, 99.6, 0}, {3.5, 99.25, 100}}, kBarrier, 0, kMountable,
                 0);
    // No right edge point; a kerb number inside the first library's range
    // that it does not hold.
    StoreSurface(20, {{-3.5, 100.5, -100}, {0, 100.6, 0}}, kChannel, 0, kNoKerbInLibrary, 0);
    // Kerb 7 leaves the name blank, but the edge point is still listed: the name and the point are
    // found independently.
    StoreSurface(30, {{-3.25, 101.5, -100}, {3.75, 101.125, 100}}, kBarrier, 0, kNoLibrary, 0);
    StoreSurface(40, {{-3.5, 102, -100}, {3.5, 102, 100}}, kBarrier, 0, kMountable, 0);
    dbfRoadClose();

    // From the first road chainage at the start to the last at the stop.
    ListKerbs("type 1019 5; type 1020 30");
    // The listing leaves the level layer as the fixture set it.
    EXPECT_EQ(roadModules().edge.levelLayer, 2);
    EdgeListingLines want = {"", "  Kerb Data", "  ========="};
    want.insert(want.end(), kKerbColumnsHeading.begin(), kKerbColumnsHeading.end());
    // The range 5 to 30 starts at 10, the first chainage not before 5, and includes 30 itself. At
    // 20 the right side has neither a name for kerb 150 nor a point with code 100, so the text
    // stands beside an empty name.
    for (const char* line : {
             "     10.000 |Barrier      -3.500    99.500 |Mountable     3.500    99.250 |",
             "     20.000 |Channel      -3.500   100.500 |           no edge point      |",
             "     30.000 |Barrier      -3.250   101.500 |              3.750   101.125 |",
         })
        want.push_back(line);
    EXPECT_EQ(ReportLines(), want);
    EXPECT_EQ(edgeState().current, control);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(EdgeListings, ADualRoadListsItsKerbsTwiceTheRightCarriagewayWithItsMedianOnTheLeft) {
    ASSERT_NE(Road("[Carriageways]\nDual=1\n" + KerbFiles(), {0, 10, 20}), nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    // The kerbs are given as left shoulder, left median, right shoulder, right median. The right
    // median's number 7 names no kerb, so its column shows a point without a name.
    StoreSurface(0, {{-9, 97, -100}, {-4, 98, -101}, {4.5, 98.5, 101}, {10, 97.5, 100}}, kBarrier, kMountable,
                 kChannel, kNoLibrary);
    // No left median point.
    StoreSurface(10, {{-9, 97.25, -100}, {4.5, 98.75, 101}, {10, 97.75, 100}}, kBarrier, kMountable, kChannel,
                 kNoLibrary);
    // Beyond the stop at 10, so it appears in neither table.
    StoreSurface(20, {{-9, 99, -100}}, kBarrier, kMountable, kChannel, kNoLibrary);
    dbfRoadClose();

    ListKerbs("type 1019 0; type 1020 10");
    EdgeListingLines want = {"", "  Kerb Data: Left Carriageway", "  ==========================="};
    want.insert(want.end(), kKerbColumnsHeading.begin(), kKerbColumnsHeading.end());
    want.push_back("      0.000 |Barrier      -9.000    97.000 |Mountable    -4.000    98.000 |");
    // The kerb is named although its median point is missing, since the number comes from the
    // layer record and the point from the section.
    want.push_back("     10.000 |Barrier      -9.000    97.250 |Mountable  no edge point      |");
    for (const char* line : {"", "  Kerb Data: Right Carriageway", "  ============================"})
        want.push_back(line);
    want.insert(want.end(), kKerbColumnsHeading.begin(), kKerbColumnsHeading.end());
    // In the second table the median, code 101, stands in the left column and the shoulder, code
    // 100, in the right one, as they lie across the road.
    want.push_back("      0.000 |              4.500    98.500 |Channel      10.000    97.500 |");
    want.push_back("     10.000 |              4.500    98.750 |Channel      10.000    97.750 |");
    EXPECT_EQ(ReportLines(), want);
}

TEST_F(EdgeListings, EscapeEndsTheKerbListingAfterTheCurrentChainageWithoutTheRightCarriageway) {
    ASSERT_NE(Road("[Carriageways]\nDual=1\n" + KerbFiles(), {0, 10, 20}), nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    for (double c : {0.0, 10.0, 20.0})
        StoreSurface(c, {{-9, 97, -100}, {-4, 98, -101}, {4.5, 98.5, 101}, {10, 97.5, 100}}, kBarrier, kMountable,
                     kChannel, kNoLibrary);
    dbfRoadClose();

    // Queued here and not through ListKerbs, because the command itself is handed to the Escape
    // helper.
    uiQueueAnswer(IDOK, "type 1019 0; type 1020 20");
    uiQueueAnswer(IDOK);
    // The left carriageway's eight heading lines and its first two chainages.
    PressingEscapeAt(10, roadEdgeListKerbs);
    uiClearAnswers();
    const EdgeListingLines lines = ReportLines();
    // Exactly the ten lines present at the press: the right carriageway's heading is not begun,
    // and unlike the control listing no closing blank line is added.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "  Kerb Data: Left Carriageway");
    EXPECT_EQ(lines[9], "     10.000 |Barrier      -9.000    97.000 |Mountable    -4.000    98.000 |");
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(EdgeListings, ACancelledRangeListsNoKerbs) {
    ASSERT_NE(Road("[Carriageways]\nDual=0\n" + KerbFiles(), {0, 10}), nullptr);
    // One answer is enough: cancelling the range ends the command before the report's destinations
    // are asked for, and not even a heading is written.
    uiQueueAnswer(IDCANCEL);
    roadEdgeListKerbs();
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(EdgeListings, WithoutTerrainNeitherCommandListsAnything) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    ASSERT_FALSE(dbfTerrainIsOpen());
    // The design file is written but no control is made from it, so the null control checked below
    // shows that the commands stopped before making one.
    WriteDesign(1, "[Carriageways]\nDual=0\n[SuperElevation_Grade]\n0,2,-2,0\n");
    roadEdgeReviewControl();
    roadEdgeListKerbs();
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(edgeState().current, nullptr);
    // Neither command put up a dialog, which is why no answers are queued for them.
    EXPECT_TRUE(uiModalRecords().empty());
}
