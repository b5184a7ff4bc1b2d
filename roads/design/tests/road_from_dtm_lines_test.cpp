// The horizontal alignment taken from the lines and arcs drawn along a
// road, picked one at a time: the rows written when the hook ends, each
// PI checked against the crossing of the picked straights worked out here,
// the refusals of an alignment that does not start or end on a straight,
// and what ROADREHAB asks before it starts either hook.

#include <cmath>
#include <cstdio>

#include "design/road_from_dtm.h"
#include "road_from_dtm_fixture.h"

namespace {

constexpr double kLinesPi = 3.14159265358979323846;

using LinesXY = RoadFromDTMXY;

// A right turn of 60 degrees: north up the first straight to its BC, a
// radius of 200 about (1200, 1300) to the EC, then on at 60 degrees.
constexpr LinesXY kLinesStart{1000, 1000}, kLinesBC{1000, 1300}, kLinesCentre{1200, 1300};
// Bearings run clockwise from north, so Y takes the sine and X the cosine. The BC lies due west of
// the centre, at 270 degrees, and 60 degrees more gives 330: EC = (1200 - 100, 1300 + 173.205) =
// (1100, 1473.205).
const LinesXY kLinesEC{1200 + 200 * std::sin(330 * kLinesPi / 180),
                       1300 + 200 * std::cos(330 * kLinesPi / 180)};
// The tangent at the EC is square to the radius, 330 + 90 = 60 degrees, so 200 m on lies
// (1273.205, 1573.205). Another bearing here would move the PI off the arc's tangents.
const LinesXY kLinesFar{kLinesEC.y + 200 * std::sin(kLinesPi / 3), kLinesEC.x + 200 * std::cos(kLinesPi / 3)};
// On the arc halfway round.
const LinesXY kLinesOnArc{1200 + 200 * std::sin(300 * kLinesPi / 180),
                          1300 + 200 * std::cos(300 * kLinesPi / 180)};

// Picking a straight at its middle keeps the click well clear of the joints, where the
// neighbouring element would be as near.
LinesXY LinesMid(const LinesXY& a, const LinesXY& b) {
    return {(a.y + b.y) / 2, (a.x + b.x) / 2};
}

// The prompt after a pick counts what stood before it, not the pick itself: 0 after the first
// line, 1 after an arc that follows it, 2 after the closing line.
std::string LinesCount(int count) {
    return std::to_string(count) + " Elements Selected, Select next. (Right click to stop)";
}

}  // namespace

// Draws the bend and drives the picks. Prompts and message boxes show how each pick was taken; the
// rows are read from the saved design file once the hook has ended.
class RoadFromDTMLines : public RoadFromDTMTest {
protected:
    // A backwards flag swaps only the order of a straight's two end points. The geometry stays the
    // same, so the rows expected do not depend on the flags.
    void DrawBend(bool firstBackwards, bool lastBackwards) {
        if (firstBackwards)
            DrawLine(kLinesBC.y, kLinesBC.x, kLinesStart.y, kLinesStart.x);
        else
            DrawLine(kLinesStart.y, kLinesStart.x, kLinesBC.y, kLinesBC.x);
        DrawArc(kLinesBC.y, kLinesBC.x, kLinesCentre.y, kLinesCentre.x, kLinesEC.y, kLinesEC.x, 1);
        if (lastBackwards)
            DrawLine(kLinesFar.y, kLinesFar.x, kLinesEC.y, kLinesEC.x);
        else
            DrawLine(kLinesEC.y, kLinesEC.x, kLinesFar.y, kLinesFar.x);
    }
    void Pick(const LinesXY& at) { Click(at.y, at.x); }
    // The right button, then the end PI.
    void Finish(const LinesXY& end) {
        // The right click only ends the picking of elements. The hook goes on running until the
        // left click that follows gives the end PI.
        RightClick(end.y, end.x);
        EXPECT_EQ(Prompt(), "Indicate the end PI of the road.");
        Click(end.y, end.x);
    }
};

