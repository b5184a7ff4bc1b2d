// The picking protocol the calculations share: prompts by stage, the CAD
// snap taken over and given back, the rubber band from the last pick, and
// suspension keeping the stage.

#include "coordinate_calc_command_fixture.h"

namespace {

// One picking command as the user meets it. prompts[n] shows once n points are picked, so the
// length of the list is the number of picks a first calculation takes: one for polar, two for
// join, four for intersection.
struct CalcCommand {
    const char* name;
    void (*start)();
    const char* heading;
    std::vector<const char*> prompts;  // by stage
};

// Headings and prompts are compared whole, leading blanks included, so a wording changed in a
// command must be changed here too.
const CalcCommand kCalcCommands[] = {
    {"join",
     terrainGraphicalJoin,
     "  Join Calculations",
     {"Join: Snap on start point", "Join: Snap on next point"}},
    {"polar", terrainGraphicalPolar, "  Polar Calculations", {"Polar: Snap on base point"}},
    {"resection",
     terrainGraphicalResection,
     "  Resection Calculations",
     {"Resection: Snap on start point", "Resection: Snap on next point", "Resection: Snap on last point"}},
    {"parallel",
     terrainGraphicalParallelLine,
     "  Parallel Calculations",
     {"Parallel Intersection: Snap on start point", "Parallel Intersection: Snap on next point",
      "Parallel Intersection: Snap on last point"}},
    {"midpoint",
     terrainGraphicalMidPoint,
     "  MidPoint Calculations",
     {"Midpoint: Snap on start point", "Midpoint: Snap on end point"}},
    {"intersection",
     terrainGraphicalIntersection,
     "  Intersection Calculations",
     {"Line Intersection: Snap on line 1 start point", "Line Intersection: Snap on line 1 end point",
      "Line Intersection: Snap on line 2 start point", "Line Intersection: Snap on line 2 end point"}},
};

}  // namespace

class CoordinateCalcHook : public CoordinateCalcTest {
protected:
    void SetUp() override {
        CoordinateCalcTest::SetUp();
        // Place takes x, up the view, before y, while Click, Cursor and Segment go across first:
        // to them A lies at (1100, 2100).
        Place({{"A", 2100, 1100, 1}, {"B", 2100, 1200, 2}, {"C", 2200, 1250, 3}, {"D", 2250, 1150, 4}});
    }
};

TEST_F(CoordinateCalcHook, EachCommandHeadsItsReportAndPromptsStageByStageWithTheCadSnapOff) {
    for (const CalcCommand& c : kCalcCommands) {
        SCOPED_TRACE(c.name);
        UserSnap(3);
        const char userSnap = CadSnap();
        // Were the user's own snap already 'F', the checks below could not tell taking it over
        // from leaving it alone.
        ASSERT_NE(userSnap, 'F');
        m_report.Clear();
        Start(c.start);
        ASSERT_TRUE(HookRunning());
        const std::vector<std::string> heading = ReportLines();
        ASSERT_EQ(heading.size(), 2u);
        EXPECT_EQ(heading[0], c.heading);
        // The rule is as long as the heading without its two leading blanks: "  Join Calculations"
        // has 19 characters and gets 17 signs.
        EXPECT_EQ(heading[1], "  " + std::string(heading[0].size() - 2, '='));
        EXPECT_EQ(CadSnap(), 'F');
        // Each pick but the last moves on a stage; a click beside every
        // point moves nothing.
        for (std::size_t stage = 0; stage + 1 < c.prompts.size(); ++stage) {
            EXPECT_EQ(Prompt(), c.prompts[stage]);
            Click(1390, 2290);
            EXPECT_EQ(Prompt(), c.prompts[stage]);
            // The stage doubles as the index of the point, so the picks go A, B, C. The last pick
            // is left out because it would run the calculation.
            Pick(static_cast<int>(stage));
        }
        EXPECT_EQ(Prompt(), c.prompts.back());
        Suspend();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), userSnap);
        Resume();
        EXPECT_EQ(Prompt(), c.prompts.back());
        EXPECT_EQ(CadSnap(), 'F');
        End();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), userSnap);
        EXPECT_EQ(ReportLines().back(), "");
    }
}

