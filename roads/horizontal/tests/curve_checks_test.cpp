/*
 * Checks what the design criteria do to an alignment: superelevation rates, minimum transition
 * lengths, lane widths, the overlap check and the warnings in curve labels. DesignAt stores a
 * speed with its two criteria lines and then reads them into the settings that the alignment
 * methods consult, so it has to run before the method under test. Curve rows are either laid out
 * by Zigzag, which lets ComputeCurve fill in the chainages, or written field by field where a test
 * needs exact values. The settings and stored entries are shared between tests, so the fixture
 * clears them afterwards.
 */
#include <cmath>
#include <string>

#include "core/defaults.h"
#include "hor_alignment_fixture.h"
#include "horizontal/curve_criteria.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"
#include "shell/ang_subtract.h"
#include "shell/module_values.h"
#include "shell/super_rate.h"

namespace {

constexpr double kCheckPi = 3.14159265358979323846;

// A road whose design-speed criteria are set in the project and the
// program settings, and put back after each test.
class CurveChecksTest : public HorAlignmentTest {
protected:
    // Removes the stored entries as well as the settings in memory: a speed or criteria line left
    // in either place would change the rates and warnings of the next test.
    void TearDown() override {
        coreDeleteJobSection("RoadVDesign");
        coreDeleteJobItem("Vazuv", "VDesignFile");
        for (const char* section : {"RoadHDesign", "RoadSDesign"})
            coreDeleteSection(section);
        roadDesignSpeed() = 0;
        horDesignSettings() = HorDesignSettings{};
        HorAlignmentTest::TearDown();
    }
    // The extra text follows the [Vazuv] entries, so it must open with its own section header. A
    // null alignment is recorded as a failure but still returned, which is why callers assert on
    // the pointer before using it.
    CHorAlignment* Road(const std::string& design = "") {
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n" + design);
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        EXPECT_NE(alignment, nullptr);
        return alignment;
    }
    // Design checks on at the speed with the two criteria lines.
    static void DesignAt(int speed, const char* horizontal, const char* super) {
        coreSetJobDefaultInt("RoadVDesign", "Design", 1);
        coreSetJobDefaultInt("RoadVDesign", "Speed", speed);
        coreSetJobDefaultInt("RoadVDesign", "Pen", 5);
        char key[16];
        // The speed is part of the key, so 60 gives Speed60 in both sections and the criteria are
        // found only under the speed stored above.
        std::snprintf(key, sizeof key, "Speed%d", speed);
        coreSetDefault("RoadHDesign", key, horizontal);
        coreSetDefault("RoadSDesign", key, super);
        // Has to come last, because it reads the entries written above into the settings. A later
        // change to an entry needs another read to count.
        ReadHorDesignCriteria();
    }
    // PIs on a zigzag: bearings 0, 0.5, 0, lengths 300, 200, the last one's.
    static void Zigzag(CHorAlignment& a, double radius1, double radius2, double lastLength) {
        // Lays out four PIs with curves at 1 and 2, turning right and then left by 0.5 rad. The
        // tangent of such a curve is radius × tan 0.25, which decides whether two of them fit on
        // the 200 m between the PIs.
        HorCurveRec* rows = a.Rows();
        const double bearings[] = {0.0, 0.5, 0.0};
        const double lengths[] = {300.0, 200.0, lastLength};
        rows[0] = HorCurveRec{};
        // In the first row the radius field carries the start chainage, here 100, not a curve
        // radius.
        rows[0].radius = 100.0;
        for (int i = 1; i <= 3; ++i) {
            rows[i] = HorCurveRec{};
            rows[i].number = static_cast<short>(i);
            // Bearings run from the x axis towards y, so y takes the sine and x the cosine.
            rows[i].y = rows[i - 1].y + lengths[i - 1] * std::sin(bearings[i - 1]);
            rows[i].x = rows[i - 1].x + lengths[i - 1] * std::cos(bearings[i - 1]);
        }
        rows[1].radius = radius1;
        rows[2].radius = radius2;
        // The start and end chainages where the alignment computation puts them.
        rows[0].ecChainage = rows[0].etcChainage = rows[0].radius;
        // Curve 2 runs on from the chainages of curve 1, so the order matters. After the second
        // call next holds the chainage of the last PI, which goes into row 3.
        double next = 0.0;
        a.ComputeCurve(1, next);
        a.ComputeCurve(2, next);
        rows[3].radius = rows[3].bcChainage = rows[3].btcChainage = next;
        horState().piCount = 4;
    }
    // Ends each text with a bar, so one string comparison covers the wording, the order and the
    // number of messages, and an empty string means none was shown.
    static std::string MessagesShown() {
        std::string texts;
        for (const ModalRecord& r : uiModalRecords())
            texts += r.text + "|";
        return texts;
    }
};

}  // namespace

