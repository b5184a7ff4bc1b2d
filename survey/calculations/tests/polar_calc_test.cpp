// Polars through the real dialog on the project's point database: the new
// points against values worked here from the field rules (the slope
// distance brought to the horizontal and to sea level, the trigonometric
// height with curvature and refraction), the three types' listings, the
// name advanced, and what refuses a point.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "calc_fixture.h"
#include "database/points/surfaces.h"
#include "platform/proj/projection.h"
#include "survey/calculations/join_polar_commands.h"
#include "survey/calculations/polar_calc_dlg.h"

namespace {

// Each case queues a script of control numbers and typed values, runs the polar command on it,
// then reads back the stored points, the report, the messages and the calculation state. The
// answers must be queued before the command starts, because it runs its dialog to the end before
// it returns. The report grows from one command to the next within a test, so cases in a loop use
// fresh point names or count lines from where they began. Most expected values start from the base
// below, whose height of 150 shortens a level 100 m sight by 100 * 150 / 6373000, about 2.4 mm.
constexpr double kBaseY = 1000, kBaseX = 2000, kBaseZ = 150;
// Curvature less refraction (coefficient 0.13) on an earth of 6370 km, per
// square metre; the sea-level reduction's radius.
constexpr double kCurvature = (1 - 0.13) / (2 * 6370000.0);
// Not the 6370 km used in kCurvature: the reduction and the curvature each have their own radius,
// so the two must not be folded into one constant.
constexpr double kSeaLevel = 6373000.0;

// The horizontal distance of a field sight: S sin Z at sea level, reduced
// at the sight's mean height.
double FieldHorizontal(double slope, double zenithDegrees) {
    const double zenith = CalcRadians(zenithDegrees);
    const double level = slope * std::sin(zenith);
    // level / tan(zenith) is the rise from base to target, and half of it gives the mean height.
    // For 200 at 80 degrees the level distance is 196.962, the rise 34.73 and the mean height
    // 167.36, which takes off about 5.2 mm. Past 90 degrees the tangent is negative and the mean
    // height falls below the base. A zenith of 0 would divide 0 by 0.
    const double meanHeight = kBaseZ + level / std::tan(zenith) / 2;
    return level * (kSeaLevel - meanHeight) / kSeaLevel;
}

class PolarCalc : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        AddPoint("A", kBaseY, kBaseX, kBaseZ);
    }

    // The dialog of one command driven by script from the base, then closed.
    void Polar(const std::string& script, const std::string& base = "A") {
        // The IDCANCEL answer carries the script and closes the dialog once the script has run. A
        // test whose script opens a second dialog or question queues its answers itself, since
        // this helper leaves no room for another one.
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, "type 1159 " + base + "; " + script);
        surveyPolar();
    }
    // The first report line that starts with start.
    std::string LineStarting(const std::string& start) const {
        // Gives an empty string when no line matches, so a missing line fails the caller's
        // comparison instead of stopping the test.
        for (const std::string& line : ReportLines())
            if (line.rfind(start, 0) == 0)
                return line;
        return "";
    }
};

// Expected line for one sight. The base name is padded to 16 characters, which is why a search for
// such a line has to spell out the same run of blanks before "to".
std::string Observation(const char* base, const char* target, double degrees, double horizontal, const char* kind) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-16s to %-16s    %s%14.3lf  %10s", base, target, CalcListed(degrees).c_str(),
                  horizontal, kind);
    return line;
}

// Prints the two coordinates in the order given, so a caller expecting x first passes x as the
// first number.
std::string PointLine(const char* name, double y, double x, double z) {
    char line[160];
    std::snprintf(line, sizeof line, "                     %-16s  %12.3lf  %12.3lf  %10.3lf", name, y, x, z);
    return line;
}

struct PolarCase {
    const char* target;
    std::string steps;
    double degrees;  // the oriented direction
    // The distance after any reduction, as it is both listed and used for the coordinates, not the
    // distance typed.
    double horizontal;
    // Stays 0 where the steps leave the height box unchecked, even though the base has a height.
    double z;
    const char* kind;
};