// All four drawing directions must give the same rows: which end of a line was drawn first must
// not decide where the alignment runs.
TEST_F(RoadFromDTMLines, ALineAnArcAndALineGiveOnePIWhereTheStraightsMeetWithTheArcsRadius) {
    const struct {
        bool firstBackwards, lastBackwards;
    } drawings[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& d : drawings) {
        SCOPED_TRACE(std::to_string(d.firstBackwards) + std::to_string(d.lastBackwards));
        NewDrawing();
        DrawBend(d.firstBackwards, d.lastBackwards);
        RehabFromLines();
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate the start PI of the road.");
        Pick(kLinesStart);
        EXPECT_EQ(Prompt(), "Select the road alignment one element at a time. (Right Click to finish)");
        Pick(LinesMid(kLinesStart, kLinesBC));
        EXPECT_EQ(Prompt(), LinesCount(0));
        Pick(kLinesOnArc);
        EXPECT_EQ(Prompt(), LinesCount(1));
        Pick(LinesMid(kLinesEC, kLinesFar));
        EXPECT_EQ(Prompt(), LinesCount(2));
        // Rehab leaves the source question among the records, so they are cleared here for Boxes()
        // to hold only what finishing shows.
        uiClearAnswers();
        Finish(kLinesFar);
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Prompt(), "");
        EXPECT_TRUE(Boxes().empty());

        // The tangent length is 200 tan 30 = 115.470, so the PI lies that far north of the BC, at
        // (1000, 1415.470). The next check holds the crossing to this second working.
        const LinesXY pi = RoadFromDTMCrossing(kLinesStart, kLinesBC, kLinesEC, kLinesFar);
        EXPECT_NEAR(pi.x, 1300 + 200 * std::tan(kLinesPi / 6), 1e-9);
        EXPECT_EQ(SavedRows(), (std::vector<std::string>{RoadFromDTMRow("Start", 0, kLinesStart, 0),
                                                         RoadFromDTMRow("PI1", 200, pi, 1),
                                                         RoadFromDTMRow("End", 0, kLinesFar, 2)}));
    }
}

