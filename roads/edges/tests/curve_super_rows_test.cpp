// The curves' superelevation rows on a real Crossfalls sheet: rows written
// after each other, an overlap asked about and declined, rows written into
// the middle of the sheet moving the rows below, the sheet's capacity (a
// full sheet losing no row); the pairs of curves classed across the
// straight between them with the reverse-curve warning; and the rows that
// join two curves the same way round.

#include <cmath>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "super_rows_fixture.h"

namespace {

// The row column and the message number this curve differently: rows hold the 3 passed in, while
// the overlap text expected below says curve 4.
constexpr int kCurveSuperRowsCurve = 3;

}  // namespace

class CurveSuperRows : public SuperRowsTest {};

// Four calls run against one sheet, so their order matters: each AddSuperRow is measured from the
// last row taken, and once the question is declined the refusal holds until BeginSuperRows is
// called again.
TEST_F(CurveSuperRows, ARowWithinAMillimetreOfThePreviousIsTakenAndOneTwoMillimetresBeforeIsAnOverlap) {
    ASSERT_NE(SuperRoad(false, 200, std::string(kSuperDesign) + "[Vazuv]\nHorStartIndex=1\n"), nullptr);
    Elements({{'s', 0}, {'s', 1000}});
    Fill(1, {{"0", "-2", "-2"}, {"100", "-2", "-2", "", "3"}});
    // The argument is the row to write after: with two rows filled, the next ones land in rows 3
    // and 4.
    m_control->BeginSuperRows(2);
    // This lies 0.0004 before the row at 100, inside the millimetre allowed, so it is written at
    // its own chainage and not moved up to 100.
    EXPECT_EQ(m_control->AddSuperRow(99.9996, 1, -1, kCurveSuperRowsCurve), 1);
    EXPECT_EQ(m_control->AddSuperRow(99.9998, 2, -2, kCurveSuperRowsCurve), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(m_control->Warnings(), 0);
    // The comparison point follows the last row written, even though the row at 100 stands further
    // on. The overlap below is therefore 99.9998 - 99.9978 = 0.002, not 0.0022.
    EXPECT_NEAR(edgeState().lastSuperChainage, 99.9998, 1e-12);

    // Going on past it writes nothing; declining stops every later row.
    uiQueueAnswer(IDYES);
    // A return of 1 means the caller may carry on, not that a row was written; row 5 is still
    // empty afterwards.
    EXPECT_EQ(m_control->AddSuperRow(99.9978, 3, -3, kCurveSuperRowsCurve), 1);
    uiQueueAnswer(IDNO);
    EXPECT_EQ(m_control->AddSuperRow(99.9978, 3, -3, kCurveSuperRowsCurve), 0);
    // 500 overlaps nothing, so the 0 comes from the earlier refusal alone. No question is put
    // either, which the count of two messages below confirms.
    EXPECT_EQ(m_control->AddSuperRow(500, 3, -3, kCurveSuperRowsCurve), 0);
    const std::string text = "Overlap: Superelevation of curve 4 overlaps previous curve super by 0.002m";
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>(2, "Curve 4 -: " + text + "\n\nContinue?"));
    EXPECT_EQ(uiModalRecords().front().type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
    // Two questions were asked, yet the count of warnings stands at 1.
    EXPECT_EQ(m_control->Warnings(), 1);
    ExpectSuperRows(
        SuperRows(5),
        {{0, -2, -2, 0}, {100, -2, -2, 3}, {99.9996, 1, -1, 3}, {99.9998, 2, -2, 3}, {0, 0, 0, 0}});
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("  Curve 4 - " + text), std::string::npos)
        << lines[lines.size() - 2];
    // The next curve's development starts writing afresh.
    m_control->BeginSuperRows(4);
    EXPECT_EQ(m_control->AddSuperRow(500, 3, -3, 4), 1);
}

