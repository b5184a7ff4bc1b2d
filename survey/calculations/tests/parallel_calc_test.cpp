// Parallel points through the real dialog on the project's point database:
// the new point against the figures worked by hand and against the offset
// lines solved apart (offset_lines.h), stored and listed from the corner; and
// what is doubtful.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "offset_lines.h"
#include "survey/calculations/arc_parallel_commands.h"
#include "survey/calculations/parallel_calc_dlg.h"

namespace parallel_calc_test {

std::string Offsets(double o1, double o2) {
    return "type 1101 " + std::to_string(o1) + "; type 1003 " + std::to_string(o2);
}

class ParallelCalc : public CalcTest {
protected:
    void Run(const std::string& script) {
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, script);
        surveyParallelLineIntersect();
    }
    static std::string Names(const char* first, const char* middle, const char* last, const char* target) {
        return std::string("type 1000 ") + first + "; type 1001 " + middle + "; type 1208 " + last +
               "; type 1004 " + target;
    }
};

TEST_F(ParallelCalc, TheWorkedCornerInsideAndOutsideIsStoredAndListedFromTheCorner) {
    AddPoint("P1", 0, 0);
    AddPoint("P2", 0, 100);
    AddPoint("P3", 100, 100);
    Run(Names("P1", "P2", "P3", "IN") + "; " + Offsets(10, 10) + "; press 1; " +
        Names("P1", "P2", "P3", "OUT") + "; " + Offsets(-10, -10) + "; press 1");
    EXPECT_TRUE(Messages().empty());
    const auto stored = StoredPoints();
    ASSERT_EQ(stored.count("IN"), 1u);
    EXPECT_NEAR(stored.at("IN").x, 90, 1e-9);
    EXPECT_NEAR(stored.at("IN").y, 10, 1e-9);
    EXPECT_EQ(stored.at("IN").z, 0.0);
    ASSERT_EQ(stored.count("OUT"), 1u);
    EXPECT_NEAR(stored.at("OUT").x, 110, 1e-9);
    EXPECT_NEAR(stored.at("OUT").y, -10, 1e-9);
    const std::string rule = "                                   ================ ============ ============";
    const std::vector<std::string> expected = {
        "  Parallel Line Intersections",
        "  " + std::string(27, '='),
        "",
        "  Parallel Line",
        "",
        "  Offset 10.000 from P1 to P2  and  10.000 from P2 to P3",
        "                                   P2                      0.000      100.000",
        "  P2               to IN                 135 00 00     14.142",
        "                                   IN                     10.000       90.000",
        rule,
        "",
        "  Parallel Line",
        "",
        "  Offset -10.000 from P1 to P2  and  -10.000 from P2 to P3",
        "                                   P2                      0.000      100.000",
        "  P2               to OUT                315 00 00     14.142",
        "                                   OUT                   -10.000      110.000",
        rule,
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_EQ(surveyCalcState().targetPoint, "OUT");
    EXPECT_EQ(surveyCalcState().distance1, -10.0);
    EXPECT_EQ(surveyCalcState().thirdStation, "P3");
}

struct ParallelCase {
    const char* what;
    CalcPlanPoint first, middle, last;
    double o1, o2;
};

TEST_F(ParallelCalc, UnevenOffsetsTurningEitherWayMeetWhereTheOffsetEquationsSay) {
    const ParallelCase cases[] = {
        // Worked by hand: 10 to +y of line 1 (y = 10), 25 to -x of line 2 (x = 75).
        {"left turn", {0, 0}, {100, 0}, {100, 100}, 10, 25},
        // Line 2 heads -y, so its +90 side is +x: y = 10 meets x = 105.
        {"right turn", {0, 0}, {100, 0}, {100, -100}, 10, 5},
        {"left, uneven, off the origin", {2010, 1020}, {2130.5, 1047.25}, {2160, 1190}, 12.5, -4},
        {"right, uneven, off the origin", {2010, 1020}, {2130.5, 1047.25}, {2180, 910}, -7.25, 30},
    };
    int number = 0;
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tag = std::to_string(++number);
        const std::string first = "F" + tag, middle = "M" + tag, last = "L" + tag, target = "T" + tag;
        AddPoint(first.c_str(), c.first.y, c.first.x);
        AddPoint(middle.c_str(), c.middle.y, c.middle.x);
        AddPoint(last.c_str(), c.last.y, c.last.x);
        uiClearAnswers();
        m_report.Clear();
        Run(Names(first.c_str(), middle.c_str(), last.c_str(), target.c_str()) + "; " + Offsets(c.o1, c.o2) +
            "; press 1");
        EXPECT_TRUE(Messages().empty());
        const CalcPlanPoint expected = SolveOffsetLines(c.first, c.middle, c.last, c.o1, c.o2);
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.count(target), 1u);
        EXPECT_NEAR(stored.at(target).x, expected.x, 1e-6);
        EXPECT_NEAR(stored.at(target).y, expected.y, 1e-6);
        double degrees =
            std::atan2(expected.y - c.middle.y, expected.x - c.middle.x) * 180 / std::numbers::pi;
        degrees += degrees < 0 ? 360 : 0;
        char join[120];
        std::snprintf(join, sizeof join, "  %-16s to %-16s   %s %10.3lf", middle.c_str(), target.c_str(),
                      CalcListed(degrees).c_str(),
                      std::hypot(expected.x - c.middle.x, expected.y - c.middle.y));
        const std::vector<std::string> lines = ReportLines();
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[7], join);
    }
    EXPECT_NEAR(StoredPoints().at("T1").x, 75, 1e-9);
    EXPECT_NEAR(StoredPoints().at("T1").y, 10, 1e-9);
    EXPECT_NEAR(StoredPoints().at("T2").x, 105, 1e-9);
    EXPECT_NEAR(StoredPoints().at("T2").y, 10, 1e-9);
}

