// The runners of the point dialogs headless with queued answers: OK hands
// the dialog's results back into the caller's variables, Cancel returns 0
// and leaves them as they were.

#include <string>
#include <vector>

#include "platform/ui/ui_defs.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

namespace {

class PointDialogRunners : public tSurveyDialogTest {
protected:
    // The solution lives in state shared by the whole program, so it is put back to its defaults
    // here; otherwise a later test would start with this one's texts and number.
    void TearDown() override {
        surveyCalcState() = SurveyCalcState{};
        tSurveyDialogTest::TearDown();
    }
};

TEST_F(PointDialogRunners, PointSelectionFillsTheCallersArrayOnlyOnOk) {
    const unsigned a = AddPoint("A1", 1, 1);
    const unsigned b = AddPoint("B2", 2, 2);
    // The 99s and the -1 show which variables the runner wrote.
    std::vector<unsigned> refs(4, 99);
    int count = -1;
    // A point is added before the Cancel, so there is something that would be copied if the result
    // were ignored.
    uiQueueAnswer(IDCANCEL, "type 1004 A1; press 1117");
    EXPECT_EQ(surveyPointSelectDialog(refs.data(), 4, count), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(refs, std::vector<unsigned>(4, 99));

    // B2 is added before A1, so the result must be b, a: the order of choosing, not of the
    // database. The two places beyond the count keep their 99.
    uiQueueAnswer(IDOK, "type 1004 B2; press 1117; type 1004 A1; press 1117");
    EXPECT_EQ(surveyPointSelectDialog(refs.data(), 4, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(refs, (std::vector<unsigned>{b, a, 99, 99}));
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Point Selection");
}

// OK is queued with one point chosen, yet an array with room for none makes the runner return 0
// and write neither the count nor the reference.
TEST_F(PointDialogRunners, PointSelectionWithNoRoomEndsCancelled) {
    AddPoint("A1", 1, 1);
    unsigned ref = 99;
    int count = -1;
    uiQueueAnswer(IDOK, "type 1004 A1; press 1117");
    EXPECT_EQ(surveyPointSelectDialog(&ref, 0, count), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(ref, 99u);
}

// The dialog opens with the first solution checked whatever number is stored: OK with no check
// turns 2 into 1. When both are checked in turn, the last one counts, and Cancel keeps the number
// from before.
TEST_F(PointDialogRunners, AdoptingASolutionSetsItsNumber) {
    CALC_SOLUTION& calculation = surveyCalcState().solution;
    calculation.firstSolution = "1     100.000      200.000";
    calculation.secondSolution = "2     300.000      400.000";
    const struct {
        int result;
        const char* script;
        int before;
        int after;
    } cases[] = {
        {IDOK, "check 1225", 1, 2},
        {IDOK, "", 2, 1},
        {IDOK, "check 1225; check 1224", 2, 1},
        {IDCANCEL, "check 1225", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        calculation.solution = c.before;
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(surveySelectDetailsDialog(), c.result == IDOK ? 1 : 0);
        EXPECT_EQ(calculation.solution, c.after);
        EXPECT_EQ(calculation.firstSolution, "1     100.000      200.000");
    }
}

// The four controls belong, in order, to old y, old x, new y and new x. The typed values all
// differ, so two constants swapped on the way back would be noticed, and they include a negative
// and a fraction.
TEST_F(PointDialogRunners, CoordinateDetailsWriteTheFourConstantsBackOnOk) {
    COORD_CONVERSION conversion;
    conversion.oldYConstant = 1;
    conversion.oldXConstant = 2;
    conversion.newYConstant = 3;
    conversion.newXConstant = 4;
    uiQueueAnswer(IDCANCEL, "type 1074 11; type 1075 -12; type 1076 13.25; type 1077 14");
    EXPECT_EQ(surveyCoordDetailDialog(conversion), 0);
    EXPECT_DOUBLE_EQ(conversion.oldYConstant, 1);
    EXPECT_DOUBLE_EQ(conversion.newXConstant, 4);

    uiQueueAnswer(IDOK, "type 1074 11; type 1075 -12; type 1076 13.25; type 1077 14");
    EXPECT_EQ(surveyCoordDetailDialog(conversion), 1);
    EXPECT_DOUBLE_EQ(conversion.oldYConstant, 11);
    EXPECT_DOUBLE_EQ(conversion.oldXConstant, -12);
    EXPECT_DOUBLE_EQ(conversion.newYConstant, 13.25);
    EXPECT_DOUBLE_EQ(conversion.newXConstant, 14);
}

}  // namespace
