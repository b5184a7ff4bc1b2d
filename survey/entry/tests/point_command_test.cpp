// The opening every survey point command runs: the CAD window's function
// ended, nothing without a point database, the parameters reset with their
// kept fields left alone and the current point filter loaded.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "platform/proj/projection.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_work.h"
#include "survey_point_fixture.h"

namespace {

// Global because the hook is a plain function and cannot carry state of its own. The test that
// uses it clears it first.
std::vector<short> g_pointCommandEndCodes;
void PointCommandEnded(CCadWindow*, short code, double, double) {
    g_pointCommandEndCodes.push_back(code);
}

// Every field away from the value a reset gives it.
void SpoilPointParams() {
    // This is the shared parameter record, not a copy, so the values stay until a reset. They are
    // chosen to make a missed field visible: radius 4 against a reset value of 0.5, search
    // distance 3 against 100. A field added to the record needs a line here, or the reset test
    // cannot tell whether it was touched.
    SurveyPointParams& p = surveyPointParams();
    p.baseSurface = 7;
    p.workSurface = 9;
    p.screenMode = 2;
    p.optionIndex = 2;
    p.action = 3;
    p.angle = 1.25;
    p.radius = 4;
    p.levelConstant = 2.5;
    p.heightDiff = 0.75;
    p.escapeFlag = 1;
    p.optionFlag = 1;
    p.setSame = 1;
    p.inPlace = 1;
    p.firstPoint = 11;
    p.secondPoint = 12;
    p.retainLines = 1;
    p.incrementName = 1;
    p.searchDistance = 3;
    std::strcpy(p.fenceName, "Pond");
    p.useFence = 1;
    std::strcpy(p.dialogTitle, "Surface Change");
    std::strcpy(p.fromLabel, "From");
    std::strcpy(p.toLabel, "To");
    std::strcpy(p.pointName, "Q9");
    std::strcpy(p.nameConstant, "zz");
    p.axisLetters[0] = 'A';
    p.axisLetters[1] = 'B';
}

class PointCommandOpening : public SurveyPointTest {};

// The CAD function is ended before the database is looked for, so even a command that goes no
// further calls the hook once and clears the abort flag. The parameters must still hold the
// spoiled values, which shows that the reset comes after the database check.
TEST_F(PointCommandOpening, WithoutAPointDatabaseTheCommandEndsQuietlyAfterEndingTheCadFunction) {
    m_cad->SetAbortFlag(true);
    m_cad->FunctionHook(PointCommandEnded);
    g_pointCommandEndCodes.clear();
    SpoilPointParams();

    EXPECT_FALSE(surveyBeginPointCommand());
    EXPECT_EQ(g_pointCommandEndCodes, (std::vector<short>{7}));
    EXPECT_FALSE(m_cad->GetFunctionActive());
    EXPECT_FALSE(m_cad->GetAbortFlag());
    // Nothing reset, nothing reported, nothing asked.
    EXPECT_EQ(surveyPointParams().radius, 4);
    EXPECT_EQ(surveyPointParams().escapeFlag, 1);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(uiModalRecords().empty());
}

// Both halves matter: a field that is not reset would carry one command's setting into the next,
// and a kept field that is reset would lose what the user chose last. Not all reset values are
// zero: the radius returns to 0.5, the search distance to 100, and the two name fields to "P1" and
// "a".
TEST_F(PointCommandOpening, ResetsTheParametersButTheKeptFields) {
    OpenDatabase();
    SpoilPointParams();
    ASSERT_TRUE(surveyBeginPointCommand());

    const SurveyPointParams& p = surveyPointParams();
    // Reset.
    EXPECT_EQ(p.screenMode, 0);
    EXPECT_EQ(p.optionIndex, 0);
    EXPECT_EQ(p.angle, 0);
    EXPECT_EQ(p.radius, 0.5);
    EXPECT_EQ(p.levelConstant, 0);
    EXPECT_EQ(p.escapeFlag, 0);
    EXPECT_EQ(p.optionFlag, 0);
    EXPECT_EQ(p.setSame, 0);
    EXPECT_EQ(p.firstPoint, 0u);
    EXPECT_EQ(p.secondPoint, 0u);
    EXPECT_EQ(p.retainLines, 0);
    EXPECT_EQ(p.incrementName, 0);
    EXPECT_EQ(p.searchDistance, 100);
    EXPECT_EQ(p.useFence, 0);
    EXPECT_STREQ(p.dialogTitle, "");
    EXPECT_STREQ(p.fromLabel, "");
    EXPECT_STREQ(p.toLabel, "");
    EXPECT_STREQ(p.pointName, "P1");
    EXPECT_STREQ(p.nameConstant, "a");
    // Kept from the last command.
    EXPECT_EQ(p.baseSurface, 7);
    EXPECT_EQ(p.workSurface, 9);
    EXPECT_EQ(p.action, 3);
    EXPECT_EQ(p.heightDiff, 0.75);
    EXPECT_EQ(p.inPlace, 1);
    EXPECT_STREQ(p.fenceName, "Pond");
    // No label in the defaults.
    EXPECT_EQ(p.axisLetters[0], 'H');
    EXPECT_EQ(p.axisLetters[1], 'V');
}

// The letters are the first two entries of the label, so "Y,X,Z" gives Y and X and the Z is left
// out. The northern label is set to other letters, so taking the wrong hemisphere's label would
// give E and N.
TEST_F(PointCommandOpening, TakesTheAxisLettersOfASouthernProjectsLabel) {
    coreSetDefault("Global", "NHAxisLabel", "E,N");
    coreSetDefault("Global", "SHAxisLabel", "Y,X,Z");
    coreSetJobDefault("Global", "Hemisphere", "0");
    // Has to follow the defaults and come before the command's opening, so that the hemisphere
    // just set is the one in force when the label is picked.
    projInitGlobalConstants();
    surveyInitPointCommand();
    EXPECT_EQ(surveyPointParams().axisLetters[0], 'Y');
    EXPECT_EQ(surveyPointParams().axisLetters[1], 'X');
}

// The saved filter has an include pattern and no exclude, and the working one has an exclude only.
// After loading, the exclude reads "NONE", the value a reset leaves, so the saved filter replaces
// the working one whole and is not merged into it.
TEST_F(PointCommandOpening, LoadsTheProjectsPointFilterOverTheLastCommandsOne) {
    NAMEFILT saved;
    dbfResetFilter(saved);
    saved.surface = 3;
    std::strcpy(saved.include[0], "MH*");
    saved.heightMode = 4;
    saved.low = 10;
    saved.high = 20;
    // Saved before the working filter is changed below, so the two differ when the command loads
    // the filter.
    dbfSaveNameFilter(&saved);
    dbfResetFilter(surveyWork().filter);
    std::strcpy(surveyWork().filter.exclude[0], "X*");

    surveyInitPointCommand();
    const NAMEFILT& loaded = surveyWork().filter;
    EXPECT_EQ(loaded.surface, 3);
    EXPECT_STREQ(loaded.include[0], "MH*");
    EXPECT_STREQ(loaded.exclude[0], "NONE");
    EXPECT_EQ(loaded.heightMode, 4);
    EXPECT_EQ(loaded.low, 10);
    EXPECT_EQ(loaded.high, 20);
}

}  // namespace