TEST_F(ParallelCalc, DoubtfulDataStoresAndListsNothing) {
    AddPoint("P1", 0, 0);
    AddPoint("P2", 0, 100);
    AddPoint("P3", 100, 100);
    AddPoint("ON", 0, 200);
    // Apart in name, one in place with the corner.
    AddPoint("TWIN", 0, 100);
    struct Doubt {
        const char* what;
        std::string script;
    };
    const Doubt doubts[] = {
        {"on the corner", Names("P1", "P2", "P3", "N1") + "; " + Offsets(0, 0)},
        {"corner as the first point", Names("P2", "P2", "P3", "N1") + "; " + Offsets(10, 10)},
        {"corner as the last point", Names("P1", "P2", "P2", "N1") + "; " + Offsets(10, 10)},
        {"straight on", Names("P1", "P2", "ON", "N1") + "; " + Offsets(10, 5)},
        {"a twin of the corner", Names("TWIN", "P2", "P3", "N1") + "; " + Offsets(10, 10)},
    };
    for (const Doubt& d : doubts) {
        SCOPED_TRACE(d.what);
        uiClearAnswers();
        m_report.Clear();
        Run(d.script + "; press 1");
        ASSERT_EQ(Messages(), std::vector<std::string>{"This data is doubtful"});
        for (const ModalRecord& record : MessageBoxes()) {
            EXPECT_EQ(record.type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
        }
        EXPECT_EQ(ReportLines().size(), 3u);
        EXPECT_EQ(StoredPoints().count("N1"), 0u);
    }
}

TEST_F(ParallelCalc, APointTheDatabaseRefusesIsNeitherStoredNorListed) {
    OpenProjectedDatabase();
    // A corner 500 m short of the far pole; the offset lines meet 300 m past it.
    AddPoint("A", 0, 20002500);
    AddPoint("B", 0, 20003500);
    AddPoint("C", 1000, 20003500);
    Run(Names("A", "B", "C", "N1") + "; " + Offsets(10, -800) + "; press 1");
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("N1"), 0u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(ParallelCalc, EachProcessProposesTheSameNameAgainAndSelectsTheFirstPoint) {
    AddPoint("P1", 0, 0);
    AddPoint("P2", 0, 100);
    AddPoint("P3", 100, 100);
    CParallelCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(CParallelCalcDlg::kFirst, "P1");
    dialog.SetDlgItemText(CParallelCalcDlg::kMiddle, "P2");
    dialog.SetDlgItemText(CParallelCalcDlg::kLast, "P3");
    // Stored the first time, doubtful the second.
    for (const char* offset : {"10", "0"}) {
        SCOPED_TRACE(offset);
        dialog.SetDlgItemText(CParallelCalcDlg::kFirstOffset, offset);
        dialog.SetDlgItemText(CParallelCalcDlg::kSecondOffset, offset);
        PressProcess(dialog);
        EXPECT_EQ(CalcDlgText(dialog, CParallelCalcDlg::kTarget), "C1");
        ExpectSelectedField(dialog, CParallelCalcDlg::kFirst, 2);
    }
    dialog.DestroyWindow();
    EXPECT_EQ(Messages(), std::vector<std::string>{"This data is doubtful"});
    EXPECT_EQ(StoredPoints().count("C1"), 1u);
}

TEST_F(ParallelCalc, EachPointNotFoundStopsWithItsOwnMessage) {
    AddPoint("P1", 0, 0);
    AddPoint("P2", 0, 100);
    QueueCommandStart();
    uiQueueAnswer(IDCANCEL, Names("Q", "P2", "P1", "N1") + "; press 1; " + Names("P1", "Q", "P2", "N1") +
                                "; press 1; " + Names("P1", "P2", "Q", "N1") + "; press 1");
    for (int asked = 0; asked < 3; ++asked)
        uiQueueAnswer(IDCANCEL);  // Q not entered in the point dialog
    surveyParallelLineIntersect();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"First point not found", "Intersection point not found",
                                                    "Third point not found"}));
    for (const ModalRecord& record : MessageBoxes()) {
        EXPECT_EQ(record.owner, Frame().m_hWnd);
    }
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(ParallelCalc, TheDialogOpensOnTheStateWithItsTipsAndHelp) {
    surveyCalcState().firstStation = "A";
    surveyCalcState().secondStation = "B";
    surveyCalcState().thirdStation = "C";
    surveyCalcState().distance1 = -12.5;
    surveyCalcState().distance2 = 7.25;
    CParallelCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    dialog.GetWindowText(text);
    EXPECT_EQ(text, "Parallel Point");
    const std::pair<int, const char*> shown[] = {{1000, "A"},       {1001, "B"},        {1208, "C"},
                                                 {1004, "C1"},      {1101, "-12.500"},  {1003, "7.250"},
                                                 {IDOK, "Process"}, {IDCANCEL, "Close"}};
    ExpectCalcTexts(dialog, shown);
    const std::pair<int, const char*> tips[] = {
        {1000, "Name of a point that falls on line 1"},
        {1001, "Name of the point at the intersection of line 1 and line 2"},
        {1208, "Name of a point on line 2"},
        {1101, "Horizontal distance from this line to the first offset line"},
        {1003, "Horizontal distance from this line to the second offset line"},
        {1004, "Name of the point to be created"},
        {1005, "Surface on which the new point should be created"},
        {IDCANCEL, ""},
    };
    ExpectCalcTips(dialog, tips);
    dialog.DestroyWindow();

    ExpectCommandHelp(surveyParallelLineIntersect, 1101, "Parallel_Point_Dialog.htm");
}

}  // namespace parallel_calc_test