// With no arc between them the joint itself becomes the PI, with radius 0. The second case has
// both lines on Y = 1000, where a crossing has no solution and the shared end must serve.
TEST_F(RoadFromDTMLines, TwoLinesInARowMeetAtAPIWithoutARadius) {
    const struct {
        const char* name;
        LinesXY joint, end;
    } cases[] = {
        {"a bend", {1000, 1300}, {1200, 1500}},
        // Not at the origin, where parallel lines would put it.
        {"a straight drawn in two pieces", {1000, 1200}, {1000, 1500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrawing();
        DrawLine(kLinesStart.y, kLinesStart.x, c.joint.y, c.joint.x);
        DrawLine(c.joint.y, c.joint.x, c.end.y, c.end.x);
        RehabFromLines();
        Pick(kLinesStart);
        Pick(LinesMid(kLinesStart, c.joint));
        EXPECT_EQ(Prompt(), LinesCount(0));
        // The corner counts as an element before the line.
        Pick(LinesMid(c.joint, c.end));
        EXPECT_EQ(Prompt(), LinesCount(2));
        Finish(c.end);
        EXPECT_EQ(SavedRows(), (std::vector<std::string>{RoadFromDTMRow("Start", 0, kLinesStart, 0),
                                                         RoadFromDTMRow("PI1", 0, c.joint, 1),
                                                         RoadFromDTMRow("End", 0, c.end, 2)}));
    }
}

// The rows are compared as text, so the hand-worked PIs need to be right to the three decimals
// that RoadFromDTMRow prints.
TEST_F(RoadFromDTMLines, ACornerThenACurveNumberTheirPIsInTurnAndTheEndAfterThem) {
    // Two lines that stop short of meeting, an arc, and a last line drawn
    // towards the start; the PIs worked out by hand where the lines through
    // the picked straights cross.
    const LinesXY start{1000, 1000}, firstEnd{1000, 1200}, secondStart{1010, 1210}, secondEnd{1080, 1320};
    const LinesXY arcEnd{1300, 1480}, far{1500, 1530};
    // The arc passes through both ends but is tangent to neither straight: its radius to secondEnd
    // runs almost due west while that line bears about 32 degrees. PI2 must therefore come from
    // the straights' crossing, and only the radius from the arc.
    const LinesXY centre{1248.8171697675045, 1319.1263915696811};
    const double radius = 168.81943016134124;
    DrawLine(start.y, start.x, firstEnd.y, firstEnd.x);
    DrawLine(secondStart.y, secondStart.x, secondEnd.y, secondEnd.x);
    DrawArc(secondEnd.y, secondEnd.x, centre.y, centre.x, arcEnd.y, arcEnd.x, 1);
    DrawLine(far.y, far.x, arcEnd.y, arcEnd.x);
    RehabFromLines();
    Pick(start);
    Pick(LinesMid(start, firstEnd));
    EXPECT_EQ(Prompt(), LinesCount(0));
    Pick(LinesMid(secondStart, secondEnd));
    // The count jumps from 0 to 2 because the first line and the corner put in after it both stand
    // before this line.
    EXPECT_EQ(Prompt(), LinesCount(2));
    Pick({1149.522, 1455.657});  // halfway round the arc
    EXPECT_EQ(Prompt(), LinesCount(3));
    Pick(LinesMid(arcEnd, far));
    EXPECT_EQ(Prompt(), LinesCount(4));
    uiClearAnswers();
    Finish(far);
    EXPECT_TRUE(Boxes().empty());
    // PI1 by hand: the second line falls 110 in X for 70 in Y, so from (1010, 1210) back to Y =
    // 1000 it drops 15.714, to X = 1194.286.
    EXPECT_EQ(SavedRows(),
              (std::vector<std::string>{
                  RoadFromDTMRow("Start", 0, start, 0), RoadFromDTMRow("PI1", 0, {1000, 1194.286}, 1),
                  RoadFromDTMRow("PI2", radius, {1159.459, 1444.865}, 2), RoadFromDTMRow("End", 0, far, 3)}));
}

TEST_F(RoadFromDTMLines, AnAlignmentMustStartAndEndOnAStraightAndWritesNothingOtherwise) {
    DrawBend(false, false);
    RehabFromLines();
    Pick(kLinesStart);
    uiClearAnswers();
    // A refused first pick leaves the hook waiting with the same prompt, so the user can go
    // straight on to a line.
    Pick(kLinesOnArc);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Horizontal alignment must start with a straight line."});
    EXPECT_EQ(Prompt(), "Select the road alignment one element at a time. (Right Click to finish)");
    Pick(LinesMid(kLinesStart, kLinesBC));
    EXPECT_EQ(Prompt(), LinesCount(0)) << "the arc was not counted";
    Pick(kLinesOnArc);
    uiClearAnswers();
    Finish(kLinesEC);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Horizontal alignment must end with a straight line."});
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    // The design began empty, so no rows means the first straight, though validly picked, was not
    // written either.
    EXPECT_TRUE(SavedRows().empty());
}

TEST_F(RoadFromDTMLines, AnEllipticalArcIsRefusedButCountedAndOtherPicksAreTold) {
    DrawLine(kLinesStart.y, kLinesStart.x, kLinesBC.y, kLinesBC.x);
    // Half an ellipse over (1400, 1200), well away from the line.
    DrawArc(1300, 1200, 1400, 1200, 1500, 1200, 1, 0.5f);
    RehabFromLines();
    Pick(kLinesStart);
    uiClearAnswers();
    // Far from everything drawn. The hook reports it and stays on the same step, as the later
    // picks show.
    Click(1650, 950);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"No CAD entity found near cursor position"});
    // A polyline is neither line nor arc.
    m_cad->gsSetPolylineheader(0, 0, 0, 0, 0.0f, 0);
    m_cad->gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0.0f, 0, 0);
    m_cad->gsSetPolyvertex(1600, 1600, 0, 0, 0, 0);
    m_cad->gsSetPolyvertex(1650, 1650, 0, 0, 0, 0);
    ASSERT_EQ(m_cad->gsAddPrim(), 0);
    uiClearAnswers();
    // On the polyline's diagonal from (1600, 1600) to (1650, 1650), so an entity is found and it
    // is its kind that is refused.
    Click(1620, 1620);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "The entity closest to the indicated position is not a line or arc. Please try again."});
    Pick(LinesMid(kLinesStart, kLinesBC));
    uiClearAnswers();
    // With a ratio of 0.5 the half ellipse rises 50 m above its centre, to X = 1250, and the click
    // falls 10 m inside it.
    Click(1400, 1240);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Must be a circuler curve for now"});
    EXPECT_EQ(Prompt(), LinesCount(1));
    // Ended by Escape, with no end PI picked, the alignment closes at the line's far end.
    Escape();
    // Ending on the line picked writes it alone.
    EXPECT_EQ(SavedRows(), (std::vector<std::string>{RoadFromDTMRow("Start", 0, kLinesStart, 0),
                                                     RoadFromDTMRow("End", 0, kLinesBC, 1)}));
}

// Nothing is drawn or picked between the two clicks, so the rows hold just the two points as
// clicked.
TEST_F(RoadFromDTMLines, AnEndPickedBeforeAnyElementGivesOneStraight) {
    RehabFromLines();
    Pick(kLinesStart);
    Finish({1300, 1400});
    EXPECT_EQ(SavedRows(), (std::vector<std::string>{RoadFromDTMRow("Start", 0, kLinesStart, 0),
                                                     RoadFromDTMRow("End", 0, {1300, 1400}, 1)}));
}

