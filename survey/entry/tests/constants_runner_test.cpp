// The Constants runner: the caller's LO system and constants shown, and all
// four handed back only after OK.

#include <gtest/gtest.h>

#include "platform/ui/modal_answers.h"
#include "survey/entry/constants_dlg.h"
#include "survey/entry/constants_runner.h"
#include "survey_dialog_fixture.h"

namespace {

class ConstantsRunner : public tSurveyDialogTest {};

TEST_F(ConstantsRunner, OkCopiesTheLoAndTheThreeConstantsBack) {
    int lo = 27;
    double y = 1.5, x = -2.25, height = 3;
    // The script names controls by id: 1073 is the LO, and 1038, 1039 and 1040 are y, x and the
    // height.
    uiQueueAnswer(IDOK, "type 1073 -29; type 1038 -45000.125; type 1039 2800000.5; type 1040 -12.75");
    EXPECT_EQ(surveyConstantsDialog(lo, y, x, height, 1), 1);
    EXPECT_EQ(lo, -29);
    EXPECT_DOUBLE_EQ(y, -45000.125);
    EXPECT_DOUBLE_EQ(x, 2800000.5);
    EXPECT_DOUBLE_EQ(height, -12.75);
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Constants");
}

TEST_F(ConstantsRunner, OkWithTheLoClosedHandsBackTheLoItWasGiven) {
    int lo = 27;
    double y = 1.5, x = -2.25, height = 3;
    // Only y is typed, so x and the height must come back as they went in. The LO is not typed
    // because the last argument, 0, closes its field.
    uiQueueAnswer(IDOK, "type 1038 10");
    EXPECT_EQ(surveyConstantsDialog(lo, y, x, height, 0), 1);
    EXPECT_EQ(lo, 27);
    EXPECT_DOUBLE_EQ(y, 10);
    EXPECT_DOUBLE_EQ(x, -2.25);
    EXPECT_DOUBLE_EQ(height, 3);
}

TEST_F(ConstantsRunner, CancelChangesNothing) {
    int lo = 27;
    double y = 1.5, x = -2.25, height = 3;
    // All four fields are typed over before Cancel, so that a single value written back too early
    // would fail one of the checks below.
    uiQueueAnswer(IDCANCEL, "type 1073 -29; type 1038 7; type 1039 8; type 1040 9");
    EXPECT_EQ(surveyConstantsDialog(lo, y, x, height, 1), 0);
    EXPECT_EQ(lo, 27);
    EXPECT_DOUBLE_EQ(y, 1.5);
    EXPECT_DOUBLE_EQ(x, -2.25);
    EXPECT_DOUBLE_EQ(height, 3);
}

}  // namespace
