// "Add Records" run with queued answers: the number it returns on OK, the
// limits it brings a typed number to with the edit's message, and Cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/ui/add_records_dlg.h"
#include "platform/ui/modal_answers.h"

namespace {

// Keeps the order in which the boxes were shown and leaves out records of other kinds, so what
// else the run logged does not count as a message.
std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            texts.push_back(record.text);
    return texts;
}

class AddRecordsDlgTest : public ::testing::Test {
protected:
    // Queued answers and modal records outlive a test, so both ends clear them: a leftover answer
    // would otherwise reach the next dialog.
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(AddRecordsDlgTest, OkTakesTheTypedNumberBroughtIntoOneToAThousand) {
    struct Case {
        const char* script;
        int want;
        const char* message;  // null: none
    };
    // Both limits are inclusive: 1000 passes without a message, while 1001 becomes 1000 and 0
    // becomes 1, each with its message. The empty script types nothing and shows the number a new
    // dialog starts with.
    const Case cases[] = {
        {"", 1, nullptr},
        {"type 3135 25", 25, nullptr},
        {"type 3135 1000", 1000, nullptr},
        {"type 3135 0", 1, "Value out of range\nSetting to minimum allowable"},
        {"type 3135 -4", 1, "Value out of range\nSetting to minimum allowable"},
        {"type 3135 1001", 1000, "Value out of range\nSetting to maximum allowable"},
    };
    for (const Case& c : cases) {
        // Drops the records of the case before, so MessageTexts sees this run's boxes alone.
        uiClearAnswers();
        CAddRecordsDlg dialog;
        uiQueueAnswer(IDOK, c.script);
        // The box opens while the dialog is handling its OK, so its answer is queued after the
        // dialog's own.
        if (c.message != nullptr)
            uiQueueAnswer(IDOK);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.GetNumberOfRecords(), c.want) << c.script;
        const std::vector<std::string> messages = MessageTexts();
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.empty()) << c.script;
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.script;
        }
    }
}

TEST_F(AddRecordsDlgTest, OpensOnTheNumberItHoldsAndCancelKeepsIt) {
    CAddRecordsDlg dialog;
    dialog.SetNumberOfRecords(7);
    ASSERT_TRUE(dialog.Create());
    std::string shown;
    dialog.GetDlgItem(CAddRecordsDlg::kNumberEdit)->GetWindowText(shown);
    EXPECT_EQ(shown, "7");
    dialog.DestroyWindow();

    // 300 lies within the limits and OK would take it, so the 7 that remains is due to Cancel.
    uiQueueAnswer(IDCANCEL, "type 3135 300");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetNumberOfRecords(), 7);
}

}  // namespace
