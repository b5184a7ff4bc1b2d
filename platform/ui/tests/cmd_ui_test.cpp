// Command states through a window's update handlers, the idle moments of the
// message loops and what a tracked menu's owner hears.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <set>
#include <vector>

#include "idle_private.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace cmd_ui_test {

constexpr UINT kUpdated = 101;  // answers the update: disabled and checked
constexpr UINT kHandled = 102;  // only a handler
constexpr UINT kNeither = 103;
constexpr UINT kRenamed = 104;  // the update sets its text

// A command target with an update handler, a command handler and neither.
class Target : public CWnd {
public:
    // Answers two questions. For CN_UPDATE_COMMAND_UI, extra is the CCmdUI to fill in, and TRUE
    // means the state has been set. For CN_COMMAND, a non-null handlerInfo only asks whether a
    // handler exists; the command runs, and is noted in ran, only when it is null.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override {
        if (code == CN_UPDATE_COMMAND_UI) {
            auto* cmdUI = static_cast<CCmdUI*>(extra);
            if (id == kUpdated) {
                cmdUI->Enable(FALSE);
                cmdUI->SetCheck(1);
                return TRUE;
            }
            if (id == kRenamed) {
                cmdUI->SetText("&Renamed");
                return TRUE;
            }
            // FALSE tells the caller that no update handler answered, which lets it go on to ask
            // whether the command has a handler at all.
            return FALSE;
        }
        if (code == CN_COMMAND && (id == kHandled || id == kRenamed)) {
            if (handlerInfo == nullptr)
                ran.push_back(id);
            return TRUE;
        }
        return FALSE;
    }
    std::vector<UINT> ran;
};

class CmdUITest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // target that has no window.
        ASSERT_TRUE(target.Create(nullptr, "target", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    }
    Target target;
};

// One row of the table: the flag passed to DoUpdate, the command asked about and the item state
// expected afterwards.
struct MenuCase {
    BOOL disableIfNoHandler;
    UINT id;
    bool enabled;
    bool checked;
};

TEST_F(CmdUITest, MenuItemsFollowTheUpdateHandlerOrTheHandlerQuestion) {
    // The flag matters only for kNeither, which is greyed with TRUE and left enabled with FALSE.
    // kUpdated gets its state from its handler either way, and kHandled stays enabled because a
    // handler is found.
    const MenuCase cases[] = {
        {TRUE, kUpdated, false, true},  {TRUE, kHandled, true, false},  {TRUE, kNeither, false, false},
        {FALSE, kUpdated, false, true}, {FALSE, kHandled, true, false}, {FALSE, kNeither, true, false},
    };
    for (const MenuCase& c : cases) {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, c.id, "&Item");
        CCmdUI state;
        state.m_pMenu = &menu;
        state.m_nID = c.id;
        const BOOL answered = state.DoUpdate(&target, c.disableIfNoHandler);
        // The result tells whether an update handler answered, not whether the item is enabled:
        // kHandled ends up enabled and still gives FALSE.
        EXPECT_EQ(answered != FALSE, c.id == kUpdated) << c.id;
        const UINT flags = menu.GetMenuState(0, MF_BYPOSITION);
        EXPECT_EQ((flags & MF_GRAYED) == 0, c.enabled) << c.id << " " << c.disableIfNoHandler;
        EXPECT_EQ((flags & MF_CHECKED) != 0, c.checked) << c.id;
        menu.DestroyMenu();
    }
    // The handler question never runs the command.
    EXPECT_TRUE(target.ran.empty());
}

TEST_F(CmdUITest, AnUpdateSetsAMenuItemsText) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kRenamed, "&Old");
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nID = kRenamed;
    state.DoUpdate(&target, TRUE);
    std::string text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Renamed");
    // Changing the text must not cost the item its command id.
    EXPECT_EQ(menu.GetMenuItemID(0), kRenamed);
}