TEST_F(PolarCalc, FieldAndPlanPolarsGiveThePointsWorkedByHand) {
    const double level = kSeaLevel;
    // A level sight has a sine of 1 and no rise, so the mean height is the base's own: 100 - 100 *
    // 150 / 6373000 = 99.99765.
    const double h3 = 100 - 100 * kBaseZ / level;
    const double h4 = FieldHorizontal(200, 80);
    // Below the horizontal: the level distance is 99.619, the sight drops 8.716, and the mean
    // height is 145.64.
    const double h5 = FieldHorizontal(100, 95);
    const PolarCase cases[] = {
        {"T1", "check 1424; type 1213 30; type 1214 100", 30, 100, 0, "plan"},
        // The orientation typed before Plan was chosen is not applied.
        {"T2", "check 1423; type 1429 45; check 1424; type 1213 30; type 1214 100", 30, 100, 0, "plan"},
        // Level: only the sea-level reduction, and the heights' difference
        // with curvature and refraction.
        {"T3", "check 1423; type 1213 30; type 1214 100; type 1215 90; type 1429 0; check 1416; type 1417 1.5;"
               "type 1418 2",
         30, h3, kBaseZ + 1.5 - 2 + kCurvature * h3 * h3, "field"},
        // Oriented past a full turn: used as it is, listed less the turn.
        {"T4", "check 1423; type 1213 355; type 1214 200; type 1215 80; type 1429 15; check 1416; type 1417 1.6;"
               "type 1418 1.2",
         370, h4, kBaseZ + 0.4 + h4 / std::tan(CalcRadians(80)) + kCurvature * h4 * h4, "field"},
        // Oriented below zero: brought up by a turn.
        {"T5", "check 1423; type 1213 -30; type 1214 100; type 1215 95; type 1429 -10", 320, h5, 0, "field"},
        // The height box left checked under Plan: the level vertical angle
        // shown, no curvature.
        {"T6", "check 1423; check 1416; type 1417 1.5; type 1418 0.5; check 1424; type 1213 123.4530; type 1214 250.5",
         123 + 45 / 60.0 + 30 / 3600.0, 250.5, kBaseZ + 1, "plan"},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(c.target);
        // Clears what the previous case left, so that Messages() speaks for this case alone.
        uiClearAnswers();
        Polar(c.steps + "; type 1004 " + c.target + "; press 1");
        EXPECT_TRUE(Messages().empty());
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.count(c.target), 1u);
        const SURVCOORD& point = stored.at(c.target);
        // Directions turn from +x towards +y, so y takes the sine and x the cosine: 30 degrees and
        // 100 m from the base give y 1050 and x 2086.603.
        const double direction = CalcRadians(c.degrees);
        EXPECT_NEAR(point.y, kBaseY + c.horizontal * std::sin(direction), 1e-6);
        EXPECT_NEAR(point.x, kBaseX + c.horizontal * std::cos(direction), 1e-6);
        EXPECT_NEAR(point.z, c.z, 1e-9);
        // Only the low byte is compared, and it must hold surface 1.
        EXPECT_EQ(point.surface & 0xff, 1);
        EXPECT_EQ(LineStarting("  A                to " + std::string(c.target)),
                  Observation("A", c.target, c.degrees, c.horizontal, c.kind));
    }
    // T6 ran last, under Plan, after T5 had typed an orientation of -10; a leftover of that would
    // show here.
    EXPECT_EQ(surveyCalcState().angle2, 0.0) << "Plan takes the orientation as 0";
}