TEST(AngSubtractTable, TheSmallerAngleBetweenTwoDirections) {
    // Whole turns drop out and the order of the two directions does not matter: -4π - 0.3 and 0.2
    // lie 4π + 0.5 apart, which leaves 0.5.
    const struct {
        double a, b, angle;
    } cases[] = {
        {0.1, 2 * kCheckPi - 0.1, 0.2},
        {-0.1, 0.1, 0.2},
        {0.1, -0.1, 0.2},
        {3.0, 0.5, 2.5},
        {0.5, 3.0, 2.5},
        {0.0, kCheckPi, kCheckPi},
        {-4 * kCheckPi - 0.3, 0.2, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AngSubtract(c.a, c.b), c.angle, 1e-9) << c.a << ' ' << c.b;
}

TEST_F(CurveChecksTest, SuperelevationRatesComeFromTheBuiltInRowsOrTheCriteriaFile) {
    coreSetJobDefaultInt("RoadVDesign", "Speed", 60);
    // The sign of the radius, which gives the hand of the curve, has no effect. The second
    // argument comes back for 100 m, but it is no ceiling on the table: 110 m still gives 10.0
    // with 7.5 passed in.
    const struct {
        double radius, rate;
    } cases[] = {{762, 3.0}, {-762, 3.0}, {711, 3.25}, {5000, 2.0}, {100, 7.5}, {110, 10.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(SuperRateForRadius(c.radius, 7.5), c.rate, 1e-12) << c.radius;

    // A speed off the list takes the column of a tenth of it less three.
    roadDesignSpeed() = 85;
    // The speed held in memory wins over the job's 60, whose rows give 3.0 at 762 m and 3.25 at
    // 711 m.
    EXPECT_NEAR(SuperRateForRadius(738, 9), 5.0, 1e-12);

    // The project's criteria file has its own speeds and rows.
    const std::string file = (m_folder / "criteria.vdc").string();
    // The speeds name the columns in order, so the first figure of the rows below belongs to 85
    // and the zeros to 60.
    WritePrivateProfileString("SpeedRange", "Range", "85,60", file.c_str());
    WritePrivateProfileString("SuperGraph", "Super2.0", "1200,0", file.c_str());
    WritePrivateProfileString("SuperGraph", "Super2.5", "1100,0", file.c_str());
    WritePrivateProfileString("SuperGraph", "Super3.0", "1000,0", file.c_str());
    WritePrivateProfileString("SuperGraph", "Super3.5", "800,0", file.c_str());
    coreSetJobDefault("Vazuv", "VDesignFile", file.c_str());
    // 900 m lies halfway between the 1000 m of the 3.0 row and the 800 m of the 3.5 row, so the
    // rate is interpolated to 3.25.
    EXPECT_NEAR(SuperRateForRadius(900, 9), 3.25, 1e-12);
    // A file that is not there leaves the program settings' table.
    coreSetJobDefault("Vazuv", "VDesignFile", (m_folder / "missing.vdc").string().c_str());
    EXPECT_NEAR(SuperRateForRadius(738, 9), 5.0, 1e-12);
}

TEST_F(CurveChecksTest, MinimumTransitionLengths) {
    CHorAlignment* a = Road();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->MinTransitionLength(300, 0), 0.0);  // no criteria

    // 60 km/h rates 300 m at 6.82 %, held to the line's 6 %: 6 × 3.7 × 140
    // / 100 = 31.08 less the crossfall's 2/6 of it.
    DesignAt(60, "0,0,0,0,0,0,0,1000,24", "140,0,6");
    EXPECT_NEAR(a->MinTransitionLength(300, 50), 20.72, 1e-9);
    EXPECT_NEAR(a->MinTransitionLength(-300, 50), 20.72, 1e-9);
    // The eighth criteria figure is the radius from which no transition is asked for, and a radius
    // equal to it already counts.
    EXPECT_EQ(a->MinTransitionLength(1000, 50), 0.0);
    // The cap √(24 R) when a run-off of 1 in 1400 would be longer.
    DesignAt(60, "0,0,0,0,0,0,0,1000,24", "1400,0,6");
    // The run-off alone would give 6 × 3.7 × 1400 / 100 × 4/6 = 207.2 m; the cap, with the ninth
    // figure as its factor, holds it to 84.85 m.
    EXPECT_NEAR(a->MinTransitionLength(300, 50), std::sqrt(24.0 * 300), 1e-9);
    // No superelevation at all needs no transition.
    DesignAt(60, "0,0,0,0,0,0,0,1000,24", "140,0,0");
    EXPECT_EQ(a->MinTransitionLength(300, 50), 0.0);
}

TEST_F(CurveChecksTest, TheRateOfChangeRuleAndTheCrossfallOfTheOuterSide) {
    CHorAlignment* a = Road("[DesignCriteria]\nTRH_L=0\nQFactor=0.5\nStraightSuper=-3.0,-1.5\n");
    ASSERT_NE(a, nullptr);
    DesignAt(60, "0,0,0,0,0,0,0,1000,24", "140,0,6");
    // 216000 is the speed of 60 cubed, and the result is 30.84 m. The run-off rule would give only
    // 23.31 m for this curve.
    EXPECT_NEAR(a->MinTransitionLength(300, 0), 216000 / (300 * 46.7 * 0.5), 1e-9);
    // At 50 m the same rule asks for 185 m, so the cap of √1200 = 34.64 m decides.
    EXPECT_NEAR(a->MinTransitionLength(50, 0), std::sqrt(24.0 * 50), 1e-9);

    dbfKillCurrentClass();
    CHorAlignment* b = Road("[DesignCriteria]\nStraightSuper=-3.0,-1.5\nGDM=0\n");
    ASSERT_NE(b, nullptr);
    // The entries stored by DesignAt are still there; they only need reading again for the new
    // road.
    ReadHorDesignCriteria();
    // A left-hand curve runs off the left side's 3 %, a right-hand the 1.5 %.
    EXPECT_NEAR(b->MinTransitionLength(-300, 0), 31.08 * (1 - 3.0 / 6), 1e-9);
    // The left-hand curve needs 15.54 m and this one 23.31 m: the steeper the fall already on the
    // outer side, the less there is left to turn.
    EXPECT_NEAR(b->MinTransitionLength(300, 0), 31.08 * (1 - 1.5 / 6), 1e-9);
}

TEST_F(CurveChecksTest, LaneWidthsFromTheFirstRowPastTheChainage) {
    const std::string rows = "[SuperElevation_Width]\n0,3.5,3.6,1.0\n500,4.0,3.0\n800,0\n";
    CHorAlignment* a = Road(rows);
    ASSERT_NE(a, nullptr);
    const struct {
        // A row holds up to its own chainage and no further, so 0 already takes the 500 row. The
        // 800 row has a width of 0 and nothing follows it, so 700 and 900 both fall back to 3.7.
        double chainage, width;
    } single[] = {{-10, 3.5}, {0, 4.0}, {499.9, 4.0}, {700, 3.7}, {900, 3.7}};
    for (const auto& c : single)
        EXPECT_EQ(a->LaneWidthAt(c.chainage), c.width) << c.chainage;

    dbfKillCurrentClass();
    CHorAlignment* dual = Road("[Carriageways]\nDual=1\n" + rows);
    ASSERT_NE(dual, nullptr);
    // A dual road uses the columns after the first width and adds them: 3.6 + 1.0. The 500 row has
    // no last column, which counts as nothing and leaves 3.0.
    EXPECT_EQ(dual->LaneWidthAt(-10), 4.6);
    EXPECT_EQ(dual->LaneWidthAt(100), 3.0);
}

TEST_F(CurveChecksTest, OverlappingAndImpossibleCurvesAndACurvePastTheEnd) {
    CHorAlignment* a = Road();
    ASSERT_NE(a, nullptr);
    Zigzag(*a, 200, 200, 300);
    // The result is 1 when the curves fit and 0 when they do not; the second argument only
    // switches the messages. Here two tangents of 51.1 m fit on the 200 m.
    EXPECT_EQ(a->CheckCurveOverlaps(3, 1), 1);

    // Tangents of 127.7 m need 255.3 m of the 200 m between the PIs, an overlap of about 55.3 m.
    Zigzag(*a, 500, 500, 300);
    const HorCurveRec* rows = a->Rows();
    char overlap[64];
    std::snprintf(overlap, sizeof overlap, "Curves 1 and 2 overlap by %.3f|",
                  rows[1].ecChainage - rows[2].bcChainage);
    uiClearAnswers();
    EXPECT_EQ(a->CheckCurveOverlaps(3, 1), 0);
    EXPECT_EQ(MessagesShown(), overlap);
    uiClearAnswers();
    EXPECT_EQ(a->CheckCurveOverlaps(3, 0), 0);
    EXPECT_EQ(MessagesShown(), "");

    // The second curve's EC falls 28 m beyond a last PI 100 m on.
    Zigzag(*a, 200, 500, 100);
    uiClearAnswers();
    // The stored end chainage does not show this fault, since ComputeCurve adds the straight as a
    // positive distance and so puts the last PI after the EC.
    EXPECT_EQ(a->CheckCurveOverlaps(3, 1), 0);
    EXPECT_EQ(MessagesShown(), "The EC of curve 2 overlaps the last PI|");

    // Transitions averaging 100 m on an arc of 0.5 × 150 m.
    Zigzag(*a, 150, 200, 300);
    // Set after the chainages were computed, so only the comparison of the mean transition with
    // the plain arc length is put to the test.
    a->Rows()[1].trIn = a->Rows()[1].trOut = 100;
    uiClearAnswers();
    EXPECT_EQ(a->CheckCurveOverlaps(3, 1), 0);
    // Searched for rather than compared whole, so other messages about the same curve may stand
    // beside it.
    EXPECT_NE(
        MessagesShown().find("Curve 1 Impossible\nTransition length = 100.000 cannot be greater than the "
                             "original arc length = 75.000|"),
        std::string::npos)
        << MessagesShown();
}

TEST_F(CurveChecksTest, CurvesThatTouchDoNotOverlap) {
    CHorAlignment* a = Road();
    ASSERT_NE(a, nullptr);
    Zigzag(*a, 200, 200, 300);
    HorCurveRec* rows = a->Rows();
    // With transitions the curves meet at the ETC of one and the BTC of the next. Equal chainages
    // pass, and moving the BTC back by one millimetre is enough to fail.
    rows[1].trOut = 30;
    rows[1].etcChainage = 350.1234;
    rows[2].trIn = 30;
    rows[2].btcChainage = 350.1234;
    EXPECT_EQ(a->CheckCurveOverlaps(3, 0), 1);
    rows[2].btcChainage = 350.1224;
    EXPECT_EQ(a->CheckCurveOverlaps(3, 0), 0);
}

TEST_F(CurveChecksTest, DesignWarningsListedAndLabelled) {
    CHorAlignment* a = Road();
    ASSERT_NE(a, nullptr);
    // Differs from the warning pen of 5, so the returned pen tells whether a warning recoloured
    // the label. The overlap warning keeps 14.
    roadModules().horizontal.centreLinePen = 14;
    char text[256];
    const struct {
        const char* what;
        const char* criteria;
        double radius2;
        double straight;
        // Expected with a last argument of 1: the warning replaces the name. With 0 the label
        // keeps the name and puts the warning after it.
        const char* listing;
        const char* label;
        int pen;
    } cases[] = {
        {"none", "100,10,1000,0,0,3,50,250,24", 300, 100, "P1", "P1", 14},
        {"radius", "350,10,1000,0,0,3,50,1000,24", 300, 100,
         "  Warning: Radius < design criteria of 350.00m.",
         "P1\\NThe radius of 300.00 is less \\Nthan the minimum radius of 350.00", 5},
        {"long", "100,10,120,0,0,3,50,250,24", 300, 100,
         "  Warning: Curve length > design criteria of 120.00m",
         "P1\\NCurve Length of 150.00 is greater \\Nthan the maximum of 120.00", 5},
        // 5 + 4 × whole degrees of 40.5 for a deflection under 40.5 degrees.
        {"short", "100,5,1000,40.5,4,3,50,250,24", 300, 100,
         "  Warning: Curve length < design criteria 165.00m",
         "P1\\NCurve length 150.00 is less \\Nthan the minimum of 165.00", 5},
        {"transitions", "100,10,1000,0,0,3,50,400,24", 300, 100,
         "  Warning: Transition lengths < design criteria of 20.72m",
         "P1\\NTransition lengths of 15.00 are less than the minimum of 20.72", 5},
        {"compound", "100,10,1000,0,0,1.5,50,250,24", 600, 1.999,
         "  Warning: Compound Curve, R.ratio between adjacent curves > 1.500",
         "P1\\NCompound curve adjacent radii\\N(R1 = 600.00) / (R2 = 300.00) > 1.500", 5},
        {"broken-back", "100,10,1000,0,0,1.5,50,250,24", 600, 2.0,
         "  Warning: Tagent length between Broken-back curves < 50.00",
         "P1\\NBroken-back curves\\NTangent of 2.00 is less than 50.00", 5},
        {"overlap", "100,10,1000,0,0,3,50,250,24", 300, -0.5,
         "  Warning: This curve overlaps with the next curve.",
         "P1\\NThis curve overlaps with the next curve", 14},
    };
    for (const auto& c : cases) {
        DesignAt(60, c.criteria, "140,0,6");
        // Two right-hand curves, the first of 300 m through 0.5 rad.
        HorCurveRec* rows = a->Rows();
        for (int i = 0; i < 4; ++i)
            rows[i] = HorCurveRec{};
        // The leading star is not passed on: both forms show P1.
        std::snprintf(rows[1].name, sizeof rows[1].name, "*P1");
        rows[1].radius = 300, rows[1].deflection = 0.5, rows[1].turn = 1;
        // The shorter transition is the one measured against the 20.72 m. In the radius case 15 m
        // is too short as well, yet only the radius is reported, so a curve shows one warning and
        // the radius comes first.
        rows[1].trIn = 15, rows[1].trOut = 30;
        rows[1].bcChainage = 100, rows[1].ecChainage = 250, rows[1].etcChainage = 280;
        rows[2].radius = c.radius2, rows[2].deflection = 0.5, rows[2].turn = 1;
        // The first curve ends at 280, so straight is the tangent between the two. Under 2 m the
        // pair is judged as a compound curve by its radii, 600 / 300 = 2 against 1.5; from 2 m on
        // it is judged as broken-back against the 50 m.
        rows[2].btcChainage = 280 + c.straight;
        horState().piCount = 4;
        EXPECT_EQ(a->CurveLabel(1, text, sizeof text, 1), c.pen) << c.what;
        EXPECT_STREQ(text, c.listing) << c.what;
        EXPECT_EQ(a->CurveLabel(1, text, sizeof text, 0), c.pen) << c.what;
        EXPECT_STREQ(text, c.label) << c.what;
    }

    // The first and the last PI keep their names, a curve turning the other
    // way is no compound curve, and design checks off give no warnings.
    EXPECT_EQ(a->CurveLabel(0, text, sizeof text, 1), 14);
    EXPECT_STREQ(text, "");
    a->Rows()[2].turn = -1;
    a->Rows()[2].btcChainage = 281;
    DesignAt(60, "100,10,1000,0,0,1.5,50,250,24", "140,0,6");
    a->CurveLabel(1, text, sizeof text, 1);
    EXPECT_STREQ(text, "P1");
    // Below the 100 m minimum still stored, so only the switched-off checks keep the warning away.
    a->Rows()[1].radius = 50;
    coreSetJobDefaultInt("RoadVDesign", "Design", 0);
    ReadHorDesignCriteria();
    EXPECT_EQ(a->CurveLabel(1, text, sizeof text, 0), 14);
    EXPECT_STREQ(text, "P1");
}

TEST_F(CurveChecksTest, ClearingTheCriteriaEndsTheWarnings) {
    CHorAlignment* a = Road();
    ASSERT_NE(a, nullptr);
    DesignAt(60, "350,10,1000,0,0,3,50,1000,24", "140,0,6");
    EXPECT_STREQ(a->HorizontalCriteria(), "350,10,1000,0,0,3,50,1000,24");
    EXPECT_STREQ(a->SuperCriteria(), "140,0,6");
    EXPECT_EQ(horDesignSettings().warningPen, 5);
    // Empties the horizontal line and leaves the superelevation line. Without the first no
    // transition is asked for, where 300 m needed 20.72 m before.
    ClearHorDesignCriteria();
    EXPECT_STREQ(a->HorizontalCriteria(), "");
    EXPECT_STREQ(a->SuperCriteria(), "140,0,6");
    EXPECT_EQ(a->MinTransitionLength(300, 0), 0.0);
}