TEST_F(CmdUITest, ToolBarButtonsFollowTheTarget) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&target));
    // The starting states differ from what the updates should produce: kUpdated starts enabled,
    // kHandled disabled, and kNeither enabled and pressed. A button that is never touched would
    // therefore be noticed.
    const TBBUTTON buttons[] = {
        {0, static_cast<int>(kUpdated), TBSTATE_ENABLED, TBSTYLE_BUTTON},
        {0, 0, 0, TBSTYLE_SEP},
        {1, static_cast<int>(kHandled), 0, TBSTYLE_BUTTON},
        {2, static_cast<int>(kNeither), TBSTATE_ENABLED | TBSTATE_PRESSED, TBSTYLE_BUTTON},
    };
    ASSERT_TRUE(bar.GetToolBarCtrl().AddButtons(4, buttons));
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();

    // Without disabling, only the update handler's answer changes a button.
    bar.OnUpdateCmdUI(&target, FALSE);
    EXPECT_FALSE(ctrl.IsButtonEnabled(kUpdated));
    EXPECT_TRUE(ctrl.IsButtonChecked(kUpdated));
    // kHandled keeps its disabled start and kNeither its enabled one, since with FALSE nobody asks
    // whether they have handlers.
    EXPECT_FALSE(ctrl.IsButtonEnabled(kHandled));
    EXPECT_TRUE(ctrl.IsButtonEnabled(kNeither));

    // Now the handler question decides for buttons without an update handler: kHandled is found
    // and switched on, kNeither is not and is switched off.
    bar.OnUpdateCmdUI(&target, TRUE);
    EXPECT_TRUE(ctrl.IsButtonEnabled(kHandled));
    EXPECT_FALSE(ctrl.IsButtonEnabled(kNeither));
    // Disabled, it no longer shows pressed; the separator stays one.
    EXPECT_FALSE(ctrl.IsButtonPressed(kNeither));
    EXPECT_TRUE(bar.GetButtonStyle(1) & TBBS_SEPARATOR);
    EXPECT_TRUE(target.ran.empty());
}

TEST_F(CmdUITest, StatusPanesFollowTheTargetAndTheMessagePaneIsLeftAlone) {
    constexpr UINT kPane = 0xE720;
    constexpr UINT kLabelPane = 0xE721;
    // A target enabling a pane by its own rule and naming another.
    class PaneTarget : public CWnd {
    public:
        // Answers for the two named panes only. Any other id gets FALSE, so with TRUE passed to
        // OnUpdateCmdUI a pane without a handler would be open to disabling.
        BOOL OnCmdMsg(UINT id, int code, void* extra, void* /*handlerInfo*/) override {
            if (code != CN_UPDATE_COMMAND_UI)
                return FALSE;
            auto* cmdUI = static_cast<CCmdUI*>(extra);
            if (id == kPane) {
                cmdUI->Enable(on);
                return TRUE;
            }
            if (id == kLabelPane) {
                cmdUI->SetText("LBL");
                cmdUI->SetCheck(1);
                return TRUE;
            }
            return FALSE;
        }
        // Switched between the two update passes to show that a pane can be enabled again after it
        // was disabled.
        BOOL on = FALSE;
    } panes;
    ASSERT_TRUE(panes.Create(nullptr, "panes", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0));
    // SetIndicators takes the text of each pane from the string table by its id, so the strings
    // have to be registered before it is called.
    AfxRegisterString(kPane, "PANE");
    AfxRegisterString(kLabelPane, "LABEL");
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&panes));
    // ID_SEPARATOR makes pane 0 the message pane. It has no command behind it, so its text must
    // survive the updates.
    const UINT ids[] = {ID_SEPARATOR, kPane, kLabelPane};
    ASSERT_TRUE(bar.SetIndicators(ids, 3));
    bar.SetPaneText(0, "message");

    bar.OnUpdateCmdUI(&panes, TRUE);
    EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_EQ(bar.GetPaneText(2), "LBL");
    // A status pane has no check mark; SetCheck(1) shows as the popped-out border instead.
    EXPECT_TRUE(bar.GetPaneStyle(2) & SBPS_POPOUT);
    EXPECT_EQ(bar.GetPaneText(0), "message");
    panes.on = TRUE;
    bar.OnUpdateCmdUI(&panes, TRUE);
    EXPECT_FALSE(bar.GetPaneStyle(1) & SBPS_DISABLED);
}

