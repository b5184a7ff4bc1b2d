// Item menus, yes/no questions and the text input dialog, answered by macros,
// typed-ahead text and the user.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/macro/item_menu.h"
#include "cad/macro/text_inp_dlg.h"
#include "cad/macro/yes_no_dlg.h"
#include "compiled_answers.h"
#include "macro_fixture.h"
#include "platform/ui/popup_menu.h"

namespace {

class ChoiceAsksTest : public MacroTest {
protected:
    void Type(const char* text) {
        // A failed ASSERT leaves only this helper, so the calling test goes on; TextActive is then
        // not set.
        ASSERT_TRUE(cadMacroState().SetTypedAhead(text));
        cadMacroState().TextActive = 1;
    }
};

TEST_F(ChoiceAsksTest, ItemStringsMakeNumberedItemsSeparatorsAndChecks) {
    // The separator takes a place in the list but no number, so the item after it is number 3
    // although it is the fourth entry. The trailing ! becomes the check mark and is cut from the
    // text.
    const std::vector<tMenuItem> items = cadMenuItems("&Yes, &No, #, &Cancel! ");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "&Yes");
    EXPECT_EQ(items[0].number, 1);
    EXPECT_EQ(items[1].text, "&No");
    EXPECT_EQ(items[1].number, 2);
    EXPECT_EQ(items[2].number, 0);
    EXPECT_EQ(items[3].text, "&Cancel");
    EXPECT_EQ(items[3].number, 3);
    EXPECT_TRUE(items[3].checked);
    EXPECT_FALSE(items[0].checked);
    // Blanks inside an item stay as they are; the comma ends it.
    EXPECT_EQ(cadMenuItems("move to current object   &Everything,e&Lements only")[0].text,
              "move to current object   &Everything");
}

TEST_F(ChoiceAsksTest, UserPicksAnItemNumberAndAMissedPickIsMinusOne) {
    uiQueueAnswer(IDOK, "3");
    EXPECT_EQ(Prompts().AskMenu("&Yes,&No,#,&Cancel!"), 3);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Menu");
    EXPECT_EQ(uiModalRecords()[0].text, "&Yes,&No,#,&Cancel");
    // The menu has four entries but three numbers, so 4 names no item and counts as a missed pick.
    uiQueueAnswer(IDOK, "4");
    EXPECT_EQ(Prompts().AskMenu("&Yes,&No,#,&Cancel!"), -1);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prompts().AskMenu("&Yes,&No"), -1);
}

TEST_F(ChoiceAsksTest, MacrosAnswerMenusWithTheFirstCharacter) {
    {
        // One answer is queued for two menus: the first returns its first character, the second
        // finds nothing left and returns 0 without asking the user.
        CompiledAnswers macro({{278, "Lines"}});
        EXPECT_EQ(Prompts().AskMenu("&Lines,&Arcs"), 'L');
        EXPECT_EQ(Prompts().AskMenu("&Lines,&Arcs"), 0);
    }
    // A whole number names the item.
    Type("arcs 2 99");
    EXPECT_EQ(Prompts().AskMenu("&Lines,&Arcs"), 'a');
    EXPECT_EQ(Prompts().AskMenu("&Lines,&Arcs"), 2);
    // 99 is a whole number but names neither of the two items, so its first character is returned
    // instead.
    EXPECT_EQ(Prompts().AskMenu("&Lines,&Arcs"), '9');
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ChoiceAsksTest, TypedYesNoReadsTheFirstLetterAgainstTheDefault) {
    // A word that starts with the default's letter gives the default, and another letter gives the
    // opposite. So x means 0 when the default is yes and 1 when it is no.
    struct Case {
        const char* word;
        int defaultYes;
        int yes;
    } cases[] = {{"yes", 1, 1}, {"Y", 1, 1}, {"no", 1, 0},  {"x", 1, 0},
                 {"no", 0, 0},  {"N", 0, 0}, {"yes", 0, 1}, {"x", 0, 1}};
    for (const Case& c : cases) {
        Type(c.word);
        EXPECT_EQ(Prompts().AskYesNo("q", c.defaultYes), c.yes) << c.word << " " << c.defaultYes;
    }
    Type("yes no");
    EXPECT_EQ(Prompts().Confirm("q"), true);
    // The word no gives 1 here, while AskYesNo gives 0 for no.
    EXPECT_EQ(Prompts().ConfirmNo("q"), 1);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ChoiceAsksTest, YesNoDialogsRelabelForNoAsTheDefault) {
    // Copies the labels during initialisation, after the base class has set them, so that they can
    // be checked once DoModal has returned.
    class Shown : public CYesNoDlg {
    public:
        using CYesNoDlg::CYesNoDlg;
        BOOL OnInitDialog() override {
            CYesNoDlg::OnInitDialog();
            GetDlgItemText(IDOK, first);
            GetDlgItemText(kOtherAnswer, second);
            return TRUE;
        }
        std::string first, second;
    };
    Shown no(0);
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);
    // DoModal returns the button and not the answer: with no as the default, kOtherAnswer means
    // yes.
    EXPECT_EQ(no.DoModal(), CYesNoDlg::kOtherAnswer);
    EXPECT_EQ(no.first, "&NO");
    EXPECT_EQ(no.second, "&YES");
    Shown yes(1);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(yes.DoModal(), IDOK);
    EXPECT_EQ(yes.first, "&Yes");
    EXPECT_EQ(yes.second, "&No");
    EXPECT_EQ(uiModalRecords()[0].text, "153");
}