TEST_F(CoordinateCalcHook, WithoutADatabaseNoCommandStarts) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // This empties the modal records as well as the queue, so the check at the end sees only boxes
    // the commands open.
    uiClearAnswers();
    for (const CalcCommand& c : kCalcCommands) {
        SCOPED_TRACE(c.name);
        Start(c.start);
        EXPECT_FALSE(HookRunning());
    }
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(CoordinateCalcHook, APickPutsTheCursorOnThePointFound) {
    Start(terrainGraphicalMidPoint);
    // The click falls 5 right of A and 7 below it, near enough to find it.
    Click(1105, 2093);
    const auto [h, v] = Cursor();
    EXPECT_NEAR(h, 1100, 1e-6);
    EXPECT_NEAR(v, 2100, 1e-6);
}

TEST_F(CoordinateCalcHook, TheRubberBandFollowsTheCursorFromTheLastPickAndClosesIntoALine) {
    Start(terrainGraphicalResection);
    // A segment both drawn and taken away within the action cancels out, so the band to (1300,
    // 2280) is missing from the result. One drawn earlier and taken away within the action does
    // show up.
    const auto band = SegmentsLeftBy([this] {
        Pick(0);
        MoveTo(1300, 2280);
        MoveTo(1150, 2250);
    });
    EXPECT_EQ(band, std::set<std::string>{Segment(1100, 2100, 1150, 2250)});
    // Closing takes the band away and leaves the line A-B; the band then
    // starts at B.
    const auto closed = SegmentsLeftBy([this] {
        Pick(1);
        MoveTo(1300, 2150);
    });
    // Three segments: the old band from A being taken away, the line A-B, and the new band from B.
    EXPECT_EQ(closed, (std::set<std::string>{Segment(1100, 2100, 1150, 2250), Segment(1100, 2100, 1200, 2100),
                                             Segment(1200, 2100, 1300, 2150)}));
    // A right click takes the band away and starts over.
    const auto dropped = SegmentsLeftBy([this] { RightClick(1300, 2150); });
    // Only the band from B is listed, so the line A-B stays on the view.
    EXPECT_EQ(dropped, std::set<std::string>{Segment(1200, 2100, 1300, 2150)});
    EXPECT_EQ(Prompt(), "Resection: Snap on start point");
    const auto still = SegmentsLeftBy([this] { MoveTo(1250, 2200); });
    EXPECT_TRUE(still.empty());
}

TEST_F(CoordinateCalcHook, TheEndAndASuspensionTakeTheBandAwayAndAResumeKeepsTheStage) {
    Start(terrainGraphicalParallelLine);
    Pick(0);
    MoveTo(1300, 2280);
    const auto suspended = SegmentsLeftBy([this] { Suspend(); });
    EXPECT_EQ(suspended, std::set<std::string>{Segment(1100, 2100, 1300, 2280)});
    Resume();
    // The prompt for the next point shows that the pick of A outlived the suspension.
    EXPECT_EQ(Prompt(), "Parallel Intersection: Snap on next point");
    Pick(1);
    EXPECT_EQ(Prompt(), "Parallel Intersection: Snap on last point");
    MoveTo(1300, 2200);
    const auto ended = SegmentsLeftBy([this] { End(); });
    EXPECT_EQ(ended, std::set<std::string>{Segment(1200, 2100, 1300, 2200)});
}

TEST_F(CoordinateCalcHook, TheIntersectionHasNoBandBetweenItsLinesAndARightClickAtTheSecondRedoesItAlone) {
    Start(terrainGraphicalIntersection);
    PickAll({0, 1});
    // The next pick starts a line of its own, so there is nothing to stretch a band from.
    const auto between = SegmentsLeftBy([this] { MoveTo(1300, 2280); });
    EXPECT_TRUE(between.empty());
    Pick(2);
    EXPECT_EQ(Prompt(), "Line Intersection: Snap on line 2 end point");
    RightClick(1300, 2280);
    EXPECT_EQ(Prompt(), "Line Intersection: Snap on line 2 start point");
    RightClick(1300, 2280);
    EXPECT_EQ(Prompt(), "Line Intersection: Snap on line 1 start point");
}