TEST_F(CmdUITest, LockKeysTurnTheirToggleStateOverAtEachPress) {
    const UINT keys[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    for (UINT key : keys) {
        // The low bit of GetKeyState is the toggle state, while the high bit tells whether the key
        // is down, hence the mask.
        const SHORT before = GetKeyState(static_cast<int>(key)) & 1;
        uiPressKey(&target, key);
        EXPECT_NE(GetKeyState(static_cast<int>(key)) & 1, before) << key;
        // The second press turns the key back, so each lock key leaves the loop in the state it
        // had before.
        uiPressKey(&target, key);
        EXPECT_EQ(GetKeyState(static_cast<int>(key)) & 1, before) << key;
    }
}

// A window noting the idle counts it hears; it asks for more while the count is below wanted.
class IdleWnd : public CWnd {
public:
    // For WM_KICKIDLE, lParam is the idle count and a nonzero result asks for another turn. With
    // wanted at 2, counts 0 and 1 return TRUE and count 2 returns FALSE, so one round is noted as
    // 0, 1, 2. The message stops here and does not reach the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KICKIDLE) {
            EXPECT_EQ(wParam, MSGF_DIALOGBOX);
            counts.push_back(static_cast<LONG>(lParam));
            return lParam < wanted ? TRUE : FALSE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<LONG> counts;
    LONG wanted = 2;
};

// Runs the main loop's waiting for about that long.
void RunLoopFor(int milliseconds) {
    // The time is checked only between waits, so the run may last one wait longer than asked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until)
        WaitAndPump(5);
}

TEST_F(CmdUITest, IdleWindowsHearTheirCountsOnceUntilAMessageComes) {
    IdleWnd idle;
    ASSERT_TRUE(idle.Create(nullptr, "idle", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    uiAddIdleWindow(&idle);
    uiAddIdleWindow(&idle);  // once is enough
    RunLoopFor(60);
    // Idle work that posts nothing is not asked again and again.
    EXPECT_EQ(idle.counts, (std::vector<LONG>{0, 1, 2}));

    idle.counts.clear();
    // Any message handled by the loop starts a new round, and the count begins again at 0.
    idle.PostMessage(WM_USER, 0, 0);
    RunLoopFor(60);
    EXPECT_EQ(idle.counts, (std::vector<LONG>{0, 1, 2}));

    idle.counts.clear();
    uiRemoveIdleWindow(&idle);
    // The message would start another round if the window were still registered, so the empty list
    // shows that the removal worked.
    idle.PostMessage(WM_USER, 0, 0);
    RunLoopFor(30);
    EXPECT_TRUE(idle.counts.empty());
}

TEST_F(CmdUITest, AWindowAlwaysAskingForMoreDoesNotKeepTheLoopFromWaiting) {
    IdleWnd greedy;
    // No count reached here comes near 1 << 30, so the window answers TRUE each time and only a
    // limit in the loop itself can end the round.
    greedy.wanted = 1 << 30;
    ASSERT_TRUE(greedy.Create(nullptr, "greedy", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    uiAddIdleWindow(&greedy);
    RunLoopFor(60);
    ASSERT_FALSE(greedy.counts.empty());
    // The limit is not spelled out; the size of the first round stands for it. A second wait must
    // add nothing, and one posted message must add exactly one more round of the same size, giving
    // 2 * once.
    const std::size_t once = greedy.counts.size();
    RunLoopFor(60);
    EXPECT_EQ(greedy.counts.size(), once);
    // A message gives it its turn again.
    greedy.PostMessage(WM_USER, 0, 0);
    RunLoopFor(30);
    EXPECT_EQ(greedy.counts.size(), 2 * once);
    uiRemoveIdleWindow(&greedy);
}

TEST_F(CmdUITest, ADestroyedIdleWindowIsTakenOff) {
    // Kept on the heap so that the object is really freed before the loop runs again. Nothing
    // calls uiRemoveIdleWindow here, so destroying the window has to take it off the list.
    auto idle = std::make_unique<IdleWnd>();
    ASSERT_TRUE(idle->Create(nullptr, "idle", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    uiAddIdleWindow(idle.get());
    idle->DestroyWindow();
    idle.reset();
    RunLoopFor(30);  // would reach a deleted window
    SUCCEED();
}

const DlgTemplate kModal{400, "Modal", {{IDOK, DlgKind::DefPushButton, "OK", nullptr, 10, 10, 40, 14}}, 80, 40};

// A modal dialog whose idle work ends it.
class IdleEndedDialog : public CDialog {
public:
    IdleEndedDialog() : CDialog(kModal) {}
    // Registering here lets the first idle moment of the modal loop reach the dialog. It is not
    // unregistered by hand; that is left to the destruction of the window.
    BOOL OnInitDialog() override {
        uiAddIdleWindow(this);
        return TRUE;
    }
    // The first kick ends the dialog, and FALSE asks for no further turn.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KICKIDLE) {
            ++kicks;
            EndDialog(IDOK);
            return FALSE;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    int kicks = 0;
};

TEST_F(CmdUITest, AModalDialogsLoopHasIdleMoments) {
    IdleEndedDialog dialog;
    // The dialog waits in its own loop until its idle work ends it.
    uiQueueAnswer(0, "wait 2000");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GE(dialog.kicks, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

// A tracked menu's owner, noting what it hears.
class MenuOwner : public CWnd {
public:
    // Notes each message before the base handles it, so heard keeps the order of arrival. Commands
    // are only counted, apart from that list, which lets a test tell a posted command from a
    // returned pick.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_INITMENUPOPUP || message == WM_MENUSELECT || message == WM_ENTERIDLE)
            heard.push_back({message, wParam});
        if (message == WM_INITMENUPOPUP) {
            // An owner's update of the items shows in the menu tracked.
            CMenu::FromHandle(reinterpret_cast<HMENU>(wParam))->EnableMenuItem(7, MF_GRAYED);
        }
        if (message == WM_COMMAND)
            ++commands;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The defaulted comparison lets whole sequences be compared at once, as vectors of Heard.
    struct Heard {
        UINT message;
        WPARAM wParam;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    int commands = 0;
};

TEST_F(CmdUITest, ATrackedMenusOwnerHearsItAsAFrameHearsItsMenus) {
    MenuOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    CMenu inner;
    ASSERT_TRUE(inner.CreatePopupMenu());
    inner.AppendMenu(MF_STRING, 9, "&Nine");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 7, "&Seven");
    menu.AppendMenu(MF_STRING, 8, "&Eight");
    // Detach hands the handle over to the outer menu, so the inner object no longer destroys it.
    // DestroyMenu on the outer menu takes its pop-ups along.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.Detach()), "&More");

    uiQueueAnswer(IDOK, "8");
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 5, 5, &owner), 8);
    using H = MenuOwner::Heard;
    // The owner hears the pop-up open, an idle moment, item 8 highlighted, another idle moment and
    // then the close, which is a WM_MENUSELECT with flags 0xFFFF and no item.
    const std::vector<H> expected{
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu)},
        {WM_ENTERIDLE, MSGF_MENU},
        {WM_MENUSELECT, MAKEWPARAM(8, MF_HILITE)},
        {WM_ENTERIDLE, MSGF_MENU},
        {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF)},
    };
    EXPECT_EQ(owner.heard, expected);
    // The owner greyed item 7 while handling WM_INITMENUPOPUP, and the change is still there in
    // the menu once tracking has ended.
    EXPECT_TRUE(menu.GetMenuState(7, MF_BYCOMMAND) & MF_GRAYED);
    // The pick is returned, not posted as well.
    PeekAndPump();
    EXPECT_EQ(owner.commands, 0);

    // A pick inside a pop-up the answer never opened still reaches the owner once.
    owner.heard.clear();
    uiQueueAnswer(IDOK, "9");
    // Without TPM_RETURNCMD the result only tells success, and the pick travels as a WM_COMMAND.
    // The messages must be pumped before the count is read.
    EXPECT_TRUE(menu.TrackPopupMenu(0, 5, 5, &owner));
    PeekAndPump();
    EXPECT_EQ(owner.commands, 1);
    menu.DestroyMenu();
}

// An idle window that also owns a menu, noting both kinds of idle moment.
class IdleMenuOwner : public IdleWnd {
public:
    // Takes only the menu's idle message; the ordinary WM_KICKIDLE goes on to IdleWnd, so counts
    // and menuIdles stay separate records.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENTERIDLE) {
            EXPECT_EQ(wParam, MSGF_MENU);
            ++menuIdles;
            return 0;
        }
        return IdleWnd::WindowProc(message, wParam, lParam);
    }
    int menuIdles = 0;
};

TEST_F(CmdUITest, WhileAMenuIsTrackedItsOwnerHearsTheMenusIdleMomentsAndTheOthersTheirOwn) {
    IdleMenuOwner owner;
    IdleWnd other;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    ASSERT_TRUE(other.Create(nullptr, "other", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    uiAddIdleWindow(&owner);
    uiAddIdleWindow(&other);
    {
        // Tracking lasts as long as this object, so it needs a name and a block of its own: an
        // unnamed temporary would end before the loop runs.
        const tvui::MenuTracking tracking(&owner);
        RunLoopFor(30);
        EXPECT_GE(owner.menuIdles, 1);
        // While its menu is open the owner gets WM_ENTERIDLE in place of WM_KICKIDLE, whereas the
        // other window goes through its usual round.
        EXPECT_TRUE(owner.counts.empty());
        EXPECT_EQ(other.counts, (std::vector<LONG>{0, 1, 2}));
    }
    // Once the menu closed the owner has its turn again.
    RunLoopFor(30);
    // The owner's round was held back and not lost: it starts from 0 although the test itself
    // posts no message after the menu closes.
    EXPECT_EQ(owner.counts, (std::vector<LONG>{0, 1, 2}));
    uiRemoveIdleWindow(&owner);
    uiRemoveIdleWindow(&other);
}

}  // namespace cmd_ui_test
