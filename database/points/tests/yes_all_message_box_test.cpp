#include "database/points/yes_all_message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/modal_answers.h"

namespace {

class YesAllBox : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(YesAllBox, EachAnswerEndsTheBoxWithItsResultAndFlag) {
    struct Case {
        const char* script;
        int result;
        bool yesToAll;
    };
    const Case cases[] = {
        {"press 1", IDOK, false},
        {"press 9088", IDOK, true},
        {"press 2", IDCANCEL, false},
        {"key 9088 Escape", IDCANCEL, false},
    };
    for (const Case& c : cases) {
        CYessAllMessageBox box("Overwrite point P1?", "Import");
        box.m_yesToAll = !c.yesToAll;  // the box itself must decide the flag
        uiQueueAnswer(0, c.script);
        EXPECT_EQ(box.DoModal(), c.result) << c.script;
        EXPECT_EQ(box.m_yesToAll, c.yesToAll) << c.script;
    }
}

TEST_F(YesAllBox, ShowsItsCaptionAndPromptCutToTheirLengths) {
    const std::string prompt(300, 'p'), caption(80, 'c');
    CYessAllMessageBox box(prompt.c_str(), caption.c_str());
    ASSERT_TRUE(box.Create());
    char text[512] = {};
    box.GetWindowText(text, sizeof text);
    EXPECT_EQ(std::string(text), caption.substr(0, 63));
    box.GetDlgItemText(CYessAllMessageBox::kText, text, sizeof text);
    EXPECT_EQ(std::string(text), prompt.substr(0, 255));
    box.DestroyWindow();

    CYessAllMessageBox plain;
    EXPECT_EQ(plain.m_prompt, "Prompt");
    EXPECT_EQ(plain.m_caption, "Caption");
}

}  // namespace
