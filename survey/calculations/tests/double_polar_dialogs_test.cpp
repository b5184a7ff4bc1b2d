// The double polar through its real dialogs on the project's point database:
// what Process lists, stores and draws, each station's orientation dialog,
// and what stops a Process before anything is listed or stored.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "calc_fixture.h"
#include "database/points/surfaces.h"
#include "drawn_lines.h"
#include "platform/proj/projection.h"
#include "platform/ui/dialog.h"
#include "survey/calculations/double_polar_calc_dlg.h"
#include "survey/calculations/double_polar_commands.h"
#include "survey/calculations/dpolar_orient_dlg.h"

namespace double_polar_dialog_tests {

using D = CDoublePolarCalcDlg;
using O = CDPolarOrientDlg;

// The double polar dialog's fields typed, then Process.
std::string Process(const char* first, const char* direction1, const char* vertical1, const char* slope1,
                    const char* second, const char* direction2, const char* vertical2, const char* slope2,
                    const char* factor = "0") {
    // Control numbers stand as text because the script is read at run time; angles are typed as
    // D.MMSS and 1 is IDOK, the Process button. It must come last, as it reads the fields.
    // Pressing it opens the orientation dialogs, which use up the next queued answers, so a
    // closing IDCANCEL for this dialog is queued after theirs.
    return std::string("type 1000 ") + first + "; type 1099 " + direction1 + "; type 1100 " + vertical1 +
           "; type 1101 " + slope1 + "; type 1001 " + second + "; type 1102 " + direction2 + "; type 1103 " +
           vertical2 + "; type 1003 " + slope2 + "; type 1104 " + factor + "; press 1";
}

// An orientation dialog's answer: the correction worked from a reading to station.
std::string Oriented(const char* station, const char* reading) {
    // The steps keep this order: 1106 enables the fields, the station and reading are typed, 1109
    // works out the correction and 1 accepts it. Typing after 1109 would drop the result, and OK
    // would then be refused.
    return std::string("press 1106; type 1107 ") + station + "; type 1108 " + reading +
           "; press 1109; press 1";
}

class DoublePolarDialogTest : public CalcTest {
protected:
    // The report from the first line that starts with start on.
    std::vector<std::string> LinesFrom(const std::string& start) const {
        // The whole line must match, so the title "  Double Polar Calculations" is passed over
        // when the block headed "  Double Polar" is sought. No match gives an empty list, which
        // the tests read as nothing listed.
        const std::vector<std::string> lines = ReportLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == start)
                return {lines.begin() + static_cast<long>(i), lines.end()};
        return {};
    }
    std::vector<ModalRecord> Dialogs() const {
        std::vector<ModalRecord> shown;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Dialog")
                shown.push_back(record);
        return shown;
    }
};

