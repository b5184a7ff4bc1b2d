// The import state: what its reset empties, and the constants on a point,
// added or multiplying, against values worked by hand.

#include <gtest/gtest.h>

#include "database/points/survey_coord.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_state.h"

namespace {

TEST(ImportState, TheResetEmptiesTheOptionsAndFlagsOfTheLastImportButTheCrossingCheck) {
    SurveyImportState& state = surveyImportState();
    state.options.delimited = true;
    state.options.delimiter = 59;
    state.options.constants = true;
    state.options.constantY = 5;
    state.options.checkCrossing = true;
    state.dmmss = true;
    state.lineReferences = true;
    ImportCommandSettings& import = importCommandSettings();
    import.escapeFlag = 1;
    import.userFile = "last.dat";
    import.siteLimits = {1, 2, 3, 4};
    surveyResetImportState();
    // The serial import's crossing check holds until the program ends.
    ASCII_OPTIONS emptied;
    emptied.checkCrossing = true;
    EXPECT_EQ(state.options, emptied);
    EXPECT_FALSE(state.dmmss);
    EXPECT_FALSE(state.lineReferences);
    EXPECT_EQ(import.escapeFlag, 0);
    EXPECT_EQ(import.userFile, "Untitled");
    EXPECT_EQ(import.siteLimits, ImportSiteLimits{});
}

TEST(ImportState, TheConstantsAreAddedOrMultiplyEachAxisByItsOwn) {
    struct Case {
        bool add;
        double y, x, z;
    } const cases[] = {
        // y -1250.5 + 1000.25, x 3.75 - 20, height -2 + 0.5.
        {true, -250.25, -16.25, -1.5},
        // y -1250.5 * 1000.25, x 3.75 * -20, height -2 * 0.5.
        {false, -1250812.625, -75, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        surveyResetImportState();
        ASCII_OPTIONS& o = surveyImportState().options;
        o.constants = true;
        o.add = c.add;
        o.constantY = 1000.25;
        o.constantX = -20;
        o.constantZ = 0.5;
        SURVCOORD rec{};
        rec.y = -1250.5;
        rec.x = 3.75;
        rec.z = -2;
        surveyApplyImportConstants(rec);
        EXPECT_EQ(rec.y, c.y);
        EXPECT_EQ(rec.x, c.x);
        EXPECT_EQ(rec.z, c.z);
    }
}

}  // namespace