// Writing goes on from the row given to BeginSuperRows, and the rows below it make way one at a
// time. Three rows after row 1 carry the row at 1000 from row 2 to row 5, which is why the second
// run begins at 5.
TEST_F(CurveSuperRows, RowsWrittenBeforeOthersMoveThemDownAndRowsAfterTheLastMoveNothing) {
    ASSERT_NE(SuperRoad(false), nullptr);
    Elements({{'s', 0}, {'s', 1000}});
    Fill(1, {{"0", "-2", "-2"}, {"1000", "-2", "-2"}});
    m_control->BeginSuperRows(1);
    for (double at : {100.0, 200.0, 300.0})
        EXPECT_EQ(m_control->AddSuperRow(at, 4, -4, 1), 1);
    m_control->BeginSuperRows(5);
    // A chainage equal to the previous row's is no overlap, so two rows may stand at 1000 with
    // different crossfalls.
    EXPECT_EQ(m_control->AddSuperRow(1000, 5, -5, 2), 1);
    ExpectSuperRows(SuperRows(7), {{0, -2, -2, 0},
                                   {100, 4, -4, 1},
                                   {200, 4, -4, 1},
                                   {300, 4, -4, 1},
                                   {1000, -2, -2, 0},
                                   {1000, 5, -5, 2},
                                   {0, 0, 0, 0}});
    // Column 4 of a written row holds the text "0", not a blank; SuperRows does not show this, so
    // the cell is read directly.
    EXPECT_EQ(m_sheet->TextRC(2, 4), "0");
}

// Room is counted in rows: one filled and three added make the capacity of 4. The fourth and fifth
// calls both return 0, but the message comes with the first refusal only, so a caller that goes on
// asking does not repeat it.
TEST_F(CurveSuperRows, AtTheCapacityEveryRowIsRefusedAndTheMessageShownOnce) {
    ASSERT_NE(SuperRoad(false, 4), nullptr);
    Elements({{'s', 0}, {'s', 1000}});
    Fill(1, {{"0", "-2", "-2"}});
    m_control->BeginSuperRows(1);
    for (double at : {100.0, 200.0, 300.0})
        EXPECT_EQ(m_control->AddSuperRow(at, 4, -4, 1), 1);
    EXPECT_EQ(m_control->AddSuperRow(400, 4, -4, 1), 0);
    EXPECT_EQ(m_control->AddSuperRow(500, 4, -4, 1), 0);
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Error: Edge capacity reached"});
    EXPECT_EQ(FilledRows(), 4);
}

// The sheet's last row holds the closing row: moving it down would push it
// out of the sheet, so the writing stops there with every row kept.
TEST_F(CurveSuperRows, AFullSheetRefusesARowThatWouldPushItsLastRowOutAndKeepsEveryRow) {
    ASSERT_NE(SuperRoad(false, 5), nullptr);
    Elements({{'s', 0}, {'s', 1000}});
    const std::vector<std::vector<std::string>> full = {{"0", "-2", "-2", "", ""},
                                                        {"100", "4", "-4", "0", "1"},
                                                        {"200", "4", "-4", "0", "1"},
                                                        {"600", "3", "-3", "0", "2"},
                                                        {"1000", "-2", "-2", "", ""}};
    Fill(1, full);
    m_control->BeginSuperRows(3);
    // Row 300 belongs between 200 and 600. Taking it would move 600 to row 5 and 1000 to a sixth
    // row the sheet does not have, so the check has to come before any row is moved.
    EXPECT_EQ(m_control->AddSuperRow(300, 5, -5, 2), 0);
    EXPECT_EQ(m_control->AddSuperRow(400, 5, -5, 2), 0);
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Error: Edge capacity reached"});
    EXPECT_EQ(Cells(1, 5, 5), full);

    // With a free row at the end the same row goes in.
    uiClearAnswers();
    m_sheet->Sheet(1, 0);
    // Dropping the row at 600 brings 1000 up to row 4 and frees row 5.
    m_sheet->DeleteRows(4, 4);
    // Beginning again also lifts the stop left by the full sheet; without it the next call would
    // return 0 despite the free row.
    m_control->BeginSuperRows(3);
    EXPECT_EQ(m_control->AddSuperRow(300, 5, -5, 2), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Cells(1, 5, 1),
              (std::vector<std::vector<std::string>>{{"0"}, {"100"}, {"200"}, {"300"}, {"1000"}}));
}