TEST_F(DoublePolarDialogTest, TwoLevelSightsAHundredApartMeetInTheMiddleListedAsWorkedByHand) {
    AddPoint("S1", 0, 0);
    AddPoint("S2", 100, 0);
    QueueCommandStart();
    // Surface 2 is picked by the name the database gives it, before Process reads the field. Two
    // level sights at 45° and 315° from stations 100 m apart in y then cross near y = 50, x = 50.
    uiQueueAnswer(0, "select 1005 " + std::string(dbfSurfaceName(2)) + "; " +
                         Process("S1", "45", "90", "70.711", "S2", "315", "90", "70.711"));
    // The two orientation dialogs are accepted as they open, with no orientation, so each
    // correction is 0 and the reduced directions equal the readings; the last answer closes the
    // double polar dialog.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    surveyDoublePolar();

    // The sights miss each other by 2 × 50.000228 - 100, about 0.000455 m, in y. That rounds to
    // 0.000 in the listing, but the proportional error is worked from the unrounded gap: 141.422 /
    // 0.00045521 is about 310675.
    const std::vector<std::string> expected = {
        "  Double Polar Calculations",
        "  =========================",
        "",
        "  Double Polar",
        "",
        "  Combined correction factor :-  0.000 (m/km)",
        "                                S1                      0.000        0.000",
        "           Field                     Reduced",
        "    45 00 00   90 00 00   70.711    45 00 00   70.711",
        "                   Prov         C1                     50.000       50.000",
        "",
        "                                S2                    100.000        0.000",
        "           Field                     Reduced",
        "   315 00 00   90 00 00   70.711   315 00 00   70.711",
        "                   Prov         C1                     50.000       50.000",
        "",
        "  Proportional error 1:     310675 Misclosure :-     0.000   0.000",
        "",
        "      Final adjusted value :-   C1                     50.000       50.000",
        "                                ================  =========== ============",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    const std::map<std::string, SURVCOORD> points = StoredPoints();
    ASSERT_EQ(points.count("C1"), 1u);
    const SURVCOORD& c1 = points.at("C1");
    // 70.711·sin 45° = 50.000228 from each side; the mean of 50.000228 and 49.999772.
    EXPECT_NEAR(c1.y, 50.0, 1e-6);
    EXPECT_NEAR(c1.x, 50.000228, 1e-6);
    EXPECT_EQ(c1.z, 0.0);
    EXPECT_EQ(c1.surface & 0xff, 2);
    // Both orientation dialogs were shown, titled by their stations, and the
    // target name stays for the next.
    std::vector<std::string> captions;
    for (const ModalRecord& dialog : Dialogs())
        captions.push_back(dialog.caption);
    // The orientation dialogs run inside Process, so they are finished and recorded ahead of the
    // double polar dialog, which closes last.
    EXPECT_EQ(captions, (std::vector<std::string>{"Print Manager", "Polar Orientation", "Polar Orientation",
                                                  "Double Polar"}));
    EXPECT_EQ(surveyCalcState().targetPoint, "C1");
    EXPECT_EQ(surveyCalcState().firstStation, "S1");
    EXPECT_EQ(surveyCalcState().distance2, 70.711);
}

// A = (0, 0) sees T along 40° at 100 m plan, B = (107.580, 51.604) along
// 300° at 50 m; both 10° above level at 10 m/km. A's circle reads its
// reference (due +x) at 330°, so its correction is 30°; B's reads its
// reference (due +y, 90°) at 100°, a correction of 350° that turns B's
// reading of 310° past a full turn, listed as 300°.
TEST_F(DoublePolarDialogTest, OrientedSlopeSightsOfUnequalLengthsFromBothSides) {
    AddPoint("A", 0, 0);
    AddPoint("B", 107.580, 51.604);
    AddPoint("RA", 0, 500);
    AddPoint("RB", 407.580, 51.604);
    QueueCommandStart();
    uiQueueAnswer(0, Process("A", "10", "80", "100.535", "B", "310", "80", "50.267", "10"));
    uiQueueAnswer(0, Oriented("RA", "330"));
    uiQueueAnswer(0, Oriented("RB", "100"));
    uiQueueAnswer(IDCANCEL);
    surveyDoublePolar();

    // A vertical reading of 80° counts from straight up, so the sight rises 10° and its plan
    // length is slope × cos 10°, then × (1 + 10/1000) for the factor in m/km: 100.535 becomes
    // 99.998 and 50.267 becomes 49.998.
    const double reduce = std::cos(CalcRadians(10)) * 1.01;
    const double h1 = 100.535 * reduce, h2 = 50.267 * reduce;
    const double p1y = h1 * std::sin(CalcRadians(40)), p1x = h1 * std::cos(CalcRadians(40));
    const double p2y = 107.580 + h2 * std::sin(CalcRadians(300)),
                 p2x = 51.604 + h2 * std::cos(CalcRadians(300));
    // Nearer B's point, by the ratio of the lines.
    const double y = p2y + (p1y - p2y) * h2 / (h1 + h2), x = p2x + (p1x - p2x) * h2 / (h1 + h2);
    const std::map<std::string, SURVCOORD> points = StoredPoints();
    ASSERT_EQ(points.count("C1"), 1u);
    EXPECT_NEAR(points.at("C1").y, y, 1e-6);
    EXPECT_NEAR(points.at("C1").x, x, 1e-6);
    // The weighted mean is held against the target the figures were set out from, 100·sin 40° and
    // 100·cos 40°, so a mistake shared by the formula above and the program would still show. The
    // shorter line weighs more: B's point counts about two thirds, A's one third.
    EXPECT_NEAR(y, 64.279, 0.001);
    EXPECT_NEAR(x, 76.604, 0.001);

    char line[128];
    std::snprintf(line, sizeof line, "    10 00 00   80 00 00  100.535    40 00 00 %8.3f", h1);
    const std::vector<std::string> listed = LinesFrom("  Double Polar");
    ASSERT_GE(listed.size(), 17u);
    EXPECT_EQ(listed[2], "  Combined correction factor :-  10.000 (m/km)");
    EXPECT_EQ(listed[5], line);
    std::snprintf(line, sizeof line, "   310 00 00   80 00 00   50.267   300 00 00 %8.3f", h2);
    EXPECT_EQ(listed[10], line);
    // The misclosure is the first station's point less the second's, y then x, and the error ratio
    // is the sum of both plan lengths over the straight gap between the points.
    std::snprintf(line, sizeof line, "  Proportional error 1:  %9.0f Misclosure :-   %7.3f %7.3f",
                  (h1 + h2) / std::hypot(p1y - p2y, p1x - p2x), p1y - p2y, p1x - p2x);
    EXPECT_EQ(listed[13], line);
    EXPECT_EQ(surveyCalcState().orientationStation, "RB");
    EXPECT_EQ(surveyCalcState().correctionFactor, 10.0);
}

// A = (1234.567, −876.543) and B = (−321.987, 2345.678) either side of
// T = (2100.123, 654.321), 1758.616 and 2954.201 m off in plan: A reads
// its reference (137°35'54.56" away) at 300°12'34", a correction of
// 197°23'21"; B reads its reference (20° less 0.05") at 80°, a correction
// of 300° that turns its reading of 184°55'36" past a turn. A sights 4°30'
// up, B 6°12'34" down, both shortened by 3.25 m/km. The lines and the point
// were worked apart from the program, the mean weighted by the other line.
TEST_F(DoublePolarDialogTest, OrientedSightsFromEitherSideListAsWorkedApartInEitherOrder) {
    AddPoint("A", 1234.567, -876.543);
    AddPoint("B", -321.987, 2345.678);
    AddPoint("RA", 5000, -5000);
    AddPoint("RB", 20.033, 3285.371);
    // Field values are listed as typed, sign included; the correction shows in the reduced
    // direction: -167 54 19 + 197 23 21 = 29 29 02 here, and 184 55 36 + 300 00 00 less a turn =
    // 124 55 36 for B. A station's block is the same whether it comes first or second.
    const std::vector<std::string> stationA = {
        "                                A                    1234.567     -876.543",
        "           Field                     Reduced",
        "   -167 54 19   85 30 15 1769.796    29 29 02 1758.616",
        "                   Prov         C1                   2100.121      654.322",
    };
    const std::vector<std::string> stationB = {
        "                                B                    -321.987     2345.678",
        "           Field                     Reduced",
        "   184 55 36   96 12 34 2981.325   124 55 36 2954.202",
        "                   Prov         C1                   2100.120      654.316",
    };
    struct Order {
        const char* label;
        bool aFirst;
        const char* misclosure;
    };
    for (const Order& order :
         {Order{"A first", true, "     0.001   0.006"}, Order{"B first", false, "    -0.001  -0.006"}}) {
        SCOPED_TRACE(order.label);
        uiClearAnswers();
        m_report.Clear();
        // The previous pass stored C1, so it is removed by its reference before the name is used
        // again; in the first pass it is not found and nothing is removed.
        char kept[] = "C1";
        unsigned ref = 0;
        SURVCOORD rec{};
        if (dbfFindName(kept, ref, rec) != 0)
            dbfRemCoord(ref);
        const std::string a =
            Process("A", "-167.5419", "85.3015", "1769.796", "B", "184.5536", "96.1234", "2981.325", "-3.25");
        const std::string b =
            Process("B", "184.5536", "96.1234", "2981.325", "A", "-167.5419", "85.3015", "1769.796", "-3.25");
        QueueCommandStart();
        uiQueueAnswer(0, order.aFirst ? a : b);
        // The first station's orientation dialog opens first, so its answers must be queued in the
        // same order as the stations.
        uiQueueAnswer(0, order.aFirst ? Oriented("RA", "300.1234") : Oriented("RB", "80"));
        uiQueueAnswer(0, order.aFirst ? Oriented("RB", "80") : Oriented("RA", "300.1234"));
        uiQueueAnswer(IDCANCEL);
        surveyDoublePolar();

        std::vector<std::string> expected = {"  Double Polar", "",
                                             "  Combined correction factor :-  -3.250 (m/km)"};
        const std::vector<std::string>& first = order.aFirst ? stationA : stationB;
        const std::vector<std::string>& second = order.aFirst ? stationB : stationA;
        expected.insert(expected.end(), first.begin(), first.end());
        expected.push_back("");
        expected.insert(expected.end(), second.begin(), second.end());
        expected.insert(
            expected.end(),
            {"", std::string("  Proportional error 1:     802537 Misclosure :-") + order.misclosure, "",
             "      Final adjusted value :-   C1                   2100.120      654.320",
             "                                ================  =========== ============", ""});
        EXPECT_EQ(LinesFrom("  Double Polar"), expected);
        const std::map<std::string, SURVCOORD> points = StoredPoints();
        ASSERT_EQ(points.count("C1"), 1u);
        // The weights follow the stations, not their order: A's point counts 2954.202 / 4712.818 =
        // 0.627 and B's 0.373, which puts x between 654.322 and 654.316 at 654.320.
        EXPECT_NEAR(points.at("C1").y, 2100.120409673543, 1e-6);
        EXPECT_NEAR(points.at("C1").x, 654.3199513722046, 1e-6);
    }
}

// With no gap between the two points a tiny divisor stands in for zero and keeps the ratio finite.
// The result is wider than its nine places, so it pushes the rest of its line to the right and no
// digit is cut.
TEST_F(DoublePolarDialogTest, NorthEastListsPointsXFirstButTheMisclosureYThenX) {
    NorthEast(true);
    AddPoint("A", 0, 0);
    AddPoint("B", 0, 50);
    QueueCommandStart();
    // Both along +x to x = 100, y = 0: an exact closure.
    uiQueueAnswer(0, Process("A", "0", "90", "100", "B", "0", "90", "50"));
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    surveyDoublePolar();
    const std::vector<std::string> listed = LinesFrom("  Double Polar");
    ASSERT_GE(listed.size(), 17u);
    EXPECT_EQ(listed[8], "                                B                      50.000        0.000");
    EXPECT_EQ(listed[11], "                   Prov         C1                    100.000        0.000");
    // (100 + 50) / 1e-21, every digit of it.
    EXPECT_EQ(listed[13],
              "  Proportional error 1:     150000000000000020971520 Misclosure :-     0.000   0.000");
    EXPECT_EQ(listed[15], "      Final adjusted value :-   C1                    100.000        0.000");
}

// The answers follow the order in which the windows open after Process; a message box, where
// message is not empty, is answered separately.
struct StopCase {
    const char* label;
    std::vector<std::pair<int, std::string>> answers;  // after the Process
    const char* message;                               // "" when none
};

TEST_F(DoublePolarDialogTest, AMissingStationOrACancelledOrientationListsAndStoresNothing) {
    const StopCase cases[] = {
        {"first station missing", {{IDCANCEL, ""}}, "First base point not found"},
        {"second station missing", {{IDCANCEL, ""}}, "Second base point not found"},
        {"first orientation cancelled", {{IDCANCEL, ""}}, ""},
        {"second orientation cancelled", {{IDOK, ""}, {IDCANCEL, ""}}, ""},
    };
    AddPoint("A", 0, 0);
    AddPoint("B", 0, 50);
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.label);
        uiClearAnswers();
        m_report.Clear();
        // The label also picks the station names of the case, so changing a label's text changes
        // what is tested.
        const std::string label = c.label;
        const char* first = label == "first station missing" ? "NOA" : "A";
        const char* second = label == "second station missing" ? "NOB" : "B";
        QueueCommandStart();
        // Both stations are looked up before any orientation dialog opens: with the second
        // missing, the one queued cancel goes to the point dialog and the message follows. Had the
        // first orientation come earlier, it would have taken that cancel.
        uiQueueAnswer(0, Process(first, "0", "90", "100", second, "0", "90", "50"));
        // A name not in the database opens the point dialog, which is cancelled.
        for (const auto& [result, text] : c.answers)
            uiQueueAnswer(result, text);
        if (*c.message != '\0')
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        surveyDoublePolar();
        EXPECT_TRUE(LinesFrom("  Double Polar").empty());
        EXPECT_EQ(StoredPoints().count("C1"), 0u);
        const std::vector<std::string> messages = Messages();
        if (*c.message != '\0') {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

// Two stations 50 km short of the far pole sight a point 100 km on along
// +x: past the pole, which the database's projection does not hold.
TEST_F(DoublePolarDialogTest, APointTheDatabaseRefusesIsNeitherDrawnNorListed) {
    OpenProjectedDatabase();
    AddPoint("N1", 0, 19950000);
    // N2 lies 100 m off in y and sights 3'26" short of a full turn, which brings its line back by
    // 100000·sin 3'26" = 99.9 m, so the 100 km sights nearly meet. At 10 km it comes back 10 m and
    // the points stay some 90 m apart; that misclosure is still stored and listed.
    AddPoint("N2", 100, 19950000);
    const auto process = [&](const char* slope, bool refused) {
        QueueCommandStart();
        uiQueueAnswer(0, Process("N1", "0", "90", slope, "N2", "359.5634", "90", slope));
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        if (refused)
            uiQueueAnswer(IDOK);  // the database's message
        uiQueueAnswer(IDCANCEL);
        return DeviceCallsWhile(Cad(), [] { surveyDoublePolar(); });
    };
    const std::vector<std::string> refusedCalls = process("100000", true);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    // The command's title is listed before the dialog opens, so it stays; the block and the
    // drawing depend on the point having been stored, so a refusal leaves neither.
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{"  Double Polar Calculations", "  =========================", ""}));
    EXPECT_TRUE(refusedCalls.empty());
    // The same sights 10 km long stay this side of the pole: stored, drawn, listed.
    uiClearAnswers();
    m_report.Clear();
    const std::vector<std::string> storedCalls = process("10000", false);
    projInitGlobalConstants();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredPoints().count("C1"), 1u);
    EXPECT_FALSE(LinesFrom("  Double Polar").empty());
    EXPECT_FALSE(storedCalls.empty());
}

