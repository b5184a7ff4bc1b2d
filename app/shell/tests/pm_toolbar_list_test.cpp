/*
 * Loads toolbars from menu file text and checks the ids, commands, prompts and states their
 * buttons get. Each button takes two neighbouring ids, the first for the left click and the next
 * for the right, and lookups, clicks and tooltips all rest on that pair. Ids come from a counter
 * shared by all lists, so the tests compare ids with one another or with the range limits and do
 * not expect fixed numbers.
 */
#include <gtest/gtest.h>

#include "platform/ui/user_input.h"
#include "shell/command_origin.h"
#include "toolbar_fixture.h"

namespace {

const char* const kTwoButtons =
    "TOOLBAR Draw\n"
    "BEGIN\n"
    "  BUTTON Line {LINE;} {PTLINE;} {Draw a line;}\n"
    "  SEPARATOR\n"
    "  BUTTON Circle {CIR;} {CIRDIA;} {Draw a circle;}\n"
    "END\n";

}  // namespace

TEST_F(ToolbarTest, ButtonIdsStepByTwoAndTheOddIdIsTheRightClickCommand) {
    ASSERT_EQ(Load(kTwoButtons), 0);
    EXPECT_TRUE(Messages().empty());
    // The second argument counts the separator too, so Circle is item 2. The separator uses up no
    // id pair: Circle's id is still Line's plus 2.
    const int line = IdOf("Draw", 0), circle = IdOf("Draw", 2);
    EXPECT_EQ(circle, line + 2);
    EXPECT_GE(line, kFirstToolbarId);
    EXPECT_LE(circle, kLastToolbarId);
    struct Case {
        int id;
        const char* command;
        const char* prompt;
    } cases[] = {{line, "LINE", "Draw a line"},
                 {line + 1, "PTLINE", "Draw a line"},
                 {circle, "CIR", "Draw a circle"},
                 {circle + 1, "CIRDIA", "Draw a circle"}};
    for (const Case& c : cases) {
        ASSERT_NE(m_list.GetCommandWord(c.id), nullptr) << c.id;
        EXPECT_EQ(*m_list.GetCommandWord(c.id), c.command);
        ASSERT_NE(m_list.GetPrompt(c.id), nullptr) << c.id;
        EXPECT_EQ(*m_list.GetPrompt(c.id), c.prompt);
    }
    // One past the last pair and one before the first: ids outside the loaded buttons give null,
    // not an empty string.
    EXPECT_EQ(m_list.GetCommandWord(circle + 2), nullptr);
    EXPECT_EQ(m_list.GetPrompt(line - 1), nullptr);
    // The file's toolbars come after the built-in colour toolbar, and the mode's
    // menu is shown.
    EXPECT_EQ(m_list.FindByName("color"), 0);
    EXPECT_EQ(m_host.selectedMenus, std::vector<bool>{true});
}

TEST_F(ToolbarTest, LoadingAFileAgainReplacesItsToolbarsWithNewIds) {
    ASSERT_EQ(Load(kTwoButtons), 0);
    const int first = IdOf("Draw", 0);
    ASSERT_EQ(Load(kTwoButtons), 0);
    // The built-in colour toolbar and one Draw: the second load replaced the first Draw instead of
    // adding another.
    EXPECT_EQ(m_list.GetSize(), 2);
    EXPECT_NE(IdOf("Draw", 0), first);
    // Ids of the replaced toolbar are not reused for the new one, so a stale id finds no command.
    EXPECT_EQ(m_list.GetCommandWord(first), nullptr);
    // A missing file leaves them.
    char missing[MAX_PATH] = "NOSUCH.MEN";
    uiClearAnswers();
    EXPECT_EQ(m_list.LoadToolbarFile(m_frame, missing), -1);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Unable to open menu file '" + UserFile("NOSUCH.MEN") + "'"});
    EXPECT_EQ(m_list.GetSize(), 2);
}

