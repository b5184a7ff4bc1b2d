// Arc-line intersections through the real dialog and the point-adoption
// dialog on the project's point database: the two cuts against the figures
// worked by hand and against the sight's line solved with the circle as a
// quadratic here, the one adopted stored and listed, and what stores
// nothing.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "survey/calculations/arc_line_calc_dlg.h"
#include "survey/calculations/arc_parallel_commands.h"

namespace arc_line_calc_test {

// The hand-worked figures are rounded to three decimals, so they can differ from the exact value
// by up to half a unit in the last place.
constexpr double kMillimetre = 0.0005;

// Here x comes first and runs along direction 0, with y along 90°. AddPoint takes y first, so a
// centre of {100, 0} is added as 0, 100.
struct Plan {
    double x, y;
};

// The cuts of the line s + t·(cos a, sin a) with |p − c| = r, far one first.
std::array<Plan, 2> QuadraticCuts(Plan s, double degrees, Plan c, double r) {
    const double ux = std::cos(CalcRadians(degrees)), uy = std::sin(CalcRadians(degrees));
    const double b = ux * (s.x - c.x) + uy * (s.y - c.y);
    // Positive when the start lies outside the circle and negative inside it, where the two roots
    // take opposite signs and one cut falls behind the start.
    const double k = (s.x - c.x) * (s.x - c.x) + (s.y - c.y) * (s.y - c.y) - r * r;
    // Clamped so that rounding on a tangent does not give the root of a negative number. A line
    // that misses would also yield its foot twice, so this helper suits figures known to meet.
    const double root = std::sqrt(std::fmax(0.0, b * b - k));
    // The root is not negative, so the first cut is the farther along the sight. From the origin
    // at 0° to a centre at x 100 with radius 30, b is -100, k is 9100 and the root 30, giving 130
    // and 70.
    return {Plan{s.x + (-b + root) * ux, s.y + (-b + root) * uy},
            Plan{s.x + (-b - root) * ux, s.y + (-b - root) * uy}};
}

// The format must take exactly two doubles; anything beyond 159 characters is cut off.
std::string Formatted(const char* format, double a, double b) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

class ArcLineCalc : public CalcTest {
protected:
    // The command's dialog driven by script and closed, with the adoption
    // answered by adoption (nothing queued when it is empty).
    void Run(const std::string& script, const std::vector<std::pair<int, std::string>>& after = {}) {
        // Everything is queued before the command starts, because its dialogs are answered while
        // it runs. The order is that of opening: the print manager, the calculation dialog with
        // its script, then whatever Process brings up.
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, script);
        for (const auto& [result, text] : after)
            uiQueueAnswer(result, text);
        surveyArcLineIntersect();
    }
    // Builds the script for one calculation. The final press 1 is IDOK, the Process button, so
    // scripts joined with a semicolon run several calculations in the same dialog.
    static std::string Fields(const char* station, const char* direction, const char* centre, double radius,
                              const char* target) {
        return std::string("type 1000 ") + station + "; type 1002 " + direction + "; type 1001 " + centre +
               "; type 1003 " + std::to_string(radius) + "; type 1004 " + target + "; press 1";
    }
};

// The angle is held twice, as typed and in decimal degrees, and the two must agree: 123.4530 is
// 123° 45' 30", or 123.7583 degrees.
struct ArcLineCase {
    const char* what;
    Plan centre;
    const char* direction;  // D.MMSS as typed
    double degrees;
    double radius;
    Plan first, second;  // worked by hand
};