TEST_F(DoublePolarDialogTest, ARefusedSurfaceStopsBeforeTheStationsAreLookedUp) {
    AddPoint("A", 0, 0);
    AddPoint("B", 0, 50);
    dbfSetSurfaceStatus(5, 0, 0);
    uiQueueAnswer(0, std::string("select 1005 ") + dbfSurfaceName(5) + "; " +
                         Process("A", "0", "90", "100", "B", "0", "90", "50"));
    // The inactive surface is not activated.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveyDoublePolarCalcDialog(), 0);
    EXPECT_TRUE(ReportLines().empty());
    // One dialog shown means that neither the point dialog nor an orientation dialog was reached.
    // The state still has P1 although A was typed: the fields are taken over after the surface has
    // been accepted.
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(surveyCalcState().firstStation, "P1");
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
}

TEST_F(DoublePolarDialogTest, TheDialogOpensOnTheStateWithLevelSightsAndNoFactor) {
    // The verticals of 80° and 100° and the factor 4 must not appear in the dialog, which opens
    // with 90.0000 twice and 0.00000. The directions do come from the state, turned from radians
    // into D.MMSS: 12.5° is shown as 12.3000.
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = "F1";
    state.secondStation = "F2";
    state.targetPoint = "T9";
    state.angle1 = CalcRadians(12.5);
    state.angle2 = CalcRadians(-30);
    state.distance1 = 12.25;
    state.distance2 = -7.5;
    state.verticalAngle1 = CalcRadians(80);
    state.verticalAngle2 = CalcRadians(100);
    state.correctionFactor = 4;
    CDoublePolarCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    const std::map<int, std::string> shown = {
        {D::kFirst, "F1"},
        {D::kSecond, "F2"},
        {D::kTarget, "T9"},
        {D::kFirstDirection, "12.3000"},
        {D::kSecondDirection, "-30.0000"},
        {D::kFirstDistance, "12.250"},
        {D::kSecondDistance, "-7.500"},
        {D::kFirstVertical, "90.0000"},
        {D::kSecondVertical, "90.0000"},
        {D::kFactor, "0.00000"},
        {IDOK, "Process"},
        {IDCANCEL, "Close"},
    };
    for (const auto& [id, text] : shown) {
        std::string value;
        dialog.GetDlgItemText(id, value);
        EXPECT_EQ(value, text) << id;
    }
    EXPECT_EQ(AskedToolTip(dialog, D::kFactor), "Distance correction in meters per kilometer");
    EXPECT_EQ(AskedToolTip(dialog, D::kSurface), "Surface on which the new point should be created");
    EXPECT_EQ(AskedToolTip(dialog, D::kSecondVertical),
              "Vertical angle from the second station to the target point");
    dialog.DestroyWindow();
}

