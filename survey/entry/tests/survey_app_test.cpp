// The library's start: the windows it keeps, the settings it reads then and
// its file version.

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "database_fixture.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_state.h"
#include "terrain/terrain_app.h"

namespace {

class SurveyStart : public DatabaseTest {
protected:
    void WriteProgramDefaults() override {
        coreSetDefaultInt("Global", "DefaultPen", 300);
        coreSetDefaultInt("Global", "ToolTips", 0);
    }
};

TEST_F(SurveyStart, KeepsTheWindowsAndTheLowByteOfThePen) {
    initSurveyAPI(&Frame(), &Cad(), nullptr);
    EXPECT_EQ(surveyState().frame, &Frame());
    EXPECT_EQ(surveyState().cad, &Cad());
    EXPECT_EQ(surveyState().output, nullptr);
    EXPECT_EQ(surveyState().defaultPen, 44);  // 300 keeps its low byte
    EXPECT_EQ(surveyState().toolTips, 0);
}

TEST_F(SurveyStart, ReadsTheDefaultsWhenTheKeysAreMissing) {
    coreDeleteItem("Global", "DefaultPen");
    coreDeleteItem("Global", "ToolTips");
    initSurveyAPI(&Frame(), &Cad(), nullptr);
    EXPECT_EQ(surveyState().defaultPen, 255);
    EXPECT_EQ(surveyState().toolTips, 1);
}

TEST(SurveyVersion, IsTheVersionTheBuildStampedIntoTheLibrary) {
    // Every library of one build carries the same stamp.
    EXPECT_NE(surveyGetAppVersion(), "Unknown");
    EXPECT_EQ(surveyGetAppVersion(), terrainGetAppVersion());
}

}  // namespace
