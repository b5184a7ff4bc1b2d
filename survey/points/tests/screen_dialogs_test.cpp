// The compare, screening and duplicate removal dialogs as they open and as
// their buttons turn fields on and off, with the tips each control gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/compare_detail_dlg.h"
#include "survey/points/point_screen_runners.h"
#include "survey/points/remove_dup_dlg.h"
#include "survey/points/screen_details_dlg.h"
#include "screen_fixture.h"

namespace {

// What a dialog showed of the controls watched: asked after it opened and
// after each click on one of them.
template <class Dialog>
class tProbed : public Dialog {
public:
    using Dialog::Dialog;
    // The base class sets the dialog up first, so the first entry in states and tips is always the
    // dialog as it opened.
    BOOL OnInitDialog() override {
        const BOOL result = Dialog::OnInitDialog();
        Probe();
        return result;
    }
    // The base class handles the click before the probe, so each entry shows the fields as the
    // click left them. Clicks on controls outside ids, such as the button that closes the dialog,
    // add no entry.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const BOOL result = Dialog::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == BN_CLICKED && std::find(ids.begin(), ids.end(), LOWORD(wParam)) != ids.end())
            Probe();
        return result;
    }
    // Adds one string to states and one to tips, with the controls in the order of ids. An enabled
    // and checked 1071 gives "1071+x ", a disabled and unchecked 1072 gives "1072- "; the space
    // after each control is part of the string the tests compare. Every watched id must be a
    // control of the dialog, as the pointer from GetDlgItem is used unchecked.
    void Probe() {
        std::string seen;
        for (const int id : ids) {
            seen += std::to_string(id) + (this->GetDlgItem(id)->IsWindowEnabled() ? "+" : "-");
            seen += this->IsDlgButtonChecked(id) == BST_CHECKED ? "x " : " ";
        }
        states.push_back(seen);
        std::string asked;
        for (const int id : ids)
            asked += AskedToolTip(*this, id) + "|";
        tips.push_back(asked);
    }
    // Static because RunSurveyDialog is given only the type and the tests read the results after
    // it returns. Each Dialog type has its own set.
    static inline std::vector<int> ids;
    static inline std::vector<std::string> states, tips;
    // Call this before each run: entries pile up across runs of the same dialog type, and front()
    // would otherwise still be the earlier run's opening state.
    static void Forget(std::vector<int> watched) {
        ids = std::move(watched);
        states.clear();
        tips.clear();
    }
};

using ScreenDialogs = tScreenTest;

TEST_F(ScreenDialogs, CompareDetailsOpensOnTheHeightDifferenceWhichThePlanRadiusTurnsOff) {
    using D = CCompareDetailDlg;
    using P = tProbed<D>;
    P::Forget({D::kPlanRadius, D::kHeightDifference, D::kHeightDiff});
    // Two clicks on watched buttons give three states: as opened, after 1070 and after 1071.
    uiQueueAnswer(IDCANCEL, "check 1070; check 1071");
    EXPECT_EQ(RunSurveyDialog<P>(tCompareChoice{1, 0.5, 0, 0.5}), 0);
    EXPECT_EQ(P::states, (std::vector<std::string>{"1070+ 1071+x 1072+ ", "1070+x 1071+ 1072- ", "1070+ 1071+x 1072+ "}));
    EXPECT_EQ(P::tips.front(),
              "Points within the specified Compare distance will be listed|Points within the specified Compare "
              "distance and are within the specified Height difference of each other will be listed|Height "
              "difference to be compared|");
    // Opened on the plan radius the difference field still starts open.
    P::Forget({D::kPlanRadius, D::kHeightDiff});
    uiQueueAnswer(IDCANCEL);
    RunSurveyDialog<P>(tCompareChoice{1, 0.5, 1, 0.5});
    EXPECT_EQ(P::states.front(), "1070+x 1072+ ");
}

TEST_F(ScreenDialogs, CompareDetailsRefusesADistanceOutOfRange) {
    // The answers are used in order: the first OK is refused, the second closes the message, and
    // the dialog, still open, takes the Cancel.
    uiQueueAnswer(IDOK, "type 1069 200000");
    uiQueueAnswer(IDOK);  // the range message
    uiQueueAnswer(IDCANCEL);
    surveyInitPointCommand();
    EXPECT_EQ(surveyCompareDetailDialog(), 0);
    // The -1 is the fallback passed in, so getting it back shows that no distance was stored.
    EXPECT_EQ(coreGetJobDefaultDouble("ComparePoints", "ScreenDist", -1), -1);
}

