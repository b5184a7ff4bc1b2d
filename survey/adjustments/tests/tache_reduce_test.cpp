// The tacheometric reduction on books typed into the tacheometry sheet and a
// point database holding the stations and orientation points: the points
// observed added as new points with the book's suffix, the station stored
// back as confirmed, the orientation dialog only after orientation rows, and
// Cancel ending the run with what was added kept.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "survey/adjustments/tache_reduce.h"
#include "survey/entry/survey_settings_books.h"
#include "tache_book_fixture.h"

namespace {

// Types book rows into the tacheometry sheet, runs the reduction and compares the points added,
// the report lines and the dialog captions with values worked here. The fixture stores the known
// points and opens a new book; each test then writes rows and collects answers, and Reduce queues
// those answers behind the Print Manager's and starts the run. Answers must stand in the order the
// dialogs open: for a set-up with orientation rows the orientation dialog, then the set-up dialog.
// Expected positions take the circle reading plus the orientation correction as the bearing, with
// y east and x north.
double TacheDegrees(double d) {
    return d * std::numbers::pi / 180;
}

// Row codes as the tests use them: "{" begins a set-up, "%" is an orientation reading, and "t",
// "e" and "p" are points. With a the elevation, a "t" distance is reduced by cos² a and an "e"
// distance by cos a, while a "p" distance is already horizontal. The height column is subtracted
// as a staff reading for "t" and "e", but added for "p".
class TacheReduceTest : public TacheBookTest {
protected:
    // AddPoint takes y, x and then z. The queue is cleared last, so that nothing left from opening
    // the book is met by the reduction's dialogs.
    void SetUp() override {
        TacheBookTest::SetUp();
        NorthEast(false);
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        AddPoint("S1", 1000.0, 2000.0, 100.0);
        AddPoint("R1", 1000.0, 2500.0);  // due north of S1
        AddPoint("S2", 1200.0, 1800.0, 95.0);
        surveyNewTache();
        ASSERT_NE(surveyTacheBook().Window(), nullptr);
        uiClearAnswers();
    }
    // Row r: the angles in D.MMSS as the sheet holds them.
    void Row(int r, const char* code, const char* name, double h = 0, double v = 0, double d = 0,
             double height = 0) {
        // Columns 3 to 6 hold the horizontal reading, the vertical reading, the distance and the
        // height, the last being the instrument height on a "{" row. Arguments left out are
        // written as zeros.
        TacheSheet().TextRC(r, 1, code);
        TacheSheet().TextRC(r, 2, name);
        TacheSheet().NumberRC(r, 3, h);
        TacheSheet().NumberRC(r, 4, v);
        TacheSheet().NumberRC(r, 5, d);
        TacheSheet().NumberRC(r, 6, height);
    }
    // The first set-up: S1 oriented on R1 read at 340, so the correction is 20.
    void FirstSetup() {
        // R1 lies due north, so a reading of 340 needs 20 degrees to reach 360. T1's staff reading
        // equals the instrument height and the two cancel in its height. T3 carries a vertical
        // reading of 71 that must not shorten its distance of 40.
        Row(1, "{", "S1", 0, 0, 0, 1.55);
        Row(2, "%", "R1", 340.0);
        Row(3, "t", "T1", 350.0, 84.0, 100.0, 1.55);
        Row(4, "e", "T2", 90.0, 84.0, 100.0, 1.2);
        Row(5, "p", "T3", 180.0, 71.0, 40.0, -2.5);
    }
    // The reduction's dialogs answered in turn, after the report's Print
    // Manager.
    void Answer(int result, const std::string& steps = {}) { m_answers.push_back({result, steps}); }
    // The first IDOK is for the Print Manager, which comes before the dialogs. The report is
    // cleared so that Listed sees this run alone, and the answers are dropped once queued so that
    // a second Reduce in the same test starts with none.
    void Reduce() {
        m_report.Clear();
        uiQueueAnswer(IDOK);
        for (const ModalAnswer& answer : m_answers)
            uiQueueAnswer(answer.result, answer.text);
        m_answers.clear();
        surveyReduceTache();
    }
    // Matches a part of a line, so the blanks inside the text looked for pin the columns, while
    // anything may follow it.
    bool Listed(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Walks the whole database until the reference comes back as 0 and returns every record of the
    // name, since a name can occur more than once. Callers check the size before they index the
    // result.
    static std::vector<SURVCOORD> PointsNamed(const char* name) {
        std::vector<SURVCOORD> found;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::string(rec.name) == name)
                found.push_back(rec);
        return found;
    }
    // The reduction's dialogs, the Print Manager left out.
    static std::vector<std::string> DialogsShown() {
        std::vector<std::string> captions;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Dialog" && record.caption != "Print Manager")
                captions.push_back(record.caption);
        return captions;
    }

private:
    // Held back until Reduce so that the Print Manager's answer can go into the queue ahead of
    // them.
    std::vector<ModalAnswer> m_answers;
};

TEST_F(TacheReduceTest, ThePointsOfASetUpAreAddedWithTheSuffixFromTheOrientedStation) {
    FirstSetup();
    Answer(IDOK);                 // "Orientation Details": the proposed 20 degrees
    Answer(IDOK, "type 1268 a");  // "Station setup details": suffix a
    Reduce();
    EXPECT_EQ(tacheBookSettings().suffix, 'a');
    const std::vector<SURVCOORD> t1 = PointsNamed("T1a");
    ASSERT_EQ(t1.size(), 1u);
    // 350 + 20 = 10 degrees, s = 100 cos² 6 = 98.907.
    const double s = 100 * std::pow(std::cos(TacheDegrees(6)), 2);
    EXPECT_NEAR(t1[0].y, 1000.0 + s * std::sin(TacheDegrees(10)), 1e-6);
    EXPECT_NEAR(t1[0].x, 2000.0 + s * std::cos(TacheDegrees(10)), 1e-6);
    // Height of station plus rise, the instrument and staff heights cancelling at 1.55. The last
    // term grows with the square of the distance and is about 0.0007 here, far above the
    // tolerance, so leaving it out would fail.
    EXPECT_NEAR(t1[0].z, 100.0 + s * std::tan(TacheDegrees(6)) + 6.828885400313972e-8 * s * s, 1e-6);
    const std::vector<SURVCOORD> t2 = PointsNamed("T2a");
    ASSERT_EQ(t2.size(), 1u);
    const double e = 100 * std::cos(TacheDegrees(6));  // 99.452, at bearing 110
    EXPECT_NEAR(t2[0].y, 1000.0 + e * std::sin(TacheDegrees(110)), 1e-6);
    EXPECT_NEAR(t2[0].x, 2000.0 + e * std::cos(TacheDegrees(110)), 1e-6);
    const std::vector<SURVCOORD> t3 = PointsNamed("T3a");
    ASSERT_EQ(t3.size(), 1u);
    // The bearing is 180 + 20 = 200 degrees, whose cosine is minus that of 20. The distance stays
    // 40 in spite of the vertical reading.
    EXPECT_NEAR(t3[0].x, 2000.0 - 40.0 * std::cos(TacheDegrees(20)), 1e-6);
    // The height of a "p" row is added with its sign: 100 + 1.55 - 2.5 = 99.05.
    EXPECT_NEAR(t3[0].z, 100.0 + 1.55 - 2.5, 1e-9);
    // The surface number is in the low byte, so the rest of the field is masked off.
    EXPECT_EQ(t3[0].surface & 0xff, 1);
    // The suffix is part of the stored name; no second point goes in under the bare one.
    EXPECT_TRUE(PointsNamed("T1").empty());

    EXPECT_TRUE(Listed("  Tacheometric Reduction"));
    EXPECT_TRUE(Listed("  Orientation Corrections from S1"));
    // The correction listed as the one used, not as 0 - 340.
    EXPECT_TRUE(Listed("  R1                340 00 00     0 00 00    20 00 00    500.000"));
    EXPECT_TRUE(Listed("  Reductions From ....... S1"));
    EXPECT_TRUE(Listed("  Instrument Height  1.550"));
    EXPECT_TRUE(Listed("  T1a               10 00 00      98.907"));
    EXPECT_TRUE(Listed("  T2a              110 00 00      99.452"));
    const std::vector<std::string> dialogs = DialogsShown();
    // The point dialog would have shown up here as well: both S1 and R1 were found without asking.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], "Orientation Details");
    EXPECT_EQ(dialogs[1], "Station setup details");
}

TEST_F(TacheReduceTest, TheSheetIsOnlyReadAndTheStationStoredAsConfirmed) {
    FirstSetup();
    // Cleared after the rows are typed, so that the flag still being 0 at the end shows the run
    // wrote nothing to the sheet.
    TacheSheet().Modified(0);
    Answer(IDOK);
    Answer(IDOK, "type 1040 101.250");  // the station's height
    Reduce();
    EXPECT_EQ(TacheSheet().Modified(), 0);
    EXPECT_EQ(TacheSheet().TextRC(3, 2), "T1");
    const std::vector<SURVCOORD> station = PointsNamed("S1");
    // A single S1 means the confirmed station replaced the stored one and was not added beside it.
    ASSERT_EQ(station.size(), 1u);
    EXPECT_NEAR(station[0].z, 101.25, 1e-9);
    // The points are worked from the height just typed, not the 100 stored before: 101.25 + 1.55 -
    // 2.5 = 100.30.
    EXPECT_NEAR(PointsNamed("T3")[0].z, 101.25 + 1.55 - 2.5, 1e-9);
}

TEST_F(TacheReduceTest, ANorthEastDrawingListsXBeforeY) {
    Row(1, "{", "S2", 0, 0, 0, 1.5);
    Row(2, "e", "P1", 90.0, 90.0, 50.0, 1.5);  // due east: y 1250
    // The second pass adds another P1 beside the first, so the checks look at the report alone and
    // not at the database.
    for (const bool northEast : {false, true}) {
        NorthEast(northEast);
        // There is no "%" row, so the set-up dialog is the only one to answer in each pass.
        Answer(IDOK);
        Reduce();
        const char* heading = northEast ? "  Coordinates (V,H,Z)      1800.000     1200.000    95.000"
                                        : "  Coordinates (H,V,Z)      1200.000     1800.000    95.000";
        const char* columns =
            northEast ? "      V Ord        H Ord     Z Ord" : "      H Ord        V Ord     Z Ord";
        const char* point = northEast ? "    1800.000     1250.000" : "    1250.000     1800.000";
        EXPECT_TRUE(Listed(heading)) << northEast;
        EXPECT_TRUE(Listed(columns)) << northEast;
        EXPECT_TRUE(Listed(point)) << northEast;
    }
}

TEST_F(TacheReduceTest, TheCorrectionsCheckedInTheSetUpApplyToItsPoints) {
    // Two set-ups on the same station with equal sights: what differs between P1 and P2 can come
    // only from the boxes checked in each dialog.
    Row(1, "{", "S2", 0, 0, 0, 1.5);
    Row(2, "e", "P1", 90.0, 90.0, 1000.0, 1.5);
    Row(3, "{", "S2", 0, 0, 0, 1.5);
    Row(4, "e", "P2", 90.0, 90.0, 1000.0, 1.5);
    Answer(IDOK, "check 1272");  // sea level: 1000 less 95 / 6373000 of it
    Answer(IDOK);                // the next set-up's boxes start unchecked
    Reduce();
    ASSERT_EQ(PointsNamed("P1").size(), 1u);
    ASSERT_EQ(PointsNamed("P2").size(), 1u);
    // S2 is 95 high, so the distance loses 95 / 6373000 * 1000 = 0.0149 and becomes 999.985, as
    // the report lists it.
    EXPECT_NEAR(PointsNamed("P1")[0].y, 1200.0 + 1000.0 - 95.0 / 6373000 * 1000.0, 1e-6);
    EXPECT_NEAR(PointsNamed("P2")[0].y, 1200.0 + 1000.0, 1e-6);
    EXPECT_TRUE(Listed("  P1                90 00 00     999.985"));
}

TEST_F(TacheReduceTest, ASecondPointOfTheSameNameIsAddedBesideTheFirst) {
    // This name is what T1 becomes with suffix a, so the reduced point meets one already stored.
    AddPoint("T1a", 5.0, 5.0);
    Row(1, "{", "S2", 0, 0, 0, 1.5);
    Row(2, "e", "T1", 0.0, 90.0, 30.0, 1.5);
    Answer(IDOK, "type 1268 a");
    Reduce();
    const std::vector<SURVCOORD> found = PointsNamed("T1a");
    ASSERT_EQ(found.size(), 2u);
    // The order in which the database returns the two is not relied on. The new one is due north
    // at 1800 + 30 = 1830, the old one at 5.
    const bool placed = std::fabs(found[0].x - 1830.0) < 1e-6 || std::fabs(found[1].x - 1830.0) < 1e-6;
    EXPECT_TRUE(placed);
}

TEST_F(TacheReduceTest, WithoutOrientationRowsOnlyTheSetUpDialogAndTheCorrectionTyped) {
    Row(1, "{", "S2", 0, 0, 0, 1.5);
    Row(2, "e", "P1", 10.0, 90.0, 50.0, 1.5);
    Answer(IDOK, "type 1110 5.0000");  // 5 degrees typed
    Reduce();
    EXPECT_EQ(DialogsShown(), std::vector<std::string>{"Station setup details"});
    const std::vector<SURVCOORD> p = PointsNamed("P1");
    ASSERT_EQ(p.size(), 1u);
    // Circle reading 10 plus the typed 5 gives a bearing of 15 degrees.
    EXPECT_NEAR(p[0].y, 1200.0 + 50.0 * std::sin(TacheDegrees(15)), 1e-6);
    // A level sight with staff and instrument both at 1.5 leaves just the squared distance term,
    // about 0.00017 at 50, which the tolerance of 1e-9 can see.
    EXPECT_NEAR(p[0].z, 95.0 + 6.828885400313972e-8 * 50.0 * 50.0, 1e-9);
}

TEST_F(TacheReduceTest, OrientationRowsAfterObservationsOpenBothDialogsAgainOnTheEnlargedSet) {
    AddPoint("R2", 1500.0, 2000.0);  // due east of S1
    Row(1, "{", "S1", 0, 0, 0, 1.55);
    Row(2, "%", "R1", 340.0);
    Row(3, "e", "A", 0.0, 90.0, 10.0, 1.55);
    Row(4, "%", "R2", 70.0);  // also 20 degrees
    Row(5, "e", "B", 0.0, 90.0, 10.0, 1.55);
    // Orientation and set-up dialogs for A, then both again for B, because row 4 enlarged the set
    // in between.
    for (int i = 0; i < 4; ++i)
        Answer(IDOK);
    Reduce();
    const std::vector<std::string> dialogs = DialogsShown();
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(dialogs[2], "Orientation Details");
    ASSERT_EQ(PointsNamed("B").size(), 1u);
    // R1 and R2 both call for 20 degrees (360 - 340 and 90 - 70), so their mean is 20 and B's
    // bearing is 0 + 20.
    EXPECT_NEAR(PointsNamed("B")[0].y, 1000.0 + 10.0 * std::sin(TacheDegrees(20)), 1e-6);
    EXPECT_TRUE(Listed("  R2                 70:00:00    90:00:00    20:00:00    500.000") ||
                Listed("  R2                 70 00 00    90 00 00    20 00 00    500.000"));
}

TEST_F(TacheReduceTest, ARemarkRowLeavesTheSetUpWaitingForItsFirstObservation) {
    AddPoint("R3", 1700.0, 1800.0);  // due east of S2
    Row(1, "{", "S1", 0, 0, 0, 1.55);
    Row(2, "%", "R1", 340.0);
    // A row of code "c", like the "x" further down, is no observation. The dialogs must still wait
    // for the "e" row after it, or A would be reduced without the correction.
    Row(3, "c", "after the backsight");
    Row(4, "e", "A", 0.0, 90.0, 10.0, 1.55);
    Row(5, "{", "S2", 0, 0, 0, 1.5);
    Row(6, "%", "R3", 80.0);  // a correction of 10
    Row(7, "x", "new hub");
    Row(8, "e", "B", 0.0, 90.0, 10.0, 1.5);
    for (int i = 0; i < 4; ++i)
        Answer(IDOK);
    Reduce();
    // One pair of dialogs for each set-up; a remark taken for an observation would break this
    // order.
    const std::vector<std::string> expected{"Orientation Details", "Station setup details", "Orientation Details",
                                            "Station setup details"};
    EXPECT_EQ(DialogsShown(), expected);
    ASSERT_EQ(PointsNamed("A").size(), 1u);
    EXPECT_NEAR(PointsNamed("A")[0].y, 1000.0 + 10.0 * std::sin(TacheDegrees(20)), 1e-6);
    ASSERT_EQ(PointsNamed("B").size(), 1u);
    // B uses S2's own correction, 90 - 80 = 10, and not the 20 of the set-up before.
    EXPECT_NEAR(PointsNamed("B")[0].y, 1200.0 + 10.0 * std::sin(TacheDegrees(10)), 1e-6);
    EXPECT_TRUE(Listed("  Reductions From ....... S2"));
}

TEST_F(TacheReduceTest, AFurtherOrientationIsFromTheStationAsConfirmed) {
    AddPoint("R2", 1500.0, 2000.0);
    Row(1, "{", "S1", 0, 0, 0, 1.55);
    Row(2, "%", "R1", 340.0);
    Row(3, "e", "A", 0.0, 90.0, 10.0, 1.55);
    Row(4, "%", "R2", 70.0);
    Row(5, "e", "B", 0.0, 90.0, 10.0, 1.55);
    Answer(IDOK);
    // 1038 is the station's y, typed in the first set-up dialog, after the first orientation was
    // worked and before R2's row is reached.
    Answer(IDOK, "type 1038 1100.000");  // S1 moved 100 east, towards R2
    Answer(IDOK);
    Answer(IDOK);
    Reduce();
    // From 1100, 2000: R1 510 away at 348 41 24, R2 400 due east.
    EXPECT_TRUE(Listed("  R2                 70 00 00    90 00 00    20 00 00    400.000"));
    // R1 was booked before the move, yet it is worked again from the new place: 348 41 24 less 340
    // is 8 41 24.
    EXPECT_TRUE(Listed("  R1                340 00 00   348 41 24     8 41 24    509.902"));
}

TEST_F(TacheReduceTest, CancelEndsTheRunKeepingThePointsAddedBefore) {
    struct Case {
        int answered;  // dialogs answered OK before the Cancel
        std::vector<std::string> kept, absent;
    };
    // The rows call for three dialogs: orientation and set-up for S1, then the set-up alone for
    // S2, which has no "%" row. The number answered says which of them gets the Cancel. Points go
    // in only after their own set-up dialog is accepted, so T1 and T3 survive just in the last
    // case.
    const Case cases[] = {
        {0, {}, {"T1", "U1"}},      // the orientation dialog
        {1, {}, {"T1", "U1"}},      // the first set-up dialog
        {2, {"T1", "T3"}, {"U1"}},  // the second set-up's
    };
    for (const Case& c : cases) {
        // Each case needs an empty database and a new book. The fixture is taken down and built
        // again by hand, which keeps the calls paired with those the test framework makes around
        // the test.
        TearDown();
        SetUp();
        FirstSetup();
        Row(6, "{", "S2", 0, 0, 0, 1.5);
        Row(7, "e", "U1", 0.0, 90.0, 20.0, 1.5);
        for (int i = 0; i < c.answered; ++i)
            Answer(IDOK);
        Answer(IDCANCEL);
        Reduce();
        for (const std::string& name : c.kept)
            EXPECT_EQ(PointsNamed(name.c_str()).size(), 1u) << c.answered << " " << name;
        for (const std::string& name : c.absent)
            EXPECT_TRUE(PointsNamed(name.c_str()).empty()) << c.answered << " " << name;
    }
}

TEST_F(TacheReduceTest, AStationNotObtainedEndsTheRun) {
    Row(1, "{", "NOWHERE", 0, 0, 0, 1.5);
    Row(2, "e", "P1", 10.0, 90.0, 50.0, 1.5);
    Answer(IDCANCEL);  // the point dialog asking for NOWHERE
    Reduce();
    EXPECT_TRUE(PointsNamed("P1").empty());
    // The only dialog is the one asking for the point; the set-up dialog is never reached.
    EXPECT_EQ(DialogsShown().size(), 1u);
}

TEST_F(TacheReduceTest, RowsBeforeTheFirstSetUpAreNotReducedFromNowhere) {
    // R1 is a stored point, so the row is passed over for its place before the first "{" and not
    // because the point is lacking.
    Row(1, "%", "R1", 340.0);
    Row(2, "e", "LOOSE", 0.0, 90.0, 25.0, 1.5);
    Row(3, "{", "S2", 0, 0, 0, 1.5);
    Row(4, "e", "P1", 0.0, 90.0, 50.0, 1.5);
    Answer(IDOK);  // the set-up dialog of S2, the only dialog
    Reduce();
    EXPECT_TRUE(PointsNamed("LOOSE").empty());
    EXPECT_EQ(PointsNamed("P1").size(), 1u);
    // The early "%" row is not carried into S2 either, otherwise an orientation dialog would have
    // opened first.
    EXPECT_EQ(DialogsShown(), std::vector<std::string>{"Station setup details"});
    EXPECT_TRUE(Listed("  Row 1 before the first set-up is not reduced"));
    EXPECT_TRUE(Listed("  Row 2 before the first set-up is not reduced"));
}

// Sights laid out from known points in every quadrant, on both faces and
// with an index error of either sign, booked as the instrument would read
// them: the reduced points land back on the points laid out.
TEST_F(TacheReduceTest, SightsLaidOutInEveryQuadrantComeBackOnEitherFaceWithTheIndexError) {
    AddPoint("R3", 1700.0, 1800.0);  // due east of S2
    // What is laid out in the field. The readings booked from it are worked backwards below, and
    // the same values are the answers expected at the end.
    struct Sight {
        const char* name;
        char code;
        int deg, min, sec;       // the true bearing
        double elevation;        // degrees above level
        bool faceRight;
        double horizontal;       // the true horizontal distance
        double staff;            // staff reading, or the height of a "p" row
    };
    constexpr double pi = std::numbers::pi;
    const auto dmsAngle = [](int d, int m, int s) { return (d + m / 60.0 + s / 3600.0) * pi / 180; };
    // Packs an angle as D.MMSS. Rounding to whole seconds comes before the split, so neither
    // minutes nor seconds can reach 60. 17 12 40 is 61960 seconds: 17 + 12 / 100 + 40 / 10000 =
    // 17.1240. The angle must not be negative, or the remainders would be too.
    const auto packed = [](double radians) {
        const long seconds = std::lround(radians * 180 / pi * 3600);
        return static_cast<double>(seconds / 3600) + (seconds / 60 % 60) / 100.0 + (seconds % 60) / 10000.0;
    };
    // Within this test the name SetUp means this struct and hides the fixture's method.
    struct SetUp {
        const char* station;
        double y, x, z, instrument;
        const char* reference;
        double referenceReading;  // degrees
        double orientation;       // degrees the reference reading is off
        int indexSeconds;         // the instrument reads this much too little
        std::vector<Sight> sights;
    };
    // The orientation has to agree with the reference: 360 - 340 = 20 for R1 due north and 90 - 80
    // = 10 for R3 due east. The bearings reach all four quadrants, and the two index errors have
    // opposite signs.
    const std::vector<SetUp> setups{
        {"S1", 1000.0, 2000.0, 100.0, 1.55, "R1", 340.0, 20.0, 30,
         {{"Q1", 't', 37, 12, 40, 6.5, false, 83.417, 1.2},
          {"Q2", 'e', 128, 5, 10, -4.25, true, 140.25, 2.05},
          {"Q3", 't', 221, 47, 30, 2.0, true, 61.003, 0.85},
          {"Q4", 'e', 316, 30, 0, -8.0, false, 27.5, 1.5},
          {"W1", 't', 5, 10, 0, 1.0, false, 44.4, 1.4},
          {"H1", 'p', 250, 0, 0, 0.0, false, 12.345, -0.75}}},
        {"S2", 1200.0, 1800.0, 95.0, 1.43, "R3", 80.0, 10.0, -45,
         {{"Q5", 'e', 300, 15, 15, 3.75, true, 75.125, 1.0},
          {"Q6", 't', 170, 0, 5, -1.5, false, 210.0, 2.5}}},
    };
    int r = 1;
    std::string setupSteps[2];
    for (std::size_t k = 0; k < setups.size(); ++k) {
        const SetUp& u = setups[k];
        Row(r++, "{", u.station, 0, 0, 0, u.instrument);
        Row(r++, "%", u.reference, u.referenceReading);
        for (const Sight& s : u.sights) {
            const double bearing = dmsAngle(s.deg, s.min, s.sec);
            double reading = bearing - u.orientation * pi / 180;
            // W1 at 5 10 00 less 20 degrees is -14 50 00, booked as 345 10 00 as a circle would
            // show it.
            if (reading < 0)
                reading += 2 * pi;
            const double a = s.elevation * pi / 180;
            // Face left reads 90 less the elevation, face right 270 plus it: Q2 at -4.25 face
            // right reads 265.75.
            const double zenith = s.faceRight ? 1.5 * pi + a : pi / 2 - a;
            // The instrument reads too little by the index error, so the error is taken off here
            // and typed into the dialog as a correction to be added back.
            const double booked = zenith - u.indexSeconds * pi / (180 * 3600);
            // The inverse of the reduction: dividing by cos² or cos of the elevation gives the
            // distance that reduces to the true horizontal one.
            const double distance =
                s.code == 't' ? s.horizontal / std::pow(std::cos(a), 2) : s.code == 'e' ? s.horizontal / std::cos(a)
                                                                                         : s.horizontal;
            Row(r++, std::string(1, s.code).c_str(), s.name, packed(reading), packed(booked), distance, s.staff);
        }
        // Packs the seconds as D.MMSS, 30 as 0.0030 and 45 as 0.0045, which holds below 60
        // seconds. The sign is put in front as text.
        const double index = std::abs(u.indexSeconds) / 10000.0;
        setupSteps[k] = std::string("type 1266 ") + (u.indexSeconds < 0 ? "-" : "") + std::to_string(index);
    }
    // Each set-up opens two dialogs, and the index correction belongs to the second.
    for (const std::string& steps : setupSteps) {
        Answer(IDOK);  // the proposed orientation
        Answer(IDOK, steps);
    }
    Reduce();
    for (const SetUp& u : setups) {
        for (const Sight& s : u.sights) {
            const std::vector<SURVCOORD> found = PointsNamed(s.name);
            ASSERT_EQ(found.size(), 1u) << s.name;
            const double bearing = dmsAngle(s.deg, s.min, s.sec);
            const double a = s.elevation * pi / 180;
            // The booked readings are packed to the second and the sheet
            // keeps three decimals of distance: a millimetre is the reach.
            EXPECT_NEAR(found[0].y, u.y + s.horizontal * std::sin(bearing), 1e-3) << s.name;
            EXPECT_NEAR(found[0].x, u.x + s.horizontal * std::cos(bearing), 1e-3) << s.name;
            // The two ways of height again: a "p" row adds its height to the instrument's, a sight
            // subtracts the staff and adds the rise and the squared distance term.
            const double z = s.code == 'p' ? u.z + u.instrument + s.staff
                                           : u.z + u.instrument - s.staff + s.horizontal * std::tan(a) +
                                                 6.828885400313972e-8 * s.horizontal * s.horizontal;
            EXPECT_NEAR(found[0].z, z, 1e-3) << s.name;
        }
    }
}

TEST_F(TacheReduceTest, WithoutABookLoadedNothingIsReduced) {
    TacheSheet().Modified(0);
    TacheSheet().DestroyWindow();
    // Cleared once the sheet is gone, so that the first record below is the reduction's own
    // message.
    uiClearAnswers();
    // Called directly, since Reduce would queue an answer for a Print Manager that is not expected
    // here.
    surveyReduceTache();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].text, "No fieldbook loaded");
}

}  // namespace