TEST_F(ChoiceAsksTest, TheYesNoQuestionGivesTheMouseBackWhereItWas) {
    // The dialog moves the mouse to its default button when it opens, so finding it at 5, 6 again
    // shows the way back for both buttons.
    for (const int answer : {IDOK, static_cast<int>(CYesNoDlg::kOtherAnswer)}) {
        SetCursorPos(5, 6);
        uiQueueAnswer(answer);
        EXPECT_EQ(cadYesNoDialog("Keep the layer?", 1, nullptr), answer == IDOK ? 1 : 0);
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(at.x, 5) << answer;
        EXPECT_EQ(at.y, 6) << answer;
    }
}

TEST_F(ChoiceAsksTest, TextInputDialogHandsBackAtMost149Characters) {
    class Shown : public CTextInpDlg {
    public:
        using CTextInpDlg::CTextInpDlg;
        BOOL OnInitDialog() override {
            CTextInpDlg::OnInitDialog();
            GetWindowText(caption);
            GetDlgItemText(kTextEdit, offered);
            return TRUE;
        }
        std::string caption, offered;
    };
    std::string text = "start";
    // The dialog writes its answer through the pointer, so text has to live until DoModal has
    // returned.
    Shown dialog({"Name?", &text});
    uiQueueAnswer(IDOK, "type 102 " + std::string(300, 'q'));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.caption, "Name?");
    EXPECT_EQ(dialog.offered, "start");
    EXPECT_EQ(text, std::string(149, 'q'));
    // Cancelling returns 1 and drops what was typed: the text keeps the 149 characters of the
    // earlier answer.
    uiQueueAnswer(IDCANCEL, "type 102 other");
    EXPECT_EQ(cadTextInputDialog("Name?", text), 1);
    EXPECT_EQ(text, std::string(149, 'q'));
}

TEST_F(ChoiceAsksTest, HiddenPromptBarAsksInTheTextInputDialog) {
    CWnd bar;
    // Created without WS_VISIBLE, so the bar exists but is hidden, which sends the prompt to the
    // dialog.
    ASSERT_TRUE(bar.Create(nullptr, "prompt bar", WS_POPUP, RECT{0, 0, 50, 20}, nullptr, 0));
    cadLibrary().statusWindow = bar.m_hWnd;
    std::int32_t value = 4;
    uiQueueAnswer(IDOK, "type 102 17");
    EXPECT_EQ(Prompts().AskInt("Count", value), 0);
    EXPECT_EQ(value, 17);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prompts().AskInt("Count", value), 1);
    EXPECT_EQ(value, 17);
    EXPECT_EQ(uiModalRecords()[0].text, "148");
    // bar ends with this test while the library state lives on, so its handle must not stay there.
    cadLibrary().statusWindow = nullptr;
}

}  // namespace