// Both writers have to test for the spreadsheet before anything else: JoinCurveSuper is handed
// null curves here and must return before it reads them.
TEST_F(CurveSuperRows, WithoutASpreadsheetNothingIsWritten) {
    ASSERT_NE(SuperRoad(false), nullptr);
    m_control->SetSpread(nullptr);
    m_control->BeginSuperRows(1);
    EXPECT_EQ(m_control->AddSuperRow(100, 4, -4, 1), 0);
    // Starting from 1 shows that the early return clears the flag and does not merely leave it
    // alone.
    int tooShort = 1;
    EXPECT_EQ(m_control->JoinCurveSuper(nullptr, nullptr, 105, 40, 1, &tooShort), 0.0);
    EXPECT_EQ(tooShort, 0);
}

namespace {

// One layout of two curves and the class expected for it. In the table 0 leaves the curves
// separate, 1 marks a reverse pair short of room, and -1 and -2 are curves the same way round,
// joined over a longer or a shorter straight.
struct CurvePairCase {
    const char* name;
    bool designSpeed;
    int trh;
    // Decides between -1 and -2 for same-way curves with transitions: at a tangent of 100, 0 gives
    // -2 and 1 gives -1.
    double gdm;     // the curve dialog's
    // Sets the limit for reverse curves with transitions. The runouts need 20 + 20 = 40: at 0 a
    // tangent of 40 is still class 1 and 80 is class 0, at 1 a tangent of 40 is enough for 0, and
    // at 2 even 5 gives 0.
    int designGdm;  // the design file's
    bool transitions;
    double secondRadius;
    // Length of the straight itself, up to the second curve or to the transition leading into it.
    // Without transitions the developments take 80 of it: reverse curves need 80 + 40 = 120 for
    // class 0, while same-way curves change class at 80 - 40 = 40, or at 80 when the TRH format is
    // off and no runouts count.
    double tangent;
    short expected;
    // Class 1 alone does not mean a warning: a reverse pair with a tangent of 80 and no
    // transitions is class 1 in silence, and one with 79 is told that 80 is needed.
    double needed;  // the warning's; 0 none
};

// A: out 60 with a runout of 20; B: in 60 with a runout of 20.
const CurvePairCase kCurvePairCases[] = {
    {"design speed off", false, 1, 1, 0, false, -300, 10, 0, 0},
    {"same way, long straight", true, 1, 1, 0, false, 300, 500, 0, 0},
    {"same way, straight just short of the longest", true, 1, 1, 0, false, 300, 499.9, -1, 0},
    {"same way, straight longer than the developments", true, 1, 1, 0, false, 300, 40, -1, 0},
    {"same way, straight shorter than the developments", true, 1, 1, 0, false, 300, 39.9, -2, 0},
    {"same way, no runouts without the TRH format", true, 0, 1, 0, false, 300, 79.9, -2, 0},
    {"same way, transitions, GDM clear", true, 1, 0, 0, true, 300, 100, -2, 0},
    {"same way, transitions, GDM set", true, 1, 1, 0, true, 300, 100, -1, 0},
    {"reverse, transitions, design GDM 0, room for both runouts twice", true, 1, 1, 0, true, -300, 80, 0, 0},
    {"reverse, transitions, design GDM 0, room for the runouts", true, 1, 1, 0, true, -300, 40, 1, 0},
    {"reverse, transitions, design GDM 0, too short", true, 1, 1, 0, true, -300, 39, 1, 40},
    {"reverse, transitions, design GDM 1, room for the runouts", true, 1, 1, 1, true, -300, 40, 0, 0},
    {"reverse, transitions, design GDM 1, too short", true, 1, 1, 1, true, -300, 39, 1, 40},
    {"reverse, transitions, design GDM 2, never told", true, 1, 1, 2, true, -300, 5, 0, 0},
    {"reverse, straight room for runouts and developments", true, 1, 1, 0, false, -300, 120, 0, 0},
    {"reverse, straight room for the developments", true, 1, 1, 0, false, -300, 80, 1, 0},
    {"reverse, straight too short", true, 1, 1, 0, false, -300, 79, 1, 80},
};

}  // namespace

