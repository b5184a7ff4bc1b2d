// Each group's beginning resets its own part of the conversion state and
// leaves the other's, and neither forgets the geographical format chosen.

#include <gtest/gtest.h>

#include "database/points/name_filter.h"
#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_settings_conversions.h"
#include "survey/entry/survey_work.h"
#include "survey_settings_fixture.h"

namespace {

// Gives both tests a state in which nothing already holds its reset value, so a field that a
// beginning forgets to reset shows up.
class ConversionStateReset : public SurveySettingsTest {
protected:
    // Every item of the state set to something a beginning would reset.
    static void Dirty() {
        ConversionState& s = conversionState();
        s.allPoints = 1;
        s.selectionCount = 7;
        s.dmsFormat = 1;
        s.unitMode = 1;
        s.userFactor = 2.5;
        s.escape = 1;
        // Differs from the prime meridians 27 and -31 used in the tests, so neither can be
        // mistaken for a value left over.
        s.destinationLo = 99;
        s.miningGrid = 3;
        s.textLayerMode = 2;
        s.textLayer = 5;
    }
};

TEST_F(ConversionStateReset, APointCommandResetsItsRecordAndItsPart) {
    // These settings differ from one another so that each expectation at the end of the test can
    // be traced to its own entry: W,S must come back as horizontal W and vertical S.
    MakeDefaults("[Global]\nSHAxisLabel=W,S\n[Terrain]\nDMSSeparator=:\n");
    MakeProject("Hemisphere=0\nPrimeMeridian=27\n[Terrain]\nBaseSurf=3\n");
    Dirty();
    // The record is filled with values other than those expected afterwards, since a fresh one
    // might pass without being reset.
    CONVDETAIL detail;
    detail.latitude = -26;
    detail.longitude = 28;
    detail.oldYConstant = 5;
    detail.elevationConstant = 1;
    detail.direction = detail.measuredDistance = detail.verticalAngle = detail.temperature = 9;
    detail.pointName = "Q7";
    surveyBeginCoordConversion(detail);
    // The source meridian is not zeroed but taken from the project's PrimeMeridian.
    EXPECT_EQ(detail.sourceLo, 27);
    EXPECT_EQ(detail.pointName, "P1");
    EXPECT_EQ(detail.oldYConstant, 0);
    // One sum checks seven fields. Left untouched they add up to -26 + 28 + 1 + 4 * 9 = 39, and
    // one field left alone would also give a sum other than 0.
    EXPECT_EQ(detail.latitude + detail.longitude + detail.elevationConstant + detail.direction +
                  detail.measuredDistance + detail.verticalAngle + detail.temperature,
              0);
    const ConversionState& s = conversionState();
    EXPECT_EQ(s.allPoints, 0);
    EXPECT_EQ(s.selectionCount, 0);
    EXPECT_EQ(s.userFactor, 0);
    EXPECT_EQ(s.escape, 0);
    // The chosen format is the one item that both beginnings leave alone.
    EXPECT_EQ(s.dmsFormat, 1);
    // The file conversions' part is theirs.
    EXPECT_EQ(s.destinationLo, 99);
    EXPECT_EQ(s.miningGrid, 3);
    EXPECT_EQ(s.textLayerMode, 2);
    const CoordConvertCommandSettings& read = coordConvertCommandSettings();
    EXPECT_EQ(read.axis.horizontal, 'W');
    EXPECT_EQ(read.axis.vertical, 'S');
    EXPECT_EQ(read.dmsSeparator, ':');
    EXPECT_EQ(read.baseSurface, 3);
}

TEST_F(ConversionStateReset, AFileCommandResetsItsPartAndLoadsTheFilter) {
    MakeProject("PrimeMeridian=-31\n");
    // The filter is saved before the command begins; surface 4 then tells the loaded filter from a
    // merely reset one.
    NAMEFILT saved{};
    dbfResetFilter(saved);
    saved.surface = 4;
    dbfSaveNameFilter(&saved);
    Dirty();
    surveyBeginFileConversion();
    const ConversionState& s = conversionState();
    // The destination comes from the project's PrimeMeridian, sign included, in place of the 99
    // set before.
    EXPECT_EQ(s.destinationLo, -31);
    EXPECT_EQ(s.miningGrid, 0);
    EXPECT_EQ(s.textLayerMode, 0);
    EXPECT_EQ(s.textLayer, 0);
    EXPECT_EQ(s.escape, 0);
    EXPECT_EQ(s.dmsFormat, 1);
    // Shows that the saved filter reached the shared survey work, where the conversion commands
    // look for it.
    EXPECT_EQ(surveyWork().filter.surface, 4);
    // The point commands' part is theirs.
    EXPECT_EQ(s.allPoints, 1);
    EXPECT_EQ(s.selectionCount, 7);
    EXPECT_EQ(s.userFactor, 2.5);
}

}  // namespace
