// "Adjustment Settings" through its runner with queued answers: the
// project's settings shown, OK storing what was typed and handing back the
// weights, Cancel changing nothing, a value out of range refused with the
// dialog left open at its limit.

#include <string>

#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/net_adjust_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

using NA = CNetAdjustDlg;

// The stored text and the dialog are looked at separately. Shown builds a fresh dialog from the
// settings as read back and closes it without OK, so looking stores nothing, while StoredSettings
// gives "(none)" where no text has been saved.
class NetAdjustSettingsDialog : public tSurveyDialogTest {
protected:
    static std::string StoredSettings() {
        char value[256];
        coreGetJobDefault("Network Adjustment", "Settings", "(none)", value, sizeof value);
        return value;
    }
    std::string Shown(int id) {
        NA dialog(&Frame(), surveyReadNetAdjustSettings());
        EXPECT_TRUE(dialog.Create(&Frame()));
        std::string text;
        dialog.GetDlgItemText(id, text);
        dialog.DestroyWindow();
        return text;
    }
};

// The two accuracies come back as reciprocals, 1 / 5 = 0.2 and 1 / 0.004 = 250, but the closure is
// handed back as it stands. OK stores the settings even when nothing was typed.
TEST_F(NetAdjustSettingsDialog, OpensOnTheDefaultsAndOkHandsBackTheirWeights) {
    EXPECT_EQ(Shown(NA::kDirection), "5");
    EXPECT_EQ(Shown(NA::kDistance), "0.004");
    EXPECT_EQ(Shown(NA::kClosure), "0.00100");
    uiQueueAnswer(IDOK);
    NetAdjustWeights weights;
    EXPECT_EQ(surveyNetAdjustDialog(weights), 1);
    EXPECT_DOUBLE_EQ(weights.direction, 0.2);
    EXPECT_DOUBLE_EQ(weights.distance, 250.0);
    EXPECT_DOUBLE_EQ(weights.closure, 0.001);
    EXPECT_EQ(StoredSettings(), "5,0.004,0.00100");
}

TEST_F(NetAdjustSettingsDialog, OkStoresWhatWasTypedAndTheNextOpeningShowsIt) {
    uiQueueAnswer(IDOK, "type 1389 12; type 1390 0.025; type 1391 0.00002");
    NetAdjustWeights weights;
    EXPECT_EQ(surveyNetAdjustDialog(weights), 1);
    EXPECT_DOUBLE_EQ(weights.direction, 1.0 / 12);
    EXPECT_DOUBLE_EQ(weights.distance, 40.0);
    EXPECT_DOUBLE_EQ(weights.closure, 0.00002);
    EXPECT_EQ(StoredSettings(), "12,0.025,0.00002");
    EXPECT_EQ(Shown(NA::kDirection), "12");
    EXPECT_EQ(Shown(NA::kDistance), "0.025");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NetAdjustSettingsDialog, CancelLeavesTheSettingsAndTheWeights) {
    coreSetJobDefault("Network Adjustment", "Settings", "7,0.010,0.00500");
    uiQueueAnswer(IDCANCEL, "type 1389 30");
    // Values that no dialog default would produce, so a weight written in spite of Cancel would
    // show.
    NetAdjustWeights weights{1, 2, 3};
    EXPECT_EQ(surveyNetAdjustDialog(weights), 0);
    EXPECT_EQ(weights.direction, 1.0);
    EXPECT_EQ(weights.closure, 3.0);
    EXPECT_EQ(StoredSettings(), "7,0.010,0.00500");
}

// Each row types one bad value and leaves the other two at their defaults, hence the repeated 0.2,
// 250 and 0.001. For example 0.0004 is raised to 0.001, whose weight is 1 / 0.001 = 1000. The
// lower limits also keep a zero out of the division.
TEST_F(NetAdjustSettingsDialog, AValueOutOfRangeIsShownAtItsLimitBeforeItIsTaken) {
    const struct {
        int id;
        const char* typed;
        const char* limit;
        double direction, distance, closure;
    } cases[] = {
        {NA::kDirection, "61", "60", 1.0 / 60, 250, 0.001},
        {NA::kDirection, "0", "1", 1.0, 250, 0.001},
        {NA::kDistance, "0.0004", "0.001", 0.2, 1000, 0.001},
        {NA::kDistance, "1500", "1000.000", 0.2, 0.001, 0.001},
        {NA::kClosure, "0.000001", "0.00001", 0.2, 250, 0.00001},
    };
    constexpr const char* kDefaults = "5,0.004,0.00100";
    for (const auto& c : cases) {
        // An accepted OK stores its values, so the defaults are put back each round. Otherwise the
        // 1 left by the second row would give a direction weight of 1.0 where the third expects
        // 0.2.
        coreSetJobDefault("Network Adjustment", "Settings", kDefaults);
        uiClearAnswers();
        NA dialog(&Frame(), surveyReadNetAdjustSettings());
        ASSERT_TRUE(dialog.Create(&Frame()));
        dialog.SetDlgItemText(c.id, c.typed);
        // Must be queued before the OK is sent, because SendMessage returns only after the
        // handler, and the message it shows, have finished.
        uiQueueAnswer(IDOK);  // the range message
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        std::string text;
        dialog.GetDlgItemText(c.id, text);
        EXPECT_EQ(text, c.limit) << c.typed;
        EXPECT_EQ(Messages().size(), 1u) << c.typed;
        EXPECT_EQ(StoredSettings(), kDefaults) << c.typed;  // refused: the user sees the limit first
        // The field now holds the limit, so this second OK is accepted and the weights can be read
        // from the dialog before it is destroyed.
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        EXPECT_DOUBLE_EQ(dialog.Weights().direction, c.direction) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.Weights().distance, c.distance) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.Weights().closure, c.closure) << c.typed;
        dialog.DestroyWindow();
    }
}

}  // namespace