TEST_F(CurveSuperRows, CurvePairsAreClassedAcrossTheStraightBetweenThem) {
    ASSERT_NE(SuperRoad(true), nullptr);
    for (const CurvePairCase& c : kCurvePairCases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        // The count and the report carry over from one case to the next, so both are cleared for
        // the checks on a single warning to hold.
        m_control->SetWarnings(0);
        edgeState().designSpeedOn = c.designSpeed ? 1 : 0;
        edgeState().gdm = c.gdm;
        roadModules().edge.trhFormat = c.trh;
        dbfSetRoadDefaultInt("DesignCriteria", "GDM", c.designGdm);
        const double straight = 400;
        std::vector<SuperTestElement> elements{{'s', 0}, {'c', 100, 200, 1, 6, 60, 60, 20, 20}};
        if (c.transitions)
            elements.push_back({'t', 350, 0, 1});
        elements.push_back({'s', straight});
        if (c.transitions)
            elements.push_back({'t', straight + c.tangent, 0, 2});
        // A transition puts the curve 50 further on, leaving the straight's own length equal to
        // the tangent under test.
        elements.push_back(
            {'c', straight + c.tangent + (c.transitions ? 50 : 0), c.secondRadius, 2, 6, 60, 60, 20, 20});
        elements.push_back({'s', straight + c.tangent + 300});
        Elements(elements);
        // The first curve is element 1 with or without transitions; the second is found from it by
        // walking the list. The 500 is the longest straight over which same-way curves are still
        // joined: 499.9 gives -1 and 500 gives 0.
        EXPECT_EQ(m_control->CheckCurvePair(&Element(1), 500), c.expected);
        std::string warning;
        for (const std::string& line : ReportLines())
            warning += line;
        if (c.needed == 0) {
            EXPECT_EQ(warning.find("Reverse Curves"), std::string::npos) << warning;
            EXPECT_EQ(m_control->Warnings(), 0);
            continue;
        }
        char expected[256];
        std::snprintf(expected, sizeof expected,
                      "  Curve 1 and 2 - Reverse Curves: Current tangent between reverse curves = %.3f"
                      "  Tangent length needed for super development = %.3f",
                      c.tangent, c.needed);
        std::string shown = warning;
        // The report may break the message over several lines, so they are run together and the
        // breaks removed before searching.
        std::erase(shown, '\n');
        EXPECT_NE(shown.find(expected), std::string::npos) << warning;
        EXPECT_EQ(m_control->Warnings(), 1);
    }
}

// A pair needs a straight and then a curve. The first curve here meets only a transition before
// the next one, the second has a straight but no curve beyond it, and a null curve is accepted and
// gives 0 as well.
TEST_F(CurveSuperRows, ACurveWithoutAStraightOrACurveAfterItPairsWithNone) {
    ASSERT_NE(SuperRoad(true), nullptr);
    Elements({{'s', 0}, {'c', 100, 200, 1, 6, 60, 60}, {'t', 200, 0, 1}, {'c', 250, 300, 2}, {'s', 400}});
    EXPECT_EQ(m_control->CheckCurvePair(&Element(1), 500), 0);
    EXPECT_EQ(m_control->CheckCurvePair(&Element(3), 500), 0);
    EXPECT_EQ(m_control->CheckCurvePair(nullptr, 500), 0);
}

