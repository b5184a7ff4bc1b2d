// "Bend Point Details" and "Constant Details" through their runners: the
// values shown (the bend elevation with the level book's decimals, the
// constant with three, "Addition" checked each time), OK handing them back,
// Cancel and a value out of range keeping the caller's.

#include <string>

#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/level_bend_point_dlg.h"
#include "survey/fieldbooks/level_constant_dlg.h"
#include "survey/fieldbooks/level_dialog_runners.h"
#include "survey_dialog_fixture.h"

namespace {

using BP = CLevelBendPointDlg;
using LC = CLevelConstantDlg;

// Adds nothing to the fixture and only gives these tests a group name of their own.
class LevelDialogs : public tSurveyDialogTest {};

TEST_F(LevelDialogs, TheBendPointShowsTheLevelBooksDecimals) {
    struct Case {
        int decimals;
        double elevation;
        const char* shown;
    };
    // The same elevation is rounded to 99.906 with three decimals and shown in full with four. The
    // third case shows that a negative one keeps its sign and is filled up with zeros.
    for (const Case& c :
         {Case{3, 99.9055, "99.906"}, Case{4, 99.9055, "99.9055"}, Case{3, -12.5, "-12.500"}}) {
        BP dialog(&Frame(), "T2", c.elevation, c.decimals);
        ASSERT_TRUE(dialog.Create(&Frame()));
        std::string name, elevation;
        dialog.GetDlgItemText(BP::kName, name);
        dialog.GetDlgItemText(BP::kElevation, elevation);
        EXPECT_EQ(name, "T2");
        EXPECT_EQ(elevation, c.shown) << c.decimals;
        // Each pass makes its own dialog, so this one's window is taken down before the next is
        // created.
        dialog.DestroyWindow();
    }
}

TEST_F(LevelDialogs, OkReplacesTheBendPointAndCancelKeepsIt) {
    // Sets up the shared settings that the runner takes its values from and hands them back to.
    surveyInitLevelBook();
    LevelBookSettings& book = levelBookSettings();
    // The steps are carried out in the dialog before the button is pressed: the first control
    // takes the name and the second the elevation.
    uiQueueAnswer(IDOK, "type 1178 T7; type 1179 101.25");
    EXPECT_EQ(surveyLevelBendPointDialog(), 1);
    EXPECT_EQ(book.startStation, "T7");
    EXPECT_EQ(book.bendElevation, 101.25);
    // New values are typed here as well, so the old ones can only remain because Cancel hands
    // nothing back.
    uiQueueAnswer(IDCANCEL, "type 1178 LOST; type 1179 5");
    EXPECT_EQ(surveyLevelBendPointDialog(), 0);
    EXPECT_EQ(book.startStation, "T7");
    EXPECT_EQ(book.bendElevation, 101.25);
}

TEST_F(LevelDialogs, ABendElevationOutOfRangeIsShownAtItsLimitFirst) {
    BP dialog(&Frame(), "B1", 0, 3);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(BP::kElevation, "12000");
    // Has to be queued before the click, since the message comes up while the click is being
    // handled.
    uiQueueAnswer(IDOK);  // the range message
    // Sends what a click on the OK button sends. The call returns after the dialog has dealt with
    // it.
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    std::string text;
    dialog.GetDlgItemText(BP::kElevation, text);
    EXPECT_EQ(text, "10000.000");
    // The limit is only shown so far: this OK did not take it over, and the dialog still holds the
    // 0 it was opened with.
    EXPECT_EQ(dialog.Elevation(), 0.0);
    dialog.DestroyWindow();
}

TEST_F(LevelDialogs, TheConstantIsAddedOrMultipliedAsChecked) {
    SurveyPointParams& params = surveyPointParams();
    struct Case {
        const char* steps;
        double constant;
        int mode;
    };
    // Mode 1 adds and mode 2 multiplies. Without a check step the mode is 1, even right after a
    // pass that chose 2, because the dialog does not remember the last choice.
    for (const Case& c : {Case{"type 1180 2.5", 2.5, 1}, Case{"type 1180 1.1; check 1060", 1.1, 2},
                          Case{"type 1180 -3", -3, 1}}) {
        SCOPED_TRACE(c.steps);
        // Both are reset in each pass, so that neither result can be left over from the case
        // before.
        params.levelConstant = 0;
        params.optionIndex = 0;
        uiQueueAnswer(IDOK, c.steps);
        EXPECT_EQ(surveyLevelConstantDialog(), 1);
        EXPECT_EQ(params.levelConstant, c.constant);
        EXPECT_EQ(params.optionIndex, c.mode);
    }
    // Cancelled, nothing is handed back.
    params.levelConstant = 0;
    uiQueueAnswer(IDCANCEL, "type 1180 9; check 1060");
    EXPECT_EQ(surveyLevelConstantDialog(), 0);
    EXPECT_EQ(params.levelConstant, 0);
    // Still the 1 of the last case. The multiplication checked before Cancel would have made it 2.
    EXPECT_EQ(params.optionIndex, 1);
}

TEST_F(LevelDialogs, TheConstantDialogOpensOnAddition) {
    LC dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    dialog.GetDlgItemText(LC::kConstant, text);
    EXPECT_EQ(text, "0.000");
    EXPECT_EQ(dialog.IsDlgButtonChecked(LC::kAddition), BST_CHECKED);
    // The two buttons exclude each other, so both are looked at.
    EXPECT_EQ(dialog.IsDlgButtonChecked(LC::kMultiplication), BST_UNCHECKED);
    dialog.DestroyWindow();
}

}  // namespace
