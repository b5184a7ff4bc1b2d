/*
 * Checks the parser on its own, then the whole menu call with answers queued beforehand in place
 * of a user. Each answer must be queued before the call that uses it, and the recorded menu text
 * shows what was built.
 */
#include "display/cad_popup_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/modal_answers.h"

TEST(ParseMenuItem, ReadsTextHotKeyCheckAndSeparators) {
    const char* items = "  !&Alpha  ,#, &Beta,plain";
    struct Expected {
        const char* text;
        char hotKey;
        bool checked;
    } expected[] = {{"&Alpha", 'A', true}, {"#", '#', false}, {"&Beta", 'B', false}, {"plain", ' ', false}};
    int position = 0;
    std::string item;
    char hotKey = 0;
    bool checked = false;
    for (const Expected& e : expected) {
        ASSERT_EQ(ParseMenuItem(items, position, item, hotKey, checked), 1) << e.text;
        EXPECT_EQ(item, e.text);
        EXPECT_EQ(hotKey, e.hotKey) << e.text;
        EXPECT_EQ(checked, e.checked) << e.text;
    }
    // The fifth call finds position on the terminator, as "plain" has no comma after it.
    EXPECT_EQ(ParseMenuItem(items, position, item, hotKey, checked), 0);
}

TEST(CadPopupMenu, ShowsCheckedItemsAndSeparatorsAndCountsOnlyItems) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "2");
    EXPECT_EQ(CadPopupMenu("!&A,#,&B"), 2);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Menu");
    EXPECT_EQ(uiModalRecords()[0].text, "&A,#,&B");
}

TEST(CadPopupMenu, NothingChosenGivesMinusOne) {
    struct Case {
        const char* items;
        int answer;
        const char* text;
    } cases[] = {{"&A,&B", IDCANCEL, ""}, {"", IDOK, "1"}, {"&A", IDOK, "7"}};
    // Three ways to no choice: a cancelled menu, a menu without items, and a number that no item
    // has.
    for (const Case& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.text);
        EXPECT_EQ(CadPopupMenu(c.items), -1) << c.items;
    }
}

TEST(CadPopupMenu, TheItemNumberedLikeTheEndMarkReadsAsNoChoice) {
    std::string items;
    for (int i = 1; i <= 1001; ++i)
        items += "i" + std::to_string(i) + ",";
    uiClearAnswers();
    uiQueueAnswer(IDOK, "1000");
    EXPECT_EQ(CadPopupMenu(items.c_str()), 1000);
    // Number 1001 equals the end mark, so the window procedure ends the wait without storing it
    // and the result stays at its reset value of -1.
    uiQueueAnswer(IDOK, "1001");
    EXPECT_EQ(CadPopupMenu(items.c_str()), -1);
}