TEST_F(PolarCalc, StandardPolarsListTheBaseEachTimeAndAdvanceTheName) {
    Polar("type 1213 90; type 1214 25; press 1; press 1");
    // The empty line above each "Polar" comes with that polar, while the last one closes the
    // command. A command that computes nothing therefore lists just the title, its underline and
    // one empty line.
    const std::vector<std::string> expected = {
        "  Polar Calculations",
        "  ==================",
        "",
        "  Polar",
        PointLine("A", kBaseY, kBaseX, kBaseZ),
        Observation("A", "C1", 90, 25, "plan"),
        PointLine("C1", kBaseY + 25, kBaseX, 0),
        "",
        "  Polar",
        PointLine("A", kBaseY, kBaseX, kBaseZ),
        Observation("A", "C2", 90, 25, "plan"),
        PointLine("C2", kBaseY + 25, kBaseX, 0),
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_EQ(StoredPoints().count("C2"), 1u);
    EXPECT_EQ(surveyCalcState().targetPoint, "C3");
}

TEST_F(PolarCalc, ANorthEastDrawingListsXFirst) {
    NorthEast(true);
    Polar("type 1213 90; type 1214 25; press 1");
    // The point still lies 25 along +y; only the listing changes, so the expected x of 2000 is
    // passed first and the y of 1025 second.
    EXPECT_EQ(LineStarting("                     C1"), PointLine("C1", kBaseX, kBaseY + 25, 0));
}

TEST_F(PolarCalc, RadialPolarsHeadTheBaseOnceAndChainedOnesGoOnFromTheNewPoint) {
    Polar("check 1174; type 1213 0; type 1214 10; press 1; type 1213 180; press 1");
    // The second press retypes nothing: the same direction and distance are applied from the new
    // C1, so C2 lands at x 2020, where the radial C2 was at 1990.
    Polar("check 1175; type 1213 0; type 1214 10; press 1; press 1");
    const std::vector<std::string> expected = {
        "  Polar Calculations",
        "  ==================",
        "",
        "  Radial Polars from ....A",
        Observation("A", "C1", 0, 10, "plan"),
        PointLine("C1", kBaseY, kBaseX + 10, 0),
        Observation("A", "C2", 180, 10, "plan"),
        PointLine("C2", kBaseY, kBaseX - 10, 0),
        "",
        "  Polar Calculations",
        "  ==================",
        // The command reset the name to C1: a second C1 chained on.
        Observation("A", "C1", 0, 10, "plan"),
        PointLine("C1", kBaseY, kBaseX + 10, 0),
        Observation("C1", "C2", 0, 10, "plan"),
        PointLine("C2", kBaseY, kBaseX + 20, 0),
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
    EXPECT_EQ(surveyCalcState().firstStation, "C2");
}

TEST_F(PolarCalc, ABaseNotFoundOrASightStraightUpStoresNothing) {
    QueueCommandStart();
    // The script runs inside the first dialog, and the unknown name Q opens the point dialog while
    // it does, so the answer for that dialog is queued second. The later steps then go on in the
    // same polar dialog with a base that exists.
    uiQueueAnswer(IDCANCEL, "type 1159 Q; type 1214 10; press 1; type 1159 A; check 1423; type 1215 0; press 1");
    uiQueueAnswer(IDCANCEL);  // Q not entered in the point dialog
    surveyPolar();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Point Q not found",
                                                    "Point cannot be computed from a vertical angle of 0 or 180"}));
    EXPECT_EQ(StoredPoints().size(), 1u);
    // The name moves on only with a stored point, so two refusals leave it at C1.
    EXPECT_EQ(surveyCalcState().targetPoint, "C1");
    EXPECT_EQ(ReportLines().size(), 3u);
}

struct VerticalSightCase {
    const char* steps;
    bool refused;
};