TEST_F(ArcLineCalc, EitherCutAdoptedIsStoredWhereTheHandAndTheQuadraticPutIt) {
    // At 10°: the centre lies 100 sin 10° = 17.365 off the sight and its
    // foot 98.481 along it; the half chord sqrt(30² − 17.365²) = 24.463 puts
    // the cuts 122.944 and 74.018 along the sight.
    const ArcLineCase cases[] = {
        {"through the centre", {100, 0}, "0", 0, 30, {130, 0}, {70, 0}},
        {"10 degrees", {100, 0}, "10", 10, 30, {121.076, 21.349}, {72.893, 12.853}},
        {"350 degrees", {100, 0}, "350", 350, 30, {121.076, -21.349}, {72.893, -12.853}},
        // Inside: 10 cos 45° ± sqrt(30² − (10 sin 45°)²) = 7.071 ± 29.155
        // along the sight, the second cut behind the station.
        {"station inside", {10, 0}, "45", 45, 30, {25.616, 25.616}, {-15.616, -15.616}},
        // Tangent at (100, 0) to the circle of radius 30 about (100, 30).
        {"grazing", {100, 30}, "0", 0, 30, {100, 0}, {100, 0}},
        // 123 45 30 from the station to a circle about (-40, 75).
        {"packed direction", {-40, 75}, "123.4530", 123 + 45 / 60.0 + 30 / 3600.0, 22.5, {}, {}},
    };
    AddPoint("S", 0, 0);
    // Each run gets its own centre and target, C1 and N1 up to C12 and N12, so a point stored by
    // an earlier run cannot satisfy a later check.
    int number = 0;
    for (const ArcLineCase& c : cases) {
        for (int adopt : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + " adopting " + std::to_string(adopt));
            const std::string centre = "C" + std::to_string(++number);
            const std::string target = "N" + std::to_string(number);
            AddPoint(centre.c_str(), c.centre.y, c.centre.x);
            // Clears what the previous run left, so that the messages and listing examined below
            // belong to this one.
            uiClearAnswers();
            m_report.Clear();
            // Control 1225 in the adoption dialog selects the second cut; with an empty script the
            // first one is adopted.
            Run(Fields("S", c.direction, centre.c_str(), c.radius, target.c_str()),
                {{IDOK, adopt == 2 ? "check 1225" : ""}});
            EXPECT_TRUE(Messages().empty());
            const std::array<Plan, 2> cuts = QuadraticCuts({0, 0}, c.degrees, c.centre, c.radius);
            const Plan& expected = cuts[adopt - 1];
            // A radius of 30 marks the cases with hand-worked cuts. The packed direction uses 22.5
            // and leaves them at zero, so it is checked against the quadratic alone. A new case of
            // radius 30 must supply its figures.
            if (c.radius == 30) {
                const Plan& worked = adopt == 1 ? c.first : c.second;
                EXPECT_NEAR(expected.x, worked.x, kMillimetre);
                EXPECT_NEAR(expected.y, worked.y, kMillimetre);
            }
            const auto stored = StoredPoints();
            // Stops here on a missing point, since at() below would throw.
            ASSERT_EQ(stored.count(target), 1u);
            const SURVCOORD& point = stored.at(target);
            EXPECT_NEAR(point.x, expected.x, 1e-6);
            EXPECT_NEAR(point.y, expected.y, 1e-6);
            EXPECT_EQ(point.z, 0.0);
            // Compares the low byte alone; the other bits of surface are left out of the check.
            EXPECT_EQ(point.surface & 0xff, 1);
            // The offered texts carry the number of the solution and then y before x, the order
            // used while NorthEast is off.
            EXPECT_EQ(surveyCalcState().solution.firstSolution,
                      Formatted("1 %12.3lf  %12.3lf", cuts[0].y, cuts[0].x));
            EXPECT_EQ(surveyCalcState().solution.secondSolution,
                      Formatted("2 %12.3lf  %12.3lf", cuts[1].y, cuts[1].x));
            // The new-point name is proposed again.
            EXPECT_EQ(surveyCalcState().targetPoint, target);
        }
    }
}

TEST_F(ArcLineCalc, ListsBothCutsWithTheJoinsToThemThenTheOneAdopted) {
    AddPoint("S", 0, 0);
    AddPoint("CEN", 0, 100);
    Run(Fields("S", "10", "CEN", 30, "NEW"), {{IDOK, "check 1225"}});
    const std::array<Plan, 2> cuts = QuadraticCuts({0, 0}, 10, {100, 0}, 30);
    const SurveyAxisLetters& axis = surveyCalcState().axis;
    auto stationLine = [](const char* name, Plan from, Plan to) {
        // atan2 gives angles from -180 to 180, while a listing runs from 0 to 360: -12.5 becomes
        // 347.5.
        const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
        char text[160];
        std::snprintf(text, sizeof text, "  %-16s  %12.3lf %12.3lf   %s  %10.3lf", name, from.y, from.x,
                      CalcListed(degrees < 0 ? degrees + 360 : degrees).c_str(),
                      std::hypot(to.x - from.x, to.y - from.y));
        return std::string(text);
    };
    // Three heading lines, eleven for the two cuts and four for the adoption. The other tests rely
    // on this split: a refused calculation leaves 3 lines and an adoption that fails or is
    // cancelled leaves 14.
    const std::vector<std::string> expected = {
        "  Arc - Line Intersections",
        "  " + std::string(24, '='),
        "",
        "  Arc-Line Intersection",
        "",
        std::string("                          ") + axis.horizontal + "            " + axis.vertical +
            "        Obser Dir    Distance",
        Formatted("  Point 1:          %12.3lf %12.3lf", cuts[0].y, cuts[0].x),
        stationLine("S", {0, 0}, cuts[0]),
        stationLine("CEN", {100, 0}, cuts[0]),
        "",
        Formatted("  Point 2:          %12.3lf %12.3lf", cuts[1].y, cuts[1].x),
        stationLine("S", {0, 0}, cuts[1]),
        stationLine("CEN", {100, 0}, cuts[1]),
        "",
        "  Adopted :-",
        Formatted("  NEW               %12.3lf %12.3lf", cuts[1].y, cuts[1].x),
        "  ================  ============ ============",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    // Along the sight from the station, 30 from the centre.
    EXPECT_NE(ReportLines()[7].find(" 10 00 00     122.944"), std::string::npos) << ReportLines()[7];
    // This line is the join from the centre to the first cut, so its distance must be the radius.
    EXPECT_NE(ReportLines()[8].find("30.000"), std::string::npos) << ReportLines()[8];
}

TEST_F(ArcLineCalc, NorthEastDrawingsOfferAndListXFirst) {
    NorthEast(true);
    AddPoint("S", 0, 0);
    AddPoint("CEN", 0, 100);
    Run(Fields("S", "10", "CEN", 30, "NEW"), {{IDOK, ""}});
    // Written out in full so that the column widths are checked as well as the order, x now
    // leading.
    EXPECT_EQ(surveyCalcState().solution.firstSolution, "1      121.076        21.349");
    EXPECT_EQ(surveyCalcState().solution.secondSolution, "2       72.893        12.853");
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6], Formatted("  Point 1:          %12.3lf %12.3lf", 121.076, 21.349));
}

