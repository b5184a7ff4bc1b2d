// What every calculation shares: the command's flow, the listing's angles and
// order, and the new point's record.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "survey/calculations/calc_command.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/calc_points.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

namespace {

// The minutes and seconds are added to the degrees, so a negative angle is made by negating the
// whole result: -Radians(10, 30, 0) is -10.5°, while Radians(-10, 30, 0) would be -9.5°.
double Radians(int degrees, int minutes, double seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * std::numbers::pi / 180.0;
}

class CalcFoundation : public tSurveyDialogTest {
protected:
    // The calculation state is shared by the whole process, so it is put back to its defaults
    // here; otherwise a separator or station name set in one test would reach the next.
    void TearDown() override {
        surveyCalcState() = SurveyCalcState{};
        tSurveyDialogTest::TearDown();
    }
};

struct AngleCase {
    double radians;
    char separator;
    const char* listed;
};

TEST_F(CalcFoundation, AnglesListAsWholeSecondsWithTheSeparator) {
    // Rounding to whole seconds must carry upwards: 10 59 59.6 becomes 11 00 00, and 359 59 59.7
    // reaches 360° and starts again at 0. Degrees fill three places with blanks, a minus sign
    // taking one of them; minutes and seconds are zero filled.
    const AngleCase cases[] = {
        {Radians(123, 45, 6), ' ', "123 45 06"},
        {Radians(5, 4, 3), ':', "  5:04:03"},
        {Radians(10, 59, 59.6), ' ', " 11 00 00"},
        {Radians(0, 59, 59.6), ' ', "  1 00 00"},
        {Radians(10, 30, 29.4), ' ', " 10 30 29"},
        {Radians(359, 59, 59.7), ' ', "  0 00 00"},
        {0.0, ' ', "  0 00 00"},
        {-Radians(10, 30, 0), ' ', "-10 30 00"},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.listed);
        surveyCalcState().dmsSeparator = c.separator;
        EXPECT_EQ(surveyCalcAngle(c.radians), c.listed);
    }
}

TEST_F(CalcFoundation, CoordinatesAndTheirHeadsListYFirstUnlessNorthEast) {
    // The letters are held y first, then x, like the coordinate arguments; north-east order swaps
    // both pairs on the way out.
    surveyCalcState().axis = {'E', 'N'};
    for (bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        double first = 0, second = 0;
        surveyCalcListOrder(-12.5, 340.25, first, second);
        char firstHead = 0, secondHead = 0;
        surveyCalcAxisOrder(firstHead, secondHead);
        EXPECT_EQ(first, northEast ? 340.25 : -12.5);
        EXPECT_EQ(second, northEast ? -12.5 : 340.25);
        EXPECT_EQ(firstHead, northEast ? 'N' : 'E');
        EXPECT_EQ(secondHead, northEast ? 'E' : 'N');
    }
    // An unset axis letter is listed as a blank, so the head keeps its width.
    surveyCalcState().axis = {'\0', 'X'};
    NorthEast(false);
    char firstHead = 0, secondHead = 0;
    surveyCalcAxisOrder(firstHead, secondHead);
    EXPECT_EQ(firstHead, ' ');
    EXPECT_EQ(secondHead, 'X');
}

TEST_F(CalcFoundation, ANewPointIsTrimmedNamedOnTheDestinationSurface) {
    surveyCalcState().destinationSurface = 7;
    // Blanks go before the name is cut to 16 characters; cutting first would spend two places on
    // the leading blanks and lose the final 45.
    const SURVCOORD rec = surveyCalcNewPoint("  C12345678901234567  ", 1.5, -2.5, 0);
    EXPECT_STREQ(rec.name, "C123456789012345");
    EXPECT_EQ(rec.y, 1.5);
    EXPECT_EQ(rec.x, -2.5);
    EXPECT_EQ(rec.z, 0.0);
    EXPECT_EQ(rec.surface, 7);
    EXPECT_EQ(rec.features, 0);
    for (std::uint32_t line : rec.lines)
        EXPECT_EQ(line, 0u);
}

TEST_F(CalcFoundation, AStationAskedForIsReadBackFromTheDatabase) {
    AddPoint("A1", 10, 20, 3);
    // B7 is not stored, so the lookup has to ask; the answer replaces name as well as filling rec,
    // and a cancelled dialog gives reference 0.
    std::string name = "B7";
    SURVCOORD rec{};
    // The point dialog names an existing point instead.
    uiQueueAnswer(0, "type 9015 A1; press 9016");
    const unsigned ref = surveyCalcLookup(name, rec);
    EXPECT_NE(ref, 0u);
    EXPECT_EQ(name, "A1");
    EXPECT_EQ(rec.y, 10.0);
    EXPECT_EQ(rec.x, 20.0);
    EXPECT_EQ(rec.z, 3.0);
    uiQueueAnswer(IDCANCEL);
    name = "B8";
    EXPECT_EQ(surveyCalcLookup(name, rec), 0u);
}

// CountingDialog is a plain function with no access to a test's locals, so its runs are counted
// here and a test sets the count to zero first.
int g_dialogRuns = 0;
int CountingDialog() {
    ++g_dialogRuns;
    // The state was reset before the dialog opened.
    EXPECT_EQ(surveyCalcState().firstStation, "P1");
    return 0;
}

TEST_F(CalcFoundation, ACommandListsItsTitleRunsItsDialogAndEndsWithAnEmptyLine) {
    surveyCalcState().firstStation = "Q1";
    g_dialogRuns = 0;
    surveyRunCalcCommand("Join Calculations", CountingDialog);
    EXPECT_EQ(g_dialogRuns, 1);
    const std::vector<std::string> expected = {"  Join Calculations", "  =================", ""};
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(CalcFoundation, ACommandBegunWithoutATitleListsNothingYet) {
    surveyCalcState().firstStation = "Q1";
    surveyCalcState().escape = 1;
    EXPECT_TRUE(surveyBeginCalcCommand(nullptr));
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(surveyCalcState().firstStation, "P1");
    EXPECT_EQ(surveyCalcState().escape, 0);
}

TEST_F(CalcFoundation, WithoutAPointDatabaseACommandDoesNothing) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    // Q1 differs from the default P1, so finding it unchanged below shows that the database check
    // comes before the state is reset.
    surveyCalcState().firstStation = "Q1";
    g_dialogRuns = 0;
    surveyRunCalcCommand("Polar Calculations", CountingDialog);
    EXPECT_EQ(g_dialogRuns, 0);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(surveyCalcState().firstStation, "Q1");
}

}  // namespace