namespace {

// Two curves and the rows their join must leave. The steeper rate is held over its own curve, so
// the change falls after the current curve's start when that curve is flatter and before it when
// it is sharper.
struct JoinCase {
    const char* name;
    // A previous curve shorter than 105 cannot hold its rate: from 100 to 204.9 is 104.9, so the
    // row at 150 is replaced by one at the curve's start.
    double previousRadius, previousRate, previousEnd;
    // The change takes at least 40. For a flatter current curve it ends at 320 + 40 = 360; for a
    // sharper one with a runout of 60 it starts at 320 - 60 = 260, or at 320 - 40 = 280 when the
    // normal crossfall is 0.
    double currentRadius, currentRate, currentEnd, currentRunoutOut;
    int sign;
    double normal;
    std::vector<SuperTestRow> rows;  // from row 2
    // Chainage of the last row written, from which the caller can carry on.
    double result;
    // Speaks for the current curve only: 320 to 424.9 is 104.9, under 105, so the join stops at
    // the previous rate and sets 1. A previous curve that is too short leaves 0.
    int tooShort;
};

// The previous curve from 100, the current one from 320; a row of the
// previous curve's full rate at 150 written before the join.
const JoinCase kJoinCases[] = {
    {"current flatter and long enough",
     200,
     6,
     300,
     400,
     4,
     520,
     20,
     1,
     -2,
     {{150, 6, -6, 1}, {300, 6, -6, 2}, {360, 4, -4, 2}},
     360,
     0},
    {"current flatter, left-hand",
     -200,
     6,
     300,
     -400,
     4,
     520,
     20,
     -1,
     -2,
     {{150, 6, -6, 1}, {300, -6, 6, 2}, {360, -4, 4, 2}},
     360,
     0},
    {"current flatter and too short",
     200,
     6,
     300,
     400,
     4,
     424.9,
     20,
     1,
     -2,
     {{150, 6, -6, 1}, {300, 6, -6, 2}},
     300,
     1},
    {"current sharper, previous long, the rate's runout longer than the least",
     400,
     4,
     300,
     200,
     6,
     520,
     60,
     1,
     -2,
     {{150, 6, -6, 1}, {260, 4, -4, 1}, {320, 6, -6, 2}},
     320,
     0},
    {"current sharper, previous too short",
     400,
     6,
     204.9,
     200,
     9,
     520,
     20,
     1,
     -2,
     {{100, 4, -4, 1}, {320, 9, -9, 2}},
     320,
     0},
    {"normal crossfall 0: the least runoff",
     400,
     4,
     300,
     200,
     6,
     520,
     60,
     1,
     0,
     {{150, 6, -6, 1}, {280, 4, -4, 1}, {320, 6, -6, 2}},
     320,
     0},
    {"normal crossfall 0, current flatter",
     200,
     6,
     300,
     400,
     4,
     520,
     20,
     1,
     0,
     {{150, 6, -6, 1}, {300, 6, -6, 2}, {360, 4, -4, 2}},
     360,
     0},
};

}  // namespace

TEST_F(CurveSuperRows, TwoCurvesTheSameWayRoundAreJoinedByTheirRates) {
    ASSERT_NE(SuperRoad(true), nullptr);
    for (const JoinCase& c : kJoinCases) {
        SCOPED_TRACE(c.name);
        m_sheet->Sheet(1, 0);
        m_sheet->DeleteRows(1, 20);
        Fill(1, {{"0", "-2", "-2"}});
        roadModules().edge.straightLeft = roadModules().edge.straightRight = c.normal;
        Elements({{'s', 0},
                  {'c', 100, c.previousRadius, 1, c.previousRate},
                  {'s', c.previousEnd},
                  {'c', 320, c.currentRadius, 2, c.currentRate, 0, 0, 0, c.currentRunoutOut},
                  {'s', c.currentEnd}});
        m_control->BeginSuperRows(1);
        // The join works on rows already written and may take this one back, so it has to be in
        // place first.
        ASSERT_EQ(m_control->AddSuperRow(150, 6, -6, 1), 1);
        // Neither outcome is -1, so a flag left unset would fail in every case.
        int tooShort = -1;
        const double last = m_control->JoinCurveSuper(&Element(1), &Element(3), 105, 40, c.sign, &tooShort);
        EXPECT_DOUBLE_EQ(last, c.result);
        EXPECT_EQ(tooShort, c.tooShort);
        std::vector<SuperTestRow> expected{{0, -2, -2, 0}};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        // An empty row after the expected ones shows that the join wrote nothing further.
        expected.push_back({0, 0, 0, 0});
        ExpectSuperRows(SuperRows(static_cast<int>(expected.size())), expected);
        // A normal crossfall of 0 must not be divided by; a length that is not a number would show
        // up here in a cell.
        for (int r = 1; r <= FilledRows(); ++r)
            for (int column = 1; column <= 5; ++column)
                EXPECT_TRUE(std::isfinite(m_sheet->NumberRC(r, column))) << r << "," << column;
    }
}
