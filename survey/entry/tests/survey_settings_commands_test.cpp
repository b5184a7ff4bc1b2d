// The settings the calculation, heighting, transformation and conversion
// commands read at their start, from the files the test makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "database/points/name_filter.h"
#include "survey/entry/survey_records.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_settings_conversions.h"
#include "survey/entry/survey_work.h"
#include "survey_settings_fixture.h"

namespace {

// Checks what a command finds in its settings once its initialiser has run. The settings live in
// shared records reached through accessor functions, and they outlast a command, so most tests
// first put stale values there, then call the initialiser and look at the same record. Values that
// depend on the project or the program defaults are read from the files during that call, so the
// files have to be made before it.
class SurveyCommandSettings : public SurveySettingsTest {};

struct CalcResetCase {
    const char* project;
    char horizontal;
    char vertical;
    std::uint16_t surface;
};

// The Hemisphere key chooses the label: 1 takes NHAxisLabel "E,N" and gives E and N, 0 takes
// SHAxisLabel "Y" and gives Y with V as the fallback for the second letter.
TEST_F(SurveyCommandSettings, ACalculationStartsFromItsStationsAndTheProjectsSettings) {
    MakeDefaults("[Global]\nNHAxisLabel=E,N\nSHAxisLabel=Y\n[Terrain]\nDMSSeparator=:\n");
    const CalcResetCase cases[] = {
        {"Hemisphere=1\n[Terrain]\nBaseSurf=4\n", 'E', 'N', 4},
        // The southern label has no second field; no BaseSurf is surface 1.
        {"Hemisphere=0\n", 'Y', 'V', 1},
    };
    for (const CalcResetCase& c : cases) {
        SCOPED_TRACE(c.project);
        MakeProject(c.project);
        // The reference is taken before the initialiser runs and read after it, so the record has
        // to be refilled in place.
        SurveyCalcState& s = surveyCalcState();
        s.firstStation = "Q9";
        s.secondStation = s.thirdStation = s.targetPoint = s.orientationStation = "Q8";
        // The stale numbers are all different from the start values, so a field the initialiser
        // passes over fails its check.
        s.angle1 = s.angle2 = s.angle3 = 1;
        s.distance1 = s.distance2 = s.distance3 = 2;
        s.verticalAngle1 = s.verticalAngle2 = 3;
        s.correctionFactor = 4;
        s.walkingDistance = 5;
        s.solution = {"1  100.000  200.000", "2  300.000  400.000", 2};
        s.extraStations = 6;
        s.escape = 1;
        surveyInitCalcCommand();
        EXPECT_EQ(s.axis.horizontal, c.horizontal);
        EXPECT_EQ(s.axis.vertical, c.vertical);
        EXPECT_EQ(s.dmsSeparator, ':');
        EXPECT_EQ(s.destinationSurface, c.surface);
        EXPECT_EQ(s.firstStation, "P1");
        EXPECT_EQ(s.secondStation, "P2");
        EXPECT_EQ(s.thirdStation, "P3");
        EXPECT_EQ(s.targetPoint, "C1");
        EXPECT_EQ(s.orientationStation, "TRIG");
        for (double value : {s.angle1, s.angle2, s.angle3, s.distance1, s.distance2, s.distance3, s.verticalAngle1,
                             s.verticalAngle2, s.correctionFactor})
            EXPECT_EQ(value, 0.0);
        // Unlike the other distances, the walking distance starts at 100 and not at 0.
        EXPECT_EQ(s.walkingDistance, 100);
        EXPECT_EQ(s.solution.firstSolution, "");
        EXPECT_EQ(s.solution.secondSolution, "");
        EXPECT_EQ(s.solution.solution, 0);
        EXPECT_EQ(s.extraStations, 0);
        EXPECT_EQ(s.escape, 0);
    }
}

TEST_F(SurveyCommandSettings, TheCalculationsAndFileConversionsLoadTheProjectsPointFilter) {
    for (void (*init)() : {surveyInitCalcCommand, surveyInitFileConvertCommand}) {
        NAMEFILT saved{};
        dbfResetFilter(saved);
        std::snprintf(saved.include[0], sizeof saved.include[0], "MH*");
        saved.surface = 3;
        dbfSaveNameFilter(&saved);
        // The working filter is emptied after the save, so "MH*" and surface 3 can only come from
        // the load in init. Without this the second initialiser would pass on what the first one
        // had loaded.
        surveyWork().filter = NAMEFILT{};
        init();
        EXPECT_STREQ(surveyWork().filter.include[0], "MH*");
        EXPECT_EQ(surveyWork().filter.surface, 3);
    }
}

TEST_F(SurveyCommandSettings, HeightingStartsWithTheZenithsOfALevelSight) {
    HeightingCommandSettings& s = heightingCommandSettings();
    s.baseStation = "B2";
    s.circleLeft = 1;
    surveyInitHeightingCommand();
    // A level sight reads a quarter turn on face left and three quarters on face right. The two
    // add up to a full turn, so the starting pair has no misclosure and stands for an elevation of
    // 0.
    EXPECT_DOUBLE_EQ(s.circleLeft, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(s.circleRight, 3 * std::numbers::pi / 2);
    EXPECT_EQ(s.baseStation, "");
    EXPECT_EQ(s.targetStation, "");
    EXPECT_EQ(s.dmsSeparator, ' ');
}

TEST_F(SurveyCommandSettings, ATransformationStartsOnPointP1) {
    transformCommandSettings().pointName = "T4";
    surveyInitTransformCommand();
    EXPECT_EQ(transformCommandSettings().pointName, "P1");
}

struct LoCase {
    const char* project;
    int source;
    int destination;
};

// The next Lo lies one degree further from zero on the side of the source: 31 goes to 32, but -17
// goes to -18 and not to -16. From 0 it goes to 1.
TEST_F(SurveyCommandSettings, ACoordinateConversionGoesFromTheProjectsLoToTheNextOne) {
    const LoCase cases[] = {
        {"PrimeMeridian=31\n", 31, 32},
        {"PrimeMeridian=0\n", 0, 1},
        {"PrimeMeridian=-17\n", -17, -18},
    };
    for (const LoCase& c : cases) {
        SCOPED_TRACE(c.project);
        MakeProject(c.project);
        // The conversion belongs to the caller and is reset through the argument, while the point
        // name is also kept in the command's own record; both copies have to return to P1.
        COORD_CONVERSION conversion;
        conversion.oldYConstant = conversion.oldXConstant = 10;
        conversion.newYConstant = conversion.newXConstant = 20;
        conversion.pointName = "Z9";
        coordConvertCommandSettings().pointName = "Z9";
        surveyInitCoordConvertCommand(conversion);
        EXPECT_EQ(conversion.sourceLo, c.source);
        EXPECT_EQ(conversion.destinationLo, c.destination);
        // Both constants were 10, so a sum of 0 shows that neither was left behind; one forgotten
        // would give 10.
        EXPECT_EQ(conversion.oldYConstant + conversion.oldXConstant, 0);
        EXPECT_EQ(conversion.newYConstant + conversion.newXConstant, 0);
        EXPECT_EQ(conversion.pointName, "P1");
        EXPECT_EQ(coordConvertCommandSettings().pointName, "P1");
    }
}

TEST_F(SurveyCommandSettings, AFileConversionTakesTheProjectsLoAndForgetsTheLastFile) {
    MakeProject("PrimeMeridian=25\n[Terrain]\nBaseSurf=2\n");
    // A file name from the last conversion must not be offered again, so it is cleared while the
    // Lo and the surface are taken from the project.
    fileConvertCommandSettings().fileName = "old.dxf";
    surveyInitFileConvertCommand();
    EXPECT_EQ(fileConvertCommandSettings().lo, 25);
    EXPECT_EQ(fileConvertCommandSettings().baseSurface, 2);
    EXPECT_EQ(fileConvertCommandSettings().fileName, "");
}

}  // namespace