TEST_F(ArcLineCalc, ASightPastOrAwayFromTheArcOrACancelledAdoptionStoresNothing) {
    AddPoint("S", 0, 0);
    AddPoint("LOW", -100, 100);
    AddPoint("HIGH", 100, 100);
    AddPoint("AHEAD", 0, 100);
    struct Refusal {
        const char* what;
        std::string script;
    };
    // At 10° LOW lies about 116 off the sight and HIGH about 81, both beyond the radius of 30. For
    // AHEAD the line itself does cut the circle, but at 180° and 190° both cuts lie behind the
    // station.
    const Refusal refusals[] = {
        {"missed on the -y side", Fields("S", "10", "LOW", 30, "N1")},
        {"missed on the +y side", Fields("S", "10", "HIGH", 30, "N1")},
        {"arc behind the station", Fields("S", "180", "AHEAD", 30, "N1")},
        {"arc behind and aside", Fields("S", "190", "AHEAD", 30, "N1")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        uiClearAnswers();
        m_report.Clear();
        // No adoption answer is queued, because a refused calculation ends before a cut is
        // offered.
        Run(r.script);
        ASSERT_EQ(Messages(), std::vector<std::string>{"Elements will not intersect"});
        // Over the dialog, not the main window.
        for (const ModalRecord& record : MessageBoxes()) {
            EXPECT_NE(record.owner, Frame().m_hWnd);
            EXPECT_NE(record.owner, nullptr);
        }
        EXPECT_EQ(ReportLines().size(), 3u);
        EXPECT_EQ(StoredPoints().count("N1"), 0u);
    }
    uiClearAnswers();
    m_report.Clear();
    // The second cut is selected and the dialog then cancelled: the selection alone must not store
    // anything, though both cuts stay listed.
    Run(Fields("S", "10", "AHEAD", 30, "N1"), {{IDCANCEL, "check 1225"}});
    EXPECT_EQ(StoredPoints().count("N1"), 0u);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[10].rfind("  Point 2:", 0), 0u);
    EXPECT_EQ(lines[13], "");
}

TEST_F(ArcLineCalc, ACutTheDatabaseRefusesIsNeitherStoredNorListedAsAdopted) {
    OpenProjectedDatabase();
    // Cuts 30 km either side of a centre 40 km short of the far pole: the
    // far one lies past it.
    AddPoint("S", 0, 19950000);
    AddPoint("CEN", 0, 19990000);
    // The cuts fall at x 20020000 and 19960000. The empty adoption script takes the first, which
    // is the one the database refuses.
    Run("type 1000 S; type 1002 0; type 1001 CEN; type 1003 30000; type 1004 N1; press 1", {{IDOK, ""}});
    // Runs ahead of the assertions, because a failed ASSERT returns from the test and would skip
    // it.
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("N1"), 0u);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[10].rfind("  Point 2:", 0), 0u);
    EXPECT_EQ(surveyCalcState().targetPoint, "N1");
}