TEST_F(ScreenDialogs, ScreenDetailsOffersTheActionsOnlyToTheAutomaticScreening) {
    using D = CScreenDetailsDlg;
    using P = tProbed<D>;
    P::Forget({D::kActionLabel, D::kDeletePoint, D::kSetSame, D::kRetainLines});
    uiQueueAnswer(IDCANCEL, "check 1388; check 1387");
    RunSurveyDialog<P>(true, 0.5);
    EXPECT_EQ(P::states,
              (std::vector<std::string>{"1347+ 1387+x 1388+ 1219+ ", "1347+ 1387+ 1388+x 1219- ", "1347+ 1387+x 1388+ 1219+ "}));
    const std::string deleteTip = "One of the points found will be deleted. Consider Manual Screen for tight control.";
    const std::string sameTip = "The points are set to the same position";
    // The leading bar is the action label's entry, which has an empty tip.
    EXPECT_EQ(P::tips[0], "|" + deleteTip + "|" + sameTip +
                              "|Transfer the line information from deleted points to points being retained|");
    // Entry 1 follows the click on 1388, which disabled 1219, so that tip now gives the reason.
    EXPECT_EQ(P::tips[1], "|" + deleteTip + "|" + sameTip + "|Enabled only for 'Delete point' option|");
    P::Forget({D::kActionLabel, D::kDeletePoint, D::kSetSame, D::kRetainLines});
    uiQueueAnswer(IDCANCEL);
    RunSurveyDialog<P>(false, 0.5);
    // Delete point stays checked even while all four controls are disabled.
    EXPECT_EQ(P::states.front(), "1347- 1387-x 1388- 1219- ");
}

TEST_F(ScreenDialogs, ScreenDetailsHandsBackItsChoiceAndEachScreeningStartsAfresh) {
    surveyInitPointCommand();
    uiQueueAnswer(IDOK, "type 1069 1.25; check 1388");
    ASSERT_EQ(surveyScreenDetailsDialog(true), 1);
    // Held by reference, so the checks below see what the second dialog and the reset write.
    SurveyPointParams& params = surveyPointParams();
    EXPECT_EQ(params.radius, 1.25);
    EXPECT_EQ(params.setSame, 1);
    EXPECT_EQ(params.retainLines, 0);
    // Only 1219 is checked here, so setSame returning to 0 shows that the previous choice of 1388
    // was not carried over.
    uiQueueAnswer(IDOK, "check 1219");
    ASSERT_EQ(surveyScreenDetailsDialog(true), 1);
    EXPECT_EQ(params.setSame, 0);
    EXPECT_EQ(params.retainLines, 1);
    surveyInitPointCommand();
    EXPECT_EQ(params.radius, 0.5);
    EXPECT_EQ(params.setSame, 0);
}

TEST_F(ScreenDialogs, DuplicateRemovalTipsSayWhyTheFenceIsOff) {
    using D = CRemoveDupDlg;
    using P = tProbed<D>;
    P::Forget({D::kUseHeight, D::kUseFilter, D::kUseFence, D::kFence});
    uiQueueAnswer(IDCANCEL);
    RunSurveyDialog<P>(std::string());
    EXPECT_EQ(P::states.front(), "1408+ 1053+ 1306- 1305- ");
    EXPECT_EQ(P::tips.front(),
              "Remove points which are duplicated in position AND height|Filter the points being processed by name "
              "and/or surface|Enabled only when project contains defined Fences|Enabled only when project contains "
              "defined Fences|");
    // One stored fence name is enough for the next dialog to enable the fence controls.
    coreSetJobDefault("Fence Names", "Item1", "Yard");
    P::Forget({D::kUseFence, D::kFence});
    uiQueueAnswer(IDCANCEL, "check 1306");
    RunSurveyDialog<P>(std::string());
    // The last entry is the one after the click on 1306.
    EXPECT_EQ(P::tips.back(),
              "Restrict the removal to a predefined Fence area|Fence area to which to restrict the removal|");
}

}  // namespace
