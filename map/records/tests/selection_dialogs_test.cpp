// The two small dialogs of the browser's area selections, run with queued
// answers: the mode "Process Current Selection" returns, unseen when
// nothing is selected; the distance "Buffer" takes, kept within 0 to 10000
// and refused at 0 when a feature needs a buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/records/buffer_dist_dlg.h"
#include "map/records/process_selection_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"

namespace {

std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            texts.push_back(record.text);
    return texts;
}

class SelectionDialogs : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(SelectionDialogs, TheModeIsTheCheckedButtonCountedFromAdd) {
    struct Case {
        const char* script;
        int mode;
    };
    const Case cases[] = {
        {"", CProcessSelectionDlg::kAddMode},
        {"press 3121", CProcessSelectionDlg::kIntersectMode},
        {"press 3122", CProcessSelectionDlg::kReplaceMode},
        {"press 3122; press 3120", CProcessSelectionDlg::kAddMode},
    };
    for (const Case& c : cases) {
        CProcessSelectionDlg dialog(nullptr);
        dialog.SetSelection("Parcels", 3);
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.Mode(), c.mode) << c.script;
    }
    CProcessSelectionDlg dialog(nullptr);
    dialog.SetSelection("Parcels", 1);
    uiQueueAnswer(IDCANCEL, "press 3122");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(SelectionDialogs, WithNothingSelectedTheModeIsAddAndNoAnswerIsTaken) {
    CProcessSelectionDlg dialog(nullptr);
    dialog.SetSelection("Parcels", 0);
    uiQueueAnswer(IDCANCEL, "press 3122");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Mode(), CProcessSelectionDlg::kAddMode);
    // The answer queued is still there for the next interaction.
    EXPECT_EQ(MessageBox(nullptr, "next", "Next", MB_OKCANCEL), IDCANCEL);
}

TEST_F(SelectionDialogs, TheDistanceIsTakenWithinItsLimitsAndShownWithThreeDecimals) {
    struct Case {
        const char* script;
        bool required;
        double distance;
        std::vector<std::string> messages;
    };
    const std::string over = "Value out of range\nSetting to maximum allowable";
    const std::string under = "Value out of range\nSetting to minimum allowable";
    const std::string needed = "The selected feature requires a buffer distance";
    const Case cases[] = {
        {"type 3058 12.5", true, 12.5, {}},
        {"", false, 0, {}},
        {"type 3058 0", false, 0, {}},
        {"type 3058 10000", true, 10000, {}},
        // A corrected value is shown, not taken: the next OK takes it.
        {"type 3058 10000.5", true, 10000, {over}},
        {"type 3058 -3", false, 0, {under}},
        // A feature without an area asks again at 0, and at the smallest of sizes.
        {"type 3058 0", true, 2, {needed}},
        {"type 3058 0.0000000000001", true, 2, {needed}},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CBufferDistDlg dialog(c.required, nullptr);
        uiQueueAnswer(IDOK, c.script);
        if (!c.messages.empty()) {
            uiQueueAnswer(IDOK);  // the message
            uiQueueAnswer(IDOK, c.messages.front() == needed ? "type 3058 2" : "");
        }
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_DOUBLE_EQ(dialog.Distance(), c.distance) << c.script;
        EXPECT_EQ(MessageTexts(), c.messages) << c.script;
    }
}

TEST_F(SelectionDialogs, TheBufferDialogOpensOnItsDistanceAndCancelKeepsIt) {
    CBufferDistDlg dialog(true, nullptr);
    dialog.SetDistance(2.25);
    ASSERT_TRUE(dialog.Create());
    std::string shown;
    dialog.GetDlgItem(CBufferDistDlg::kDistance)->GetWindowText(shown);
    EXPECT_EQ(shown, "2.250");
    dialog.DestroyWindow();

    uiQueueAnswer(IDCANCEL, "type 3058 40");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.Distance(), 2.25);
}

}  // namespace
