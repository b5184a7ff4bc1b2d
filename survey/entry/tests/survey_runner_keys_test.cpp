// The keys the Helmert parameter and adjustment settings runners read and
// their dialogs write back.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/helmert.h"
#include "survey/entry/survey_runner_keys.h"
#include "survey_settings_fixture.h"

namespace {

// Moves two groups of settings between their text keys and their structs and compares both sides.
// A reading test makes a settings file, calls the survey reader and checks the fields; a writing
// test calls the survey writer, checks the stored text and reads it back. The Helmert parameters
// sit in the program defaults and the adjustment settings in the project file, so ProgramKey
// fetches the raw text of the first and ProjectKey that of the second. An adjustment write reaches
// its key only while a project is open.
class SurveyRunnerKeys : public SurveySettingsTest {
protected:
    // An absent key comes back as "(none)", which no test expects, so a write that never reached
    // the file cannot pass as a match.
    static std::string ProgramKey(const char* section, const char* key) {
        char value[256];
        coreGetDefault(section, key, "(none)", value, sizeof value);
        return value;
    }
    static std::string ProjectKey(const char* section, const char* key) {
        char value[256];
        coreGetJobDefault(section, key, "(none)", value, sizeof value);
        return value;
    }
};

struct HelmertCase {
    const char* defaults;
    HelmertParameters expected;
};

TEST_F(SurveyRunnerKeys, HelmertParametersReadAsSixValuesZeroWhenMissing) {
    const HelmertCase cases[] = {
        {"", {}},
        {"[Helmert]\nParameters=\n", {}},
        {"[Helmert]\nParameters=100.5,-200.25,3000,4000,0.9998,0.0123\n",
         {100.5, -200.25, 3000, 4000, 0.9998, 0.0123}},
        {"[Helmert]\nParameters=1.5,2.5\n", {1.5, 2.5, 0, 0, 0, 0}},
    };
    // A short list fills from the left: "1.5,2.5" gives sourceY 1.5 and sourceX 2.5, and the four
    // fields after them are 0.
    for (const HelmertCase& c : cases) {
        SCOPED_TRACE(c.defaults);
        MakeDefaults(c.defaults);
        const HelmertParameters p = surveyReadHelmertParameters();
        const HelmertParameters& e = c.expected;
        EXPECT_EQ(p.sourceY, e.sourceY);
        EXPECT_EQ(p.sourceX, e.sourceX);
        EXPECT_EQ(p.targetY, e.targetY);
        EXPECT_EQ(p.targetX, e.targetX);
        EXPECT_EQ(p.a, e.a);
        EXPECT_EQ(p.b, e.b);
    }
}

TEST_F(SurveyRunnerKeys, HelmertParametersAreWrittenInTheirFormatAndReadBack) {
    const HelmertParameters written{-1234567.1234564, 98765432.5,       0.0000004, -7,
                                    0.99981234567891, -0.00012345678949};
    surveyWriteHelmertParameters(written);
    // The four coordinates keep six decimals, a and b ten: 0.0000004 is stored as 0.000000 and
    // 0.99981234567891 as 0.9998123457.
    EXPECT_EQ(ProgramKey("Helmert", "Parameters"),
              "-1234567.123456,98765432.500000,0.000000,-7.000000,0.9998123457,-0.0001234568");
    const HelmertParameters read = surveyReadHelmertParameters();
    // What comes back is the rounded text, not the value in written, so a round trip loses the
    // digits past the format.
    EXPECT_EQ(read.sourceY, -1234567.123456);
    EXPECT_EQ(read.sourceX, 98765432.5);
    EXPECT_EQ(read.targetY, 0);
    EXPECT_EQ(read.targetX, -7);
    EXPECT_EQ(read.a, 0.9998123457);
    EXPECT_EQ(read.b, -0.0001234568);
}

TEST_F(SurveyRunnerKeys, TheTransformationIsMadeOfTheParametersInTheirOrder) {
    void* transform = nullptr;
    // Six different values, so that any two swapped on the way into the transformation show up
    // below.
    ASSERT_EQ(surveyCreateHelmertTransform({10, 20, 30, 40, 0.8, 0.6}, &transform), 1);
    ASSERT_NE(transform, nullptr);
    double sourceFirst, sourceSecond, targetFirst, targetSecond, a, b;
    helmertGetTransformParams(transform, sourceFirst, sourceSecond, targetFirst, targetSecond, a, b);
    EXPECT_EQ(sourceFirst, 10);
    EXPECT_EQ(sourceSecond, 20);
    EXPECT_EQ(targetFirst, 30);
    EXPECT_EQ(targetSecond, 40);
    EXPECT_EQ(a, 0.8);
    EXPECT_EQ(b, 0.6);
    // The transformation is handed out through a void pointer, so nothing frees it on leaving the
    // scope; the caller has to.
    helmertFreeTransform(transform);
}

struct NetAdjustCase {
    const char* project;
    double direction;
    double distance;
    double closure;
};

TEST_F(SurveyRunnerKeys, AdjustmentSettingsKeepTheDefaultsOfMissingFields) {
    const NetAdjustCase cases[] = {
        {"", 5, 0.004, 0.001},
        {"[Network Adjustment]\nSettings=10\n", 10, 0.004, 0.001},
        {"[Network Adjustment]\nSettings=3,0.01\n", 3, 0.01, 0.001},
        {"[Network Adjustment]\nSettings=2,0.006,0.0025\n", 2, 0.006, 0.0025},
        // Whole seconds; a field there but empty reads as 0.
        {"[Network Adjustment]\nSettings=7.9,,0.5\n", 7, 0, 0.5},
    };
    for (const NetAdjustCase& c : cases) {
        SCOPED_TRACE(c.project);
        MakeProject(c.project);
        // Each missing field falls back on its own: "3,0.01" replaces the first two and leaves the
        // closure at 0.001.
        const NetAdjustSettings s = surveyReadNetAdjustSettings();
        EXPECT_EQ(s.directionAccuracy, c.direction);
        EXPECT_DOUBLE_EQ(s.distanceAccuracy, c.distance);
        EXPECT_DOUBLE_EQ(s.acceptableClosure, c.closure);
    }
}

TEST_F(SurveyRunnerKeys, AdjustmentSettingsAreWrittenToTheProjectInTheirFormat) {
    MakeProject("");
    surveyWriteNetAdjustSettings({4, 0.0124, 0.000123});
    // Three decimals for the distance and five for the closure: 0.0124 becomes 0.012 and 0.000123
    // becomes 0.00012.
    EXPECT_EQ(ProjectKey("Network Adjustment", "Settings"), "4,0.012,0.00012");
    const NetAdjustSettings s = surveyReadNetAdjustSettings();
    EXPECT_EQ(s.directionAccuracy, 4);
    EXPECT_DOUBLE_EQ(s.distanceAccuracy, 0.012);
    EXPECT_DOUBLE_EQ(s.acceptableClosure, 0.00012);
    // The key holds whole seconds: the nearest one.
    surveyWriteNetAdjustSettings({4.6, 0.004, 0.001});
    // Writing rounds, 4.6 to 5, while reading cuts the fraction off, 7.9 to 7.
    EXPECT_EQ(ProjectKey("Network Adjustment", "Settings"), "5,0.004,0.00100");
}

TEST_F(SurveyRunnerKeys, WithoutAProjectTheDefaultsAreReadAndWritesAreDropped) {
    MakeProject("[Network Adjustment]\nSettings=9,0.1,0.2\n");
    CloseProject();
    const NetAdjustSettings s = surveyReadNetAdjustSettings();
    EXPECT_EQ(s.directionAccuracy, 5);
    EXPECT_DOUBLE_EQ(s.distanceAccuracy, 0.004);
    EXPECT_DOUBLE_EQ(s.acceptableClosure, 0.001);
    surveyWriteNetAdjustSettings({8, 0.5, 0.5});
    coreStartProject();
    // The text is still as the test spelled it; a write that got through would have left 8 in
    // front and padded the decimals.
    EXPECT_EQ(ProjectKey("Network Adjustment", "Settings"), "9,0.1,0.2");
}

}  // namespace