TEST_F(PolarCalc, ASightStraightUpOrDownGivesNoPointWhereItHasNoHorizontalDistanceOrNoFiniteHeight) {
    // One second short of straight down, typed as 179.5959. The sight keeps a horizontal distance
    // of about 0.5 mm and drops nearly 100 m, so the point is still computed, at a height of about
    // 50. The sine of 180 degrees held in a double is about 1.2e-16 and not 0, which makes 180 a
    // case of its own beside 0.
    const double nearlyDown = 179 + 59 / 60.0 + 59 / 3600.0;
    const double h = FieldHorizontal(100, nearlyDown);
    const VerticalSightCase cases[] = {
        {"check 1423; type 1215 0", true},
        {"check 1423; type 1215 180", true},
        {"check 1423; type 1215 180; check 1416", true},
        // Plan takes the typed distance; the vertical angle left in its
        // closed field makes the height.
        {"check 1423; type 1215 0; check 1416; check 1424", true},
        {"check 1423; type 1215 180; check 1416; check 1424", true},
        {"check 1423; type 1215 180; check 1424", false},
        {"check 1423; type 1215 179.5959; check 1416", false},
    };
    int named = 0;
    for (const VerticalSightCase& c : cases) {
        SCOPED_TRACE(c.steps);
        // The number goes up for refused cases too, so no name is used twice and a count of 0
        // cannot be upset by an earlier case.
        const std::string name = "V" + std::to_string(++named);
        // Taken before the command runs, as the report still holds the lines of the cases before.
        const std::size_t listed = ReportLines().size();
        uiClearAnswers();
        Polar(std::string(c.steps) + "; type 1213 10; type 1214 100; type 1004 " + name + "; press 1");
        const auto stored = StoredPoints();
        if (c.refused) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Point cannot be computed from a vertical angle of 0 or 180"});
            EXPECT_EQ(stored.count(name), 0u);
            // Only the title, its line and the closing empty line.
            EXPECT_EQ(ReportLines().size(), listed + 3);
            continue;
        }
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(stored.count(name), 1u);
        // Plan is recognised by its control number in the steps, so a new field case must not
        // contain 1424 anywhere.
        const bool plan = std::string(c.steps).find("1424") != std::string::npos;
        // h belongs to the 179.5959 sight alone; another accepted field case would need its own
        // distance and height.
        const double horizontal = plan ? 100 : h;
        EXPECT_NEAR(stored.at(name).y, kBaseY + horizontal * std::sin(CalcRadians(10)), 1e-6);
        EXPECT_NEAR(stored.at(name).z,
                    plan ? 0 : kBaseZ + h / std::tan(CalcRadians(nearlyDown)) + kCurvature * h * h, 1e-6);
    }
}

TEST_F(PolarCalc, ASurfaceNotActivatedStoresNothing) {
    dbfSetSurfaceStatus(7, 0, 0);
    QueueCommandStart();
    // Pressing the button with surface 7 chosen raises a question, answered by the IDNO queued
    // next.
    uiQueueAnswer(IDCANCEL, "type 1214 10; select 1005 " + std::string(dbfSurfaceName(7)) + "; press 1");
    uiQueueAnswer(IDNO);  // not activated
    surveyPolar();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(StoredPoints().size(), 1u);
    // The surface turned down is not kept as the destination, which stays at 1.
    EXPECT_EQ(surveyCalcState().destinationSurface, 1);
}

TEST_F(PolarCalc, APointTheDatabaseRefusesIsNeitherDrawnNorListedAndTheNameStays) {
    OpenProjectedDatabase();
    // The base itself is accepted at x 19950000; 100000 further along direction 0 puts the new
    // point at 20050000, which the database refuses.
    AddPoint("S", 0, 19950000);
    Polar("type 1213 0; type 1214 100000; press 1", "S");
    // Called ahead of the ASSERT, which leaves the test at once on failure, so the projection
    // constants are set again either way.
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"  Polar Calculations", "  ==================", ""}));
    EXPECT_EQ(surveyCalcState().targetPoint, "C1");
}