// A created dialog worked as the user does: a button pressed (a radio
// button checked first), a field's text typed.
void Press(CDialog& dialog, int id) {
    // WM_COMMAND reports a click but does not move the radio mark as a real click does, so the
    // mark is set first; a handler that reads the buttons would otherwise see the old choice.
    if (id == O::kNone || id == O::kCalculate)
        dialog.CheckRadioButton(O::kNone, O::kCalculate, id);
    dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
}
// Setting the text counts as an edit to the dialog: typing a reading after a calculation empties
// the results, as it would for a user.
void Type(CDialog& dialog, int id, const char* text) {
    dialog.SetDlgItemText(id, text);
}
std::string Shown(const CDialog& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// The orientation dialog by its runner, over the station A at (0, 0).
class DPolarOrientTest : public DoublePolarDialogTest {
protected:
    void SetUp() override {
        DoublePolarDialogTest::SetUp();
        AddPoint("A", 0, 0);
    }
    // If the script's OK is accepted the dialog has ended and IDCANCEL is not needed; if it is
    // refused, the cancel closes the dialog. So 0 comes from a refused OK as well as from a
    // cancel.
    int Run(const std::string& script, double& correction) {
        uiQueueAnswer(IDCANCEL, script);
        return surveyDPolarOrientDialog("A", 0, 0, correction);
    }
};

struct OrientCase {
    const char* label;
    std::string script;  // then Cancel, unless it ended the dialog
    int answered;
    double correctionDegrees;
};

TEST_F(DPolarOrientTest, OKAnswersACorrectionOnlyOnceOneIsWorkedOut) {
    // The join 36°52'11.63"; a reading of 6°52'11" leaves 30°00'00.63",
    // which the field shows, and OK takes, to the second.
    AddPoint("R", 30, 40);
    const double second = 1 / 3600.0;
    // Reading past the join, 36 52 11.63 - 46 52 11 is below zero, takes a turn and rounds to 350
    // 00 01. A correction typed over the result counts as given, so 12.3045 answers 12 30 45 =
    // 12.5125°; going back to none answers 1 with correction 0.
    const OrientCase cases[] = {
        {"no orientation", "press 1", 1, 0},
        {"worked out", "press 1106; type 1107 R; type 1108 6.5211; press 1109; press 1", 1, 30 + second},
        {"read past the join", "press 1106; type 1107 R; type 1108 46.5211; press 1109; press 1", 1,
         350 + second},
        {"nothing worked out", "press 1106; type 1107 R; type 1108 6.5211; press 1", 0, 0},
        {"reading edited after",
         "press 1106; type 1107 R; type 1108 6.5211; press 1109; type 1108 7; press 1", 0, 0},
        {"station edited after",
         "press 1106; type 1107 R; type 1108 6.5211; press 1109; type 1107 A; press 1", 0, 0},
        {"typed over", "press 1106; type 1107 R; type 1108 6.5211; press 1109; type 1110 12.3045; press 1", 1,
         12.5125},
        {"back to none", "press 1106; type 1107 R; type 1108 6.5211; press 1109; press 1105; press 1", 1, 0},
        {"cancelled", "press 1106; type 1107 R; type 1108 6.5211; press 1109; press 2", 0, 0},
    };
    for (const OrientCase& c : cases) {
        SCOPED_TRACE(c.label);
        uiClearAnswers();
        double correction = -1;
        EXPECT_EQ(Run(c.script, correction), c.answered);
        EXPECT_NEAR(correction * 180 / std::numbers::pi, c.correctionDegrees, 1e-9);
    }
}

TEST_F(DPolarOrientTest, CalculateShowsTheJoinItsLengthAndTheCorrection) {
    // 123°04'05" at 1234.5678 m from A.
    const double direction = CalcRadians(123 + 4 / 60.0 + 5 / 3600.0);
    AddPoint("FAR", 1234.5678 * std::sin(direction), 1234.5678 * std::cos(direction));
    AddPoint("ALONG", 0, 75);
    CDPolarOrientDlg dialog(&Frame(), "A", 0, 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Orientation from A");
    EXPECT_EQ(Shown(dialog, O::kStation), "TRIG");
    Press(dialog, O::kCalculate);
    Type(dialog, O::kStation, "FAR");
    Type(dialog, O::kReading, "100");
    Press(dialog, O::kWorkOut);
    EXPECT_EQ(Shown(dialog, O::kJoin), "123  4  5");
    EXPECT_EQ(Shown(dialog, O::kDistance), "1.235 km");
    // The join and the correction are written differently: blank-filled degrees, minutes and
    // seconds with spaces for the join, but D.MMSS for the correction, where 23.0405 is 23 04 05,
    // the join less the reading of 100.
    EXPECT_EQ(Shown(dialog, O::kCorrection), "23.0405");
    // A reading exactly along the join: a whole turn.
    Type(dialog, O::kStation, "ALONG");
    Type(dialog, O::kReading, "0");
    Press(dialog, O::kWorkOut);
    EXPECT_EQ(Shown(dialog, O::kCorrection), "360.0000");
    EXPECT_EQ(Shown(dialog, O::kJoin), "  0  0  0");
    // An edit forgets what was shown.
    Type(dialog, O::kReading, "5");
    // Results must not outlive the input they were worked from. OK is refused in this state,
    // although the correction field shows 0.0000.
    EXPECT_EQ(Shown(dialog, O::kJoin), "");
    EXPECT_EQ(Shown(dialog, O::kDistance), "");
    EXPECT_EQ(Shown(dialog, O::kCorrection), "0.0000");
    dialog.DestroyWindow();
}

struct QuadrantCase {
    const char* label;
    double y, x;          // the observed station
    const char* reading;  // D.MMSS
    const char* join;
    const char* distance;
    const char* shown;       // the correction, D.MMSS
    double answeredDegrees;  // what OK answers
};

// From S = (500, 300) to observed stations all round, the joins, lengths
// and corrections worked apart from the program: a correction not above 0
// takes a turn, one past a turn shows less one.
TEST_F(DPolarOrientTest, TheCorrectionIsRightInEveryQuadrantAndOnTheAxes) {
    AddPoint("S", 500, 300);
    // The correction lies above 0 and up to 360 inclusive. 112 37 12 - 200 = -87 22 48, plus a
    // turn 272 37 12; 36 52 12 + 350 = 386 52 12, less a turn 26 52 12; 180 + 180 = 360 stays. The
    // last two cases sit one second to either side of a whole turn.
    const QuadrantCase cases[] = {
        {"first quadrant", 800, 700, "10.2030", " 36 52 12", "0.500 km", "26.3142", 26.5283333333},
        {"second, read past the join", 620, 250, "200", "112 37 12", "0.130 km", "272.3712", 272.62},
        {"third, read negative", 493, 276, "-100.3", "196 15 37", "0.025 km", "296.4537", 296.7602777778},
        {"fourth", -500, 301, "359.5959", "270  3 26", "1.000 km", "270.0327", 270.0575},
        {"+y along the join", 750, 300, "90", " 90  0  0", "0.250 km", "360.0000", 360},
        {"-x, read a turn less", 500, 220, "-180", "180  0  0", "0.080 km", "360.0000", 360},
        {"past a turn", 800, 700, "-350", " 36 52 12", "0.500 km", "26.5212", 26.87},
        {"+x along the join", 500, 800, "0", "  0  0  0", "0.500 km", "360.0000", 360},
        {"+x a second over", 500, 800, "359.5959", "  0  0  0", "0.500 km", "0.0001", 1 / 3600.0},
        {"-y a second short", 460, 300, "270.0001", "270  0  0", "0.040 km", "359.5959", 360 - 1 / 3600.0},
    };
    int named = 0;
    for (const QuadrantCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Points stay in the database from case to case, so each gets its own name: R1, R2 and so
        // on.
        const std::string name = "R" + std::to_string(++named);
        AddPoint(name.c_str(), c.y, c.x);
        CDPolarOrientDlg dialog(&Frame(), "S", 500, 300);
        ASSERT_TRUE(dialog.Create(&Frame()));
        Press(dialog, O::kCalculate);
        Type(dialog, O::kStation, name.c_str());
        Type(dialog, O::kReading, c.reading);
        Press(dialog, O::kWorkOut);
        EXPECT_EQ(Shown(dialog, O::kJoin), c.join);
        EXPECT_EQ(Shown(dialog, O::kDistance), c.distance);
        EXPECT_EQ(Shown(dialog, O::kCorrection), c.shown);
        dialog.DestroyWindow();

        // The same entries go through the modal runner as well, because the first half checks what
        // the fields show and this half the angle in radians handed back by OK.
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL,
                      "press 1106; type 1107 " + name + "; type 1108 " + c.reading + "; press 1109; press 1");
        double correction = 0;
        EXPECT_EQ(surveyDPolarOrientDialog("S", 500, 300, correction), 1);
        EXPECT_NEAR(correction * 180 / std::numbers::pi, c.answeredDegrees, 1e-9);
    }
}

TEST_F(DPolarOrientTest, AWholeTurnOrientsLikeNone) {
    AddPoint("ALONG", 0, 75);
    double correction = 0;
    EXPECT_EQ(Run("press 1106; type 1107 ALONG; type 1108 0; press 1109; press 1", correction), 1);
    // A reading equal to the join answers 2π, not 0. Added to a direction it changes neither sine
    // nor cosine, so the sight goes the same way as with no orientation.
    EXPECT_NEAR(correction, 2 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(std::sin(correction), 0, 1e-12);
}

TEST_F(DPolarOrientTest, TheCalculationControlsFollowTheChoice) {
    const int controls[] = {O::kStationLabel, O::kStation,         O::kReadingLabel, O::kReading,
                            O::kWorkOut,      O::kJoinLabel,       O::kJoin,         O::kDistanceLabel,
                            O::kDistance,     O::kCorrectionLabel, O::kCorrection};
    CDPolarOrientDlg dialog(&Frame(), "A", 0, 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    // 0 stands for the dialog as it opens, with nothing pressed. Going on to kCalculate and then
    // kNone checks that the controls are enabled and also disabled again.
    for (const int chosen : {0, O::kCalculate, O::kNone}) {
        SCOPED_TRACE(chosen);
        if (chosen != 0)
            Press(dialog, chosen);
        const bool on = chosen == O::kCalculate;
        EXPECT_EQ(dialog.IsDlgButtonChecked(O::kNone) == BST_CHECKED, !on);
        for (const int id : controls)
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, on) << id;
    }
    EXPECT_EQ(AskedToolTip(dialog, O::kWorkOut), "Calculate the specified orientation correction");
    EXPECT_EQ(AskedToolTip(dialog, O::kCorrection), "Final value for the orientation correction");
    dialog.DestroyWindow();
}

TEST_F(DPolarOrientTest, AMissingOrientationPointIsToldAndTheDialogStaysOpen) {
    // The script ends with an OK after the failed calculation; with nothing worked out it is
    // refused, so the last queued cancel closes the dialog with 0, and the -1 is overwritten by 0.
    double correction = -1;
    // The point dialog for the unknown name is cancelled; the message box is
    // answered; the dialog is still open for Cancel.
    uiQueueAnswer(0, "press 1106; type 1107 NOWHERE; type 1108 10; press 1109; press 1");
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveyDPolarOrientDialog("A", 0, 0, correction), 0);
    EXPECT_EQ(correction, 0.0);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Orientation point not found");
}

TEST_F(DPolarOrientTest, F1OpensEachDialogsOwnPage) {
    MakeHelpPage("Orientation_Dialog.htm");
    MakeHelpPage("Double_Polar_Dialog.htm");
    double correction = 0;
    // F1 is keyed in one of the dialog's controls and must still bring up the page of that dialog.
    // Both pages are made beforehand, and each opening is recorded with its path, in the order
    // opened.
    uiQueueAnswer(IDCANCEL, "key 1105 F1");
    surveyDPolarOrientDialog("A", 0, 0, correction);
    uiQueueAnswer(IDCANCEL, "key 1000 F1");
    surveyDoublePolarCalcDialog();
    std::vector<std::string> pages;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Help")
            pages.push_back(record.text);
    EXPECT_EQ(pages, (std::vector<std::string>{"Survey/Dialogs/Orientation_Dialog.htm",
                                               "Survey/Dialogs/Double_Polar_Dialog.htm"}));
}

}  // namespace double_polar_dialog_tests