TEST_F(ToolbarTest, AMenuFileIsFoundWhateverTheCaseOfItsName) {
    std::ofstream(UserFile("tools.men")) << kTwoButtons;
    char path[MAX_PATH] = "TOOLS.MEN";
    uiClearAnswers();
    ASSERT_EQ(m_list.LoadToolbarFile(m_frame, path), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(*m_list.GetCommandWord(IdOf("Draw", 0)), "LINE");
}

TEST_F(ToolbarTest, ASectionNamedLikeAnEarlierOneReplacesIt) {
    // Toolbar names are compared without regard to case, so "draw" replaces "Draw" within one file
    // and either spelling finds it afterwards.
    ASSERT_EQ(Load(std::string(kTwoButtons) + "TOOLBAR draw\nBEGIN\nBUTTON Arc {ARC;} {ARCR;}\nEND\n"), 0);
    EXPECT_EQ(m_list.GetSize(), 2);
    EXPECT_EQ(*m_list.GetCommandWord(IdOf("draw", 0)), "ARC");
    EXPECT_EQ(Toolbar("Draw").buttonCount, 1);
}

TEST_F(ToolbarTest, ButtonsWithoutAPictureAreDroppedAndReported) {
    // The load still returns 0: a button that cannot be shown is reported with its line, here the
    // third after TOOLBAR and BEGIN, and the rest of the toolbar is kept.
    ASSERT_EQ(Load("TOOLBAR Draw\nBEGIN\nBUTTON NoSuchPicture {LINE;} "
                   "{PTLINE;}\nBUTTON Line {LINE;} {PTLINE;}\nEND\n"),
              0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Unable to load button bitmap 'NoSuchPicture' on menu line 3, "
                                       "menu file " +
                                       UserFile("TEST.MEN")});
    EXPECT_EQ(Toolbar("Draw").buttonCount, 1);
    EXPECT_EQ(Toolbar("Draw").GetToolBarCtrl().GetButtonCount(), 1);
}

TEST_F(ToolbarTest, TheIdSpaceWrapsWithAWarning) {
    uiClearAnswers();
    // The counter carries on from whatever earlier tests used, so it is run up to the end instead
    // of being set. The loop relies on the steps of two landing exactly on kLastToolbarId.
    int id = CPmToolBarList::NextId();
    while (id != kLastToolbarId)
        id = CPmToolBarList::NextId();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(CPmToolBarList::NextId(), kFirstToolbarId);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Toolbar ID Space used up"});
    // The warning comes once at the wrap, after which numbering goes on in steps of two.
    EXPECT_EQ(CPmToolBarList::NextId(), kFirstToolbarId + 2);
}

TEST_F(ToolbarTest, ButtonStatesFollowTheirExactCommand) {
    ASSERT_EQ(Load(kTwoButtons), 0);
    CToolBarCtrl& ctrl = Toolbar("Draw").GetToolBarCtrl();
    const int line = IdOf("Draw", 0), circle = IdOf("Draw", 2);
    // The first flag enables and the second checks, so Line ends up disabled and checked at the
    // same time.
    m_list.SetButtonState("LINE", false, true);
    m_list.SetButtonState("cir", false, true);  // case counts: no button has it
    EXPECT_FALSE(ctrl.IsButtonEnabled(line));
    EXPECT_TRUE(ctrl.IsButtonChecked(line));
    EXPECT_TRUE(ctrl.IsButtonEnabled(circle));
    EXPECT_FALSE(ctrl.IsButtonChecked(circle));
}

TEST_F(ToolbarTest, ARightClickPostsTheSecondCommandAndALeftClickTheFirst) {
    ASSERT_EQ(Load(kTwoButtons), 0);
    CPmToolBar& draw = Toolbar("Draw");
    const int line = IdOf("Draw", 0);
    uiClick(&draw, ButtonCentre("Draw", 0), MK_RBUTTON);
    PumpWaitingMessages();
    // The command is posted, not sent, so it reaches the frame only when the waiting messages are
    // pumped. The same holds for the left click below.
    ASSERT_EQ(m_frame.commands.size(), 1u);
    EXPECT_EQ(m_frame.commands[0], std::make_pair(line + 1, 0));
    EXPECT_EQ(CommandOrigin, kOriginToolbarElsewhere);
    // A right click must not leave the button looking held down.
    EXPECT_FALSE(draw.GetToolBarCtrl().IsButtonPressed(line));
    uiClick(&draw, ButtonCentre("Draw", 0));
    PumpWaitingMessages();
    ASSERT_EQ(m_frame.commands.size(), 2u);
    EXPECT_EQ(m_frame.commands[1].first, line);
}

TEST_F(ToolbarTest, TooltipsArePromptsCutTo79Characters) {
    // Longer than a tooltip's text buffer, which holds 80 characters including the closing zero.
    const std::string longPrompt(120, 'p');
    ASSERT_EQ(Load("TOOLBAR Draw\nBEGIN\nBUTTON Line {LINE;} {PTLINE;} {" + longPrompt + ";}\nEND\n"), 0);
    CPmToolBar& draw = Toolbar("Draw");
    // Both ids of the pair must answer, since the left and the right command share one prompt.
    for (int id : {IdOf("Draw", 0), IdOf("Draw", 0) + 1}) {
        TOOLTIPTEXT tip;
        tip.hdr.code = TTN_NEEDTEXT;
        tip.hdr.idFrom = static_cast<UINT_PTR>(id);
        LRESULT result = 1;
        EXPECT_TRUE(draw.OnNotify(0, reinterpret_cast<LPARAM>(&tip), &result));
        EXPECT_EQ(std::string(tip.lpszText), longPrompt.substr(0, 79));
    }
}
