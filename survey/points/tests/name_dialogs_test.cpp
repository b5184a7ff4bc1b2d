// "Name Details" and the name constant's "Constant Details" through their
// runners: they open on the point-command parameters as a command's reset
// leaves them ("P1" unincremented, "a" added to the start), OK hands back
// what was typed and checked, Cancel hands back nothing.

#include <string>

#include "platform/ui/ui_defs.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/points/name_change_dlg.h"
#include "survey/points/name_constant_dlg.h"
#include "survey/points/name_dialog_runners.h"
#include "survey_dialog_fixture.h"

namespace {

using NC = CNameChangeDlg;
using NK = CNameConstantDlg;

// The tests either create a dialog from surveyPointParams() and read its controls, or queue a
// scripted answer and call the runner, which returns 1 for OK and 0 for Cancel. Both use one
// shared parameter record, so SetUp resets it before each test. Within a test the values carry
// over from one run to the next, and the later expectations depend on that.
class NameDialogs : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitPointCommand();
    }
    static std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(NameDialogs, NameDetailsOpensOnTheResetNameUnincremented) {
    const SurveyPointParams& params = surveyPointParams();
    NC dialog(&Frame(), params.pointName, params.incrementName != 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Name Details");
    EXPECT_EQ(Text(dialog, NC::kName), "P1");
    EXPECT_EQ(dialog.IsDlgButtonChecked(NC::kIncrement), BST_UNCHECKED);
    EXPECT_STREQ(dialog.HelpPage(), "Name_Details_Dialog.htm");
    dialog.DestroyWindow();
}

TEST_F(NameDialogs, NameDetailsHandsBackTheNameAndIncrementOnOkOnly) {
    // This is a reference to the shared record, so each check below sees what the runner has just
    // written.
    SurveyPointParams& params = surveyPointParams();
    // Control 1113 takes the name and 1026 is the increment box.
    uiQueueAnswer(IDOK, "type 1113 A9; check 1026");
    EXPECT_EQ(surveyNameChangeDialog(), 1);
    EXPECT_STREQ(params.pointName, "A9");
    EXPECT_EQ(params.incrementName, 1);
    // Opened again on what it took, unchecked by hand.
    uiQueueAnswer(IDOK, "uncheck 1026");
    EXPECT_EQ(surveyNameChangeDialog(), 1);
    EXPECT_STREQ(params.pointName, "A9");
    EXPECT_EQ(params.incrementName, 0);
    // Both fields are changed before the Cancel, so a write of either would show; A9 and 0 must
    // remain from the run before.
    uiQueueAnswer(IDCANCEL, "type 1113 LOST; check 1026");
    EXPECT_EQ(surveyNameChangeDialog(), 0);
    EXPECT_STREQ(params.pointName, "A9");
    EXPECT_EQ(params.incrementName, 0);
}

TEST_F(NameDialogs, ConstantDetailsOpensOnTheResetConstantAddedToTheStart) {
    // Only the constant is passed in, no action, so the button checked on opening does not come
    // from optionIndex.
    NK dialog(&Frame(), surveyPointParams().nameConstant);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Constant Details");
    EXPECT_EQ(Text(dialog, NK::kConstant), "a");
    EXPECT_EQ(dialog.IsDlgButtonChecked(NK::kAddToStart), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(NK::kAddToEnd), BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(NK::kRemove), BST_UNCHECKED);
    EXPECT_STREQ(dialog.HelpPage(), "Name_Constant_Details_Dialog.htm");
    dialog.DestroyWindow();
}

TEST_F(NameDialogs, ConstantDetailsHandsBackTheConstantAndTheCheckedAction) {
    SurveyPointParams& params = surveyPointParams();
    struct Case {
        const char* steps;
        const char* constant;
        int option;
    };
    // The first case touches no button and relies on the start being checked on opening. The
    // options 0, 1 and 2 are the actions surveyApplyNameConstant takes: add to the start, add to
    // the end, remove.
    for (const Case& c : {Case{"type 1113 XX", "XX", 0}, Case{"type 1113 @1; check 1385", "@1", 1},
                          Case{"type 1113 ab; check 1386", "ab", 2}}) {
        SCOPED_TRACE(c.steps);
        // -1 is none of the three actions, so even the 0 of the first case must have been written
        // by the runner.
        params.optionIndex = -1;
        uiQueueAnswer(IDOK, c.steps);
        EXPECT_EQ(surveyNameConstantDialog(), 1);
        EXPECT_STREQ(params.nameConstant, c.constant);
        EXPECT_EQ(params.optionIndex, c.option);
    }
    // The last case of the loop left "ab" and 2; Cancel must keep both although the script changes
    // the text and the button.
    uiQueueAnswer(IDCANCEL, "type 1113 ZZ; check 1385");
    EXPECT_EQ(surveyNameConstantDialog(), 0);
    EXPECT_STREQ(params.nameConstant, "ab");
    EXPECT_EQ(params.optionIndex, 2);
}

}  // namespace