TEST_F(RoadFromDTMLines, AnExistingAlignmentIsReplacedOrFollowedAsTheUserAnswers) {
    const char* kStored = "[HorizontalAlignment]\nStart,0,0,0,1000,900,0,0\nEnd,0,0,0,1000,950,1,0\n";
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        RehabFromLines(kStored);
        Pick(kLinesStart);
        uiClearAnswers();
        // The overwrite question comes while finishing, unlike the source question, so its answer
        // is queued only now; queued earlier it would be lost to uiClearAnswers.
        uiQueueAnswer(answer);
        Finish({1300, 1400});
        ASSERT_NE(Box("Existing Horizontal alignment found. Would you like to overwrite?"), nullptr);
        std::vector<std::string> rows{RoadFromDTMRow("Start", 0, kLinesStart, 0),
                                      RoadFromDTMRow("End", 0, {1300, 1400}, 1)};
        // Kept rows stay first with their text untouched, and the new ones follow numbered from 0
        // again, not from the last stored number.
        if (answer == IDNO)
            rows.insert(rows.begin(), {"Start,0,0,0,1000,900,0,0", "End,0,0,0,1000,950,1,0"});
        EXPECT_EQ(SavedRows(), rows);
    }
}

TEST_F(RoadFromDTMLines, ResumingHighlightsThePicksAgainAndAsksForTheNextElement) {
    DrawBend(false, false);
    RehabFromLines();
    Pick(kLinesStart);
    Pick(LinesMid(kLinesStart, kLinesBC));
    Pick(kLinesOnArc);
    m_cad->SuspendFunc();
    // The prompt is blanked and the plot started after suspending, so whatever is seen next can
    // only come from ResumeFunc.
    m_cad->gsSetPrompt("");
    StartPlotting();
    m_cad->ResumeFunc();
    EXPECT_EQ(Prompt(), "Select the road alignment one element at a time. (Right Click to finish)");
    const std::vector<tPlotted> lines = PlottedOf(kRecLine), arcs = PlottedOf(kRecArc);
    // The bend has two lines, but only one was picked before the suspension, and only picks are
    // highlighted.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(lines[0].pen, 5) << "in the element's own pen";
    EXPECT_NEAR(arcs[0].x1, kLinesCentre.y, 1e-6);
    EXPECT_NEAR(arcs[0].y1, kLinesCentre.x, 1e-6);
    Escape();
    // Escape applies the same end check as the end PI. The records still hold the source question,
    // so the box is looked up by its text.
    EXPECT_NE(Box("Horizontal alignment must end with a straight line."), nullptr);
}

using RoadRehabCommand = RoadFromDTMTest;

TEST_F(RoadRehabCommand, TheSourceQuestionIsAskedOnlyForTheHorizontalAlignment) {
    const char* kQuestion = "Extract the Horizontal alignment from CAD lines\n else from control points.";
    const struct {
        const char* name;
        const char* script;
        int answer;
        const char* prompt;
    } cases[] = {
        {"from CAD lines", "check 1687", IDYES, "Indicate the start PI of the road."},
        {"from control points", "check 1687", IDNO, "Indicate the start PI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both hooks open with a prompt of their own, which tells them apart. Blanking it keeps
        // the previous case's prompt from passing for this one.
        m_cad->gsSetPrompt("");
        Rehab("", c.script, c.answer);
        // The pointer leads into the recorded boxes, so it is used up before uiClearAnswers below
        // empties them.
        const ModalRecord* asked = Box(kQuestion);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->caption, "Horizontal Extract");
        EXPECT_EQ(asked->type, static_cast<UINT>(MB_YESNO));
        EXPECT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), c.prompt);
        uiClearAnswers();
        Escape();
    }
}

TEST_F(RoadRehabCommand, NothingIsShownWithoutATerrainAndACancelStartsNothing) {
    WriteDesign(1, "");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    DoRoadRehab();
    EXPECT_FALSE(HookRunning());
    // One record, the dialog, shows that cancelling ends the command before the source question.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");

    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Drops the queued answer and any record left by the terrain call, so the empty list checked
    // next speaks for DoRoadRehab alone.
    uiClearAnswers();
    DoRoadRehab();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_FALSE(HookRunning());
    uiQueueAnswer(IDNO);
    dbfTerrainInit(1);
    uiClearAnswers();
}
