/*
 * Runs the review command against a road written to the design file and checks both the report
 * lines and the state left in horState(). Under the PI method the command loads the alignment,
 * keeps it in memory without a sheet and writes its elements back to the file; under the element
 * method it lists the stored elements. An answer for the output question must be queued before
 * each PI review.
 */
#include <string>
#include <vector>

#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "database/road/road_state.h"
#include "roads/road_alignment_review.h"

namespace {

// A right angle with legs of 100 and a radius of 50: the tangents take 50 x tan 45 = 50 of each
// leg, leaving a straight on both sides of the arc.
constexpr const char* kReviewedRoad =
    "[HorizontalAlignment]\nS,0,0,0,1000,2000,0,0\nP,50,0,0,1000,2100,1,0\nE,0,0,0,1100,2100,2,0\n";

}  // namespace

using ReviewCommandsTest = ChainageWalkTest;

TEST_F(ReviewCommandsTest, ReviewReadsTheStoredAlignmentOnceAndWritesItsElementsFromThePIs) {
    WriteDesign(1, kReviewedRoad);
    uiQueueAnswer(IDNO);  // no spreadsheet output
    roadHorizontalReviewAlignment();
    CHorAlignment* reviewed = horState().current;
    ASSERT_NE(reviewed, nullptr);
    EXPECT_EQ(reviewed->Sheet(), nullptr);
    EXPECT_EQ(horState().loaded, 1);
    EXPECT_EQ(horState().rowsRead, 3);
    EXPECT_EQ(horState().operation, kHorReview);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Horizontal Curve Data");
    EXPECT_EQ(lines[3], "  Start        0.000      1000.000      2000.000");
    // The straight, the arc from the BC and the straight from the EC, then the end.
    const std::vector<std::string> elements = SectionRows(reviewed->DesignFile(), "HorizontalElements");
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[1].substr(0, 9), "c,50.000,");

    // Read once: a radius changed in memory is not read again.
    reviewed->Rows()[1].radius = 60;
    // Emptied so that the lines read next come from the second review alone.
    m_report->Clear();
    uiQueueAnswer(IDNO);
    roadHorizontalReviewAlignment();
    EXPECT_EQ(horState().current, reviewed);
    const std::vector<std::string> again = ReportLines();
    ASSERT_GE(again.size(), 7u);
    // The file still says 50, so 60.000 can only come from the rows in memory.
    EXPECT_EQ(again[6], "  Elements of curve No.   1 (P               )          Radius 60.000");
}

TEST_F(ReviewCommandsTest, UnderTheElementMethodReviewListsTheElements) {
    coreSetDefault("Vazuv", "Horizontal", "1");
    WriteDesign(1, "[HorizontalElements]\ns,0,0,0,0,0,0\ns,100,0,0,100,0,0\n");
    roadHorizontalReviewAlignment();
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Horizontal  Element  Details");
    EXPECT_EQ(lines[3], "  Straight");
    // Elements have no file to offer.
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.caption, "Output");
    // Takes the method setting out again, so that later tests do not run under the element method.
    coreSetDefault("Vazuv", "Horizontal", nullptr);
}

TEST_F(ReviewCommandsTest, WithoutATerrainTheCommandsDoNothing) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    // A complete road is stored, so the missing terrain is what keeps the commands from loading
    // it.
    WriteDesign(1, kReviewedRoad);
    roadHorizontalReviewAlignment();
    roadHorizontalCoordToSurvey();
    roadHorizontalCoordFromSurvey();
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    // The terrain is switched back on for the tests that follow.
    dbfTerrainInit(1);
}