TEST_F(PolarCalc, FieldOrPlanOpensTheFieldsAndTheirTips) {
    // Set before the dialog is built, which shows it as degrees, minutes and seconds: 12.5 degrees
    // reads 12.3000.
    surveyCalcState().angle1 = CalcRadians(12.5);
    CPolarCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    dialog.GetDlgItemText(CPolarCalcDlg::kDirection, text);
    EXPECT_EQ(text, "12.3000");
    dialog.GetDlgItemText(CPolarCalcDlg::kVertical, text);
    EXPECT_EQ(text, "90.0000");
    EXPECT_EQ(dialog.IsDlgButtonChecked(CPolarCalcDlg::kPlan), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1173), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(CPolarCalcDlg::kIncludeHeight), BST_UNCHECKED);
    const int measured[] = {CPolarCalcDlg::kVertical, CPolarCalcDlg::kVerticalLabel, CPolarCalcDlg::kOrientation,
                            CPolarCalcDlg::kOrientationLabel, CPolarCalcDlg::kIncludeHeight};
    // These need both Field and the height box, while the controls in measured follow Field alone.
    const int heights[] = {CPolarCalcDlg::kInstrument, CPolarCalcDlg::kInstrumentLabel, CPolarCalcDlg::kTargetHeight,
                           CPolarCalcDlg::kTargetHeightLabel};
    auto click = [&](int id, bool check) {
        if (id == CPolarCalcDlg::kIncludeHeight)
            dialog.CheckDlgButton(id, check ? BST_CHECKED : BST_UNCHECKED);
        else
            dialog.CheckRadioButton(CPolarCalcDlg::kField, CPolarCalcDlg::kPlan, id);
        // Setting a check from code sends no notification, so the click is sent by hand, after the
        // check, for the handler to find the new state.
        dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
    };
    auto expectOpen = [&](bool field, bool elevation) {
        for (int id : measured)
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, field) << id;
        for (int id : heights)
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, field && elevation) << id;
        dialog.GetDlgItemText(CPolarCalcDlg::kDistanceLabel, text);
        EXPECT_EQ(text, field ? "Slope distance" : "Horizontal distance");
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kDistance), field
                                                                      ? "Slope distance from the base to the target"
                                                                      : "Horizontal distance from the base to the target");
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kVertical),
                  field ? "Vertical angle that is to be applied to the slope distance" : "Enabled only for 'Field' polars");
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kOrientation),
                  field ? "Orientation angle that is to be applied to the observed direction"
                        : "Enabled only for 'Field' polars");
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kIncludeHeight),
                  field ? "Calculate a height for the target point" : "Enabled only for 'Field' polars");
        const char* closed = "Enabled only for 'Field' polars and when 'Including elevation'";
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kInstrument),
                  field && elevation ? "Height of instrument needed for trig. heighting" : closed);
        EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kTargetHeight),
                  field && elevation ? "Height of target needed for trig. heighting" : closed);
    };
    expectOpen(false, false);
    click(CPolarCalcDlg::kField, true);
    expectOpen(true, false);
    click(CPolarCalcDlg::kIncludeHeight, true);
    expectOpen(true, true);
    click(CPolarCalcDlg::kPlan, true);
    // The height box stays checked under Plan but no longer opens the height fields.
    expectOpen(false, true);
    // Back under Field with the box still checked, then unchecked: the height fields must close
    // while the measured ones stay open.
    click(CPolarCalcDlg::kField, true);
    click(CPolarCalcDlg::kIncludeHeight, false);
    expectOpen(true, false);

    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kBase), "Name of the point from which the polar should be calculated");
    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kField), "Cater for slope distance and vertical angle");
    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kPlan), "Distances are on the horizontal");
    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kDirection), "Direction from the base to the target");
    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kTarget), "Name of the point to be created");
    EXPECT_EQ(AskedToolTip(dialog, CPolarCalcDlg::kSurface), "Surface on which the new point will be created");
    EXPECT_EQ(AskedToolTip(dialog, 1175), "Target station becomes Base station for subsequent calculations");
    EXPECT_EQ(AskedToolTip(dialog, IDCANCEL), "");
    dialog.DestroyWindow();

    ExpectCommandHelp(surveyPolar, 1213, "Polar_Calculation_Dialog.htm");
}

}  // namespace