TEST_F(ArcLineCalc, EachProcessProposesTheSameNameAgainAndSelectsTheStation) {
    AddPoint("S1", 0, 0);
    AddPoint("CEN", 0, 100);
    // Created directly instead of through the command, so that the fields, focus and selection can
    // be examined between one Process and the next.
    CArcLineCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(CArcLineCalcDlg::kStation, "S1");
    dialog.SetDlgItemText(CArcLineCalcDlg::kDirection, "10");
    dialog.SetDlgItemText(CArcLineCalcDlg::kCentre, "CEN");
    dialog.SetDlgItemText(CArcLineCalcDlg::kRadius, "30");
    // Adopted the first time, refused as a miss the second.
    uiQueueAnswer(IDOK);
    // At 10° the centre is 17.365 off the sight, so radius 30 cuts it and radius 10 misses. One
    // adoption answer is therefore enough for both rounds.
    for (const char* radius : {"30", "10"}) {
        SCOPED_TRACE(radius);
        dialog.SetDlgItemText(CArcLineCalcDlg::kRadius, radius);
        PressProcess(dialog);
        // The target is not typed in this test: C1 is the dialog's own proposal, and it stays even
        // after the first round has stored a point of that name.
        EXPECT_EQ(CalcDlgText(dialog, CArcLineCalcDlg::kTarget), "C1");
        // The selected length of 2 is that of the station name S1.
        ExpectSelectedField(dialog, CArcLineCalcDlg::kStation, 2);
    }
    dialog.DestroyWindow();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Elements will not intersect"});
    EXPECT_EQ(StoredPoints().count("C1"), 1u);
}

TEST_F(ArcLineCalc, AStationOrCentreNotFoundStopsOverTheMainWindow) {
    AddPoint("S", 0, 0);
    // The point dialog asking for Q and then for R is answered Cancel.
    QueueCommandStart();
    // The first calculation names an unknown station and the second an unknown centre, so each of
    // the two lookups fails once. The two Cancel answers that follow serve the point dialogs in
    // that order.
    uiQueueAnswer(IDCANCEL, Fields("Q", "10", "S", 30, "N1") + "; " + Fields("S", "10", "R", 30, "N1"));
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDCANCEL);
    surveyArcLineIntersect();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Base point not found", "Arc point not found"}));
    for (const ModalRecord& record : MessageBoxes()) {
        // Unlike the refusal for elements that do not intersect, which appears over the dialog,
        // these messages belong to the main window.
        EXPECT_EQ(record.owner, Frame().m_hWnd);
    }
    EXPECT_EQ(ReportLines().size(), 3u);
    // The state keeps what was typed in the second calculation even though it failed, the unknown
    // name R included.
    EXPECT_EQ(surveyCalcState().firstStation, "S");
    EXPECT_EQ(surveyCalcState().secondStation, "R");
    EXPECT_EQ(surveyCalcState().angle1, CalcRadians(10));
    EXPECT_EQ(surveyCalcState().distance1, 30.0);
}

TEST_F(ArcLineCalc, TheDialogOpensOnTheStateWithItsTipsAndHelp) {
    surveyCalcState().firstStation = "ST";
    surveyCalcState().secondStation = "CE";
    // Shown below in packed form: 12.5 degrees is 12° 30' 00", hence 12.3000. The distance 45.25
    // appears with three decimals.
    surveyCalcState().angle1 = CalcRadians(12.5);
    surveyCalcState().distance1 = 45.25;
    CArcLineCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    dialog.GetWindowText(text);
    EXPECT_EQ(text, "Arc-Line Intersection");
    const std::pair<int, const char*> shown[] = {{1000, "ST"},       {1002, "12.3000"}, {1001, "CE"},
                                                 {1003, "45.250"},   {1004, "C1"},      {IDOK, "Process"},
                                                 {IDCANCEL, "Close"}};
    ExpectCalcTexts(dialog, shown);
    const std::pair<int, const char*> tips[] = {
        {1000, "Name of the point from which the direction was observed"},
        {1002, "Oriented direction from the base point to the target point"},
        {1001, "Name of the point from which the distance was measured"},
        {1003, "Horizontal distance measured from the arc centre to the target point"},
        {1004, "Name of the point to be created"},
        {1005, "Surface on which the new point should be created"},
        {IDOK, ""},
    };
    ExpectCalcTips(dialog, tips);
    dialog.DestroyWindow();

    // The command opens a dialog of its own, so the one examined above is destroyed first. F1 is
    // pressed on the radius field.
    ExpectCommandHelp(surveyArcLineIntersect, 1003, "Arc-Line_Intersection_Dialog.htm");
}

}  // namespace arc_line_calc_test
