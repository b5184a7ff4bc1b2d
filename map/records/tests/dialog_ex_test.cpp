// The record dialogs' frame on a small dialog of its own: the bars' room,
// the buttons following the handlers, the view commands, the prompts and
// tips, the keyboard panes, modeless and modal closing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "map/records/dialog_ex.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace dialog_ex_test {

// Puts a small dialog with an edit box and an OK button under the frame of the record dialogs and
// sends it the messages a running program would: commands, timer ticks, menu and tip
// notifications, mouse moves and keys. FrameDlg answers for one command, disables another from its
// update handler and leaves a third unanswered, so the states of buttons and menu items show which
// way the frame asked. Sizes are measured against PlainDlg, made from the same template without
// bars. Since both timer ticks and idle moments update the bars, a test of one first switches the
// other off.
constexpr UINT kHandled = 13100;
constexpr UINT kUnhandled = 13101;
constexpr UINT kUpdated = 13102;  // its update handler disables it
constexpr int kEdit = 1001;

// The entry with ID 0 is a separator. kHandled comes first, and the click test relies on it being
// item 0.
const DlgToolBarButton kButtons[] = {
    {kHandled, {{{2, 2}, {13, 12}}}},
    {0, {}},
    {kUnhandled, {{{2, 12}, {13, 2}}}},
    {kUpdated, {{{2, 7}, {13, 7}}, {{7, 2}, {7, 12}}}},
};
const DlgToolBarResource kToolBar{12900, 16, 15, kButtons};

// Used by both dialog classes here, so a difference in size or place between them can come only
// from the bars. It has no Cancel button; the tests send IDCANCEL as a command.
const DlgTemplate kFrameTemplate{9001,
                                 "Frame",
                                 {{kEdit, DlgKind::Edit, "", nullptr, 10, 10, 80, 12},
                                  {IDOK, DlgKind::DefPushButton, "OK", nullptr, 10, 30, 40, 14}},
                                 120,
                                 60};

constexpr UINT kOnePane[] = {ID_SEPARATOR};

// Which bars a FrameDlg gets. Members left out of a braced list keep their defaults, so {true,
// false} still has one pane. The count must match the array; a null array with count 0 asks for
// the frame's own set of panes.
struct Bars {
    bool status = true;
    bool tool = true;
    const UINT* indicators = kOnePane;
    int count = 1;
};

// The dialog under test, with its frame's protected side recorded in public fields. It outlives
// its window, so the fields can still be read after OK has destroyed that window.
class FrameDlg : public CDialogEx {
public:
    explicit FrameDlg(Bars bars = {}) : CDialogEx(kFrameTemplate, nullptr), m_bars(bars) {}

    // Calls CDialog's version and then sets up the bars itself, so that each test chooses them.
    // This is the point where the window and its controls exist and can be moved down for the tool
    // bar.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        setup = SetupBars(TRUE, TRUE, m_bars.status, m_bars.indicators, m_bars.count,
                          m_bars.tool ? &kToolBar : nullptr, kRecordToolBarStyle);
        return TRUE;
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override {
        if (code == CN_COMMAND && id == kHandled) {
            // With handlerInfo set, the caller only asks whether a handler exists. The command is
            // not run then, so the updates of the buttons do not raise the count.
            if (handlerInfo == nullptr)
                ++ran;
            return TRUE;
        }
        if (code == CN_UPDATE_COMMAND_UI && id == kUpdated) {
            static_cast<CCmdUI*>(extra)->Enable(FALSE);
            return TRUE;
        }
        // kUnhandled ends up here and finds no handler, which is what makes the frame disable its
        // button.
        return CDialogEx::OnCmdMsg(id, code, extra, handlerInfo);
    }
    // Stands in for the check of the dialog's data; a test sets valid to FALSE to have OK refused.
    BOOL UpdateData(BOOL /*saveAndValidate*/) override { return valid; }
    // The timer and the button are read before the base runs, because the base may destroy the
    // window. inOk is set for the length of that call, so DestroyWindow can tell whether it was
    // reached from OK.
    void OnOK() override {
        inOk = true;
        timerInOk = TimerId();
        unhandledEnabledInOk = ToolBar().GetToolBarCtrl().IsButtonEnabled(kUnhandled);
        CDialogEx::OnOK();
        inOk = false;
    }
    BOOL DestroyWindow() override {
        // Once true it stays true, so a later DestroyWindow outside OK does not wipe the record.
        destroyedInOk = destroyedInOk || inOk;
        return CDialogEx::DestroyWindow();
    }
    std::string Prompt() { return StatusBar().GetPaneText(0); }
    void OnMouseMove(UINT flags, CPoint point) override {
        ++moves;
        CDialogEx::OnMouseMove(flags, point);
    }
    int moves = 0;

    BOOL setup = FALSE;
    int ran = 0;
    BOOL valid = TRUE;
    bool inOk = false;
    bool destroyedInOk = false;
    // This and the next field start with the opposite of what the modal test expects, so that test
    // fails if OnOK never ran.
    UINT timerInOk = 1;
    BOOL unhandledEnabledInOk = TRUE;

private:
    Bars m_bars;
};

// The same table without the frame, for the places the controls had.
class PlainDlg : public CDialog {
public:
    PlainDlg() : CDialog(kFrameTemplate, nullptr) {}
};

CRect ClientRectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect;
}

// A control's place in its dialog's client area.
CRect PlaceOf(const CWnd& dialog, int id) {
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

int HeightOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.Height();
}

// Handles waiting messages until the time is up, with a short sleep between rounds so as not to
// keep a processor busy. The steady clock is not affected by changes of the system time.
void PumpFor(int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class DialogExTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        // The text before the line break is the prompt, the text after it the tip. kUpdated has no
        // line break and therefore no tip.
        AfxRegisterString(kHandled, "Select all the records\nSelect all");
        AfxRegisterString(kUnhandled, "Nobody handles this\nUnhandled");
        AfxRegisterString(kUpdated, "Updated by its handler");
        ASSERT_TRUE(plain.Create(nullptr));
    }
    void TearDown() override { uiClearAnswers(); }

    PlainDlg plain;
};

TEST_F(DialogExTest, TheDialogGrowsByItsBarsAndItsControlsKeepTheirPlacesBelowTheToolBar) {
    const CRect plainClient = ClientRectOf(plain);
    const CRect plainEdit = PlaceOf(plain, kEdit);
    const Bars cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Bars& bars : cases) {
        FrameDlg dialog(bars);
        ASSERT_TRUE(dialog.Create(nullptr));
        EXPECT_TRUE(dialog.setup);
        // A bar that is left out counts as height 0, so the same sums hold for all four
        // combinations.
        const int tool = bars.tool ? HeightOf(dialog.ToolBar()) : 0;
        const int status = bars.status ? HeightOf(dialog.StatusBar()) : 0;
        if (bars.tool) {
            // Without this a bar of height 0 would satisfy the sums below.
            EXPECT_GT(tool, 15);
        }
        if (bars.status) {
            EXPECT_GT(status, 10);
        }
        const CRect client = ClientRectOf(dialog);
        EXPECT_EQ(client.Height(), plainClient.Height() + tool + status) << bars.tool << bars.status;
        EXPECT_EQ(client.Width(), plainClient.Width());
        const CRect edit = PlaceOf(dialog, kEdit);
        EXPECT_EQ(edit.top, plainEdit.top + tool);
        EXPECT_EQ(edit.left, plainEdit.left);
        if (bars.tool) {
            CRect bar;
            dialog.ToolBar().GetWindowRect(&bar);
            dialog.ScreenToClient(&bar);
            EXPECT_EQ(bar.top, 0);
            EXPECT_EQ(bar.Width(), client.Width());
        }
        if (bars.status) {
            CRect bar;
            dialog.StatusBar().GetWindowRect(&bar);
            dialog.ScreenToClient(&bar);
            EXPECT_EQ(bar.bottom, client.bottom);
            EXPECT_EQ(dialog.Prompt(), "Ready");
        }
        dialog.DestroyWindow();
    }
}

TEST_F(DialogExTest, AButtonWithoutAHandlerIsDisabledWithinOneTimerTick) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(dialog.TimerId(), CDialogEx::kUpdateTimer);
    // Only the timer updates it here: the idle moments are the main loop's.
    uiRemoveIdleWindow(&dialog);
    CToolBarCtrl& buttons = dialog.ToolBar().GetToolBarCtrl();
    // The button starts enabled, so the change seen below is the work of an update.
    EXPECT_TRUE(buttons.IsButtonEnabled(kUnhandled));
    const auto start = std::chrono::steady_clock::now();
    // Waits a second at most, so a button that is never disabled fails the test and does not hang
    // it. The stricter limit of 300 milliseconds is checked afterwards.
    while (buttons.IsButtonEnabled(kUnhandled) && std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
        PumpFor(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(buttons.IsButtonEnabled(kUnhandled));
    EXPECT_TRUE(buttons.IsButtonEnabled(kHandled));
    EXPECT_FALSE(buttons.IsButtonEnabled(kUpdated));

    // A forced state outlasts the updates; the other buttons still follow theirs.
    dialog.ToolBar().EnableButton(kHandled, FALSE);
    // Set on the control itself and not through the tool bar's EnableButton, so it is not recorded
    // as forced and the next tick takes it back.
    buttons.EnableButton(kUnhandled, TRUE);
    // Sending the tick runs the update at once, with no waiting for the timer.
    dialog.SendMessage(WM_TIMER, CDialogEx::kUpdateTimer, 0);
    EXPECT_FALSE(buttons.IsButtonEnabled(kHandled));
    EXPECT_FALSE(buttons.IsButtonEnabled(kUnhandled));
    dialog.ToolBar().EnableButton(kHandled, TRUE);
    // Enabling through the tool bar removes the forced state, and the button follows its handler
    // again.
    EXPECT_TRUE(dialog.ToolBar().ForcedStates().empty());
    dialog.SendMessage(WM_TIMER, CDialogEx::kUpdateTimer, 0);
    EXPECT_TRUE(buttons.IsButtonEnabled(kHandled));

    // A click on an enabled button runs its command.
    CRect place;
    dialog.ToolBar().GetItemRect(0, &place);
    uiClick(&dialog.ToolBar(), place.CenterPoint());
    // Lets the messages left by the click be handled before the count is read.
    PeekAndPump();
    EXPECT_EQ(dialog.ran, 1);
}

TEST_F(DialogExTest, TheIdleMomentsOfTheLoopUpdateTheBarsToo) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // With the timer gone, only the idle moments can disable the button.
    dialog.KillTimer(CDialogEx::kUpdateTimer);
    WaitAndPump(20);
    EXPECT_FALSE(dialog.ToolBar().GetToolBarCtrl().IsButtonEnabled(kUnhandled));
}

// The view commands, through the dialog's commands and its menu's check marks.
struct ViewState {
    int editTop;
    int clientHeight;
    bool toolChecked;
    bool statusChecked;
};

// The check marks are read from a menu made for the purpose: WM_INITMENUPOPUP has the frame update
// its items just as if it were about to open. The menu is not shown, and it is destroyed before
// the result is returned.
ViewState ViewStateOf(FrameDlg& dialog) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar");
    menu.AppendMenu(MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar");
    dialog.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), 0);
    ViewState state{PlaceOf(dialog, kEdit).top, ClientRectOf(dialog).Height(),
                    (menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED) != 0,
                    (menu.GetMenuState(1, MF_BYPOSITION) & MF_CHECKED) != 0};
    menu.DestroyMenu();
    return state;
}

TEST_F(DialogExTest, HidingAndShowingTheBarsMovesTheControlsAndSizesTheDialog) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // The heights are taken while both bars are shown; they are the amounts by which everything
    // below must move.
    const int tool = HeightOf(dialog.ToolBar());
    const int status = HeightOf(dialog.StatusBar());
    const ViewState opened = ViewStateOf(dialog);
    EXPECT_TRUE(opened.toolChecked);
    EXPECT_TRUE(opened.statusChecked);

    dialog.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    ViewState now = ViewStateOf(dialog);
    EXPECT_EQ(now.editTop, opened.editTop - tool);
    EXPECT_EQ(now.clientHeight, opened.clientHeight - tool);
    EXPECT_FALSE(now.toolChecked);

    dialog.SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
    now = ViewStateOf(dialog);
    // The status bar lies below the controls, so hiding it shortens the client area but leaves the
    // edit box where the tool bar's going had put it.
    EXPECT_EQ(now.editTop, opened.editTop - tool);
    EXPECT_EQ(now.clientHeight, opened.clientHeight - tool - status);
    EXPECT_FALSE(now.statusChecked);

    dialog.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    dialog.SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
    now = ViewStateOf(dialog);
    EXPECT_EQ(now.editTop, opened.editTop);
    EXPECT_EQ(now.clientHeight, opened.clientHeight);
    EXPECT_TRUE(now.toolChecked);
    EXPECT_TRUE(now.statusChecked);
    CRect bar;
    dialog.StatusBar().GetWindowRect(&bar);
    dialog.ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, ClientRectOf(dialog).bottom);
}

TEST_F(DialogExTest, TheBarsSwitchedOffAndOnAgainAndAgainLeaveTheDialogAsItOpened) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    const auto windowOf = [&dialog] {
        CRect rect;
        dialog.GetWindowRect(&rect);
        return rect;
    };
    // The window's rectangle is in screen coordinates, so a dialog that creeps across the screen
    // is caught as well as one that changes size.
    const CRect window = windowOf();
    const CRect edit = PlaceOf(dialog, kEdit);
    const CRect ok = PlaceOf(dialog, IDOK);
    // Each round switches a bar an even number of times, so each must end where it began. The last
    // two mix the bars, in different orders. With four repeats, an error of one pixel in a switch
    // would add up.
    const std::vector<std::vector<UINT>> rounds = {
        {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR},
        {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR},
        {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR},
        {ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR},
    };
    for (int repeat = 0; repeat < 4; ++repeat) {
        for (const std::vector<UINT>& commands : rounds) {
            for (UINT command : commands) {
                dialog.SendMessage(WM_COMMAND, command, 0);
                PeekAndPump();
            }
            EXPECT_EQ(windowOf(), window) << repeat << " " << commands.front();
            EXPECT_EQ(PlaceOf(dialog, kEdit), edit) << repeat << " " << commands.front();
            EXPECT_EQ(PlaceOf(dialog, IDOK), ok) << repeat << " " << commands.front();
        }
    }
    CRect bar;
    dialog.ToolBar().GetWindowRect(&bar);
    dialog.ScreenToClient(&bar);
    EXPECT_EQ(bar.top, 0);
    dialog.StatusBar().GetWindowRect(&bar);
    dialog.ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, ClientRectOf(dialog).bottom);
}

// A dialog told whether to keep its timer, and counting its idle messages and ticks.
class TimedDlg : public FrameDlg {
public:
    explicit TimedDlg(BOOL keepTimer) : m_keepTimer(keepTimer) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Like FrameDlg's setup with both bars, except that the first argument, whether the timer
        // is kept, is the test's choice.
        setup = SetupBars(m_keepTimer, TRUE, TRUE, kOnePane, 1, &kToolBar, kRecordToolBarStyle);
        return TRUE;
    }
    // Counts the messages before handing them on, so a message is counted whatever the frame does
    // with it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        kicks += message == WM_KICKIDLE ? 1 : 0;
        ticks += message == WM_TIMER ? 1 : 0;
        return FrameDlg::WindowProc(message, wParam, lParam);
    }
    int kicks = 0;
    int ticks = 0;

private:
    BOOL m_keepTimer;
};

TEST_F(DialogExTest, OnlyTheMainWindowNotKeepingItsTimerStopsIt) {
    CWinApp app("Frame");
    struct Case {
        BOOL keep;
        bool main;
        UINT timer;
    };
    const Case cases[] = {
        {FALSE, false, CDialogEx::kUpdateTimer},
        {FALSE, true, 0},
        {TRUE, false, CDialogEx::kUpdateTimer},
        {TRUE, true, CDialogEx::kUpdateTimer},
    };
    for (const Case& c : cases) {
        TimedDlg dialog(c.keep);
        ASSERT_TRUE(dialog.Create(nullptr));
        app.m_pMainWnd = c.main ? &dialog : nullptr;
        // The decision is made when a tick arrives, so one is sent after the main window has been
        // set. Of the four cases only a main window with keep FALSE loses its timer.
        dialog.SendMessage(WM_TIMER, CDialogEx::kUpdateTimer, 0);
        EXPECT_EQ(dialog.TimerId(), c.timer) << c.keep << c.main;
        // The dialog ends with this round of the loop, and the application must not keep a pointer
        // to it.
        app.m_pMainWnd = nullptr;
    }
}

TEST_F(DialogExTest, AnIdleDialogHearsAFewIdleMessagesATickAndNoMore) {
    TimedDlg dialog(TRUE);
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.ShowWindow(SW_SHOW);
    // A forced state is set again at every update: that must not wake the loop.
    dialog.ToolBar().EnableButton(kHandled, FALSE);
    // Lets the messages of opening and showing pass before the counters are set to 0.
    WaitAndPump(50);
    dialog.kicks = 0;
    dialog.ticks = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600))
        WaitAndPump(50);
    // At least one tick must have come; otherwise the limit below would say nothing about ticks.
    EXPECT_GT(dialog.ticks, 0);
    // Counts 0 to 3 ask for more; the tick and the loop's own wake-up start them again.
    EXPECT_LE(dialog.kicks, 5 * (dialog.ticks + 1));
}

TEST_F(DialogExTest, APromptIsTheFirstLineOfItsStringAndAMissingOneLeavesTheText) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    AfxRegisterString(13110, "One line only");
    AfxRegisterString(13111, std::string(300, 'x').c_str());
    struct Case {
        UINT id;
        const char* shown;
    };
    const Case cases[] = {
        {kHandled, "Select all the records"},
        {13110, "One line only"},
        {13199, "One line only"},  // no string
        {0, ""},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
    };
    // Brings the frame to a known message, whatever was set while it opened; the next line notes
    // that message as the first one to be handed back.
    UINT before = dialog.OnSetMessageString(AFX_IDS_IDLEMESSAGE);
    before = AFX_IDS_IDLEMESSAGE;
    for (const Case& c : cases) {
        // The message returns the ID set before it, and an ID without a string counts too: 13199
        // hands back 13110 and leaves its text standing, and the 0 after it hands back 13199.
        EXPECT_EQ(dialog.SendMessage(WM_SETMESSAGESTRING, c.id, 0), static_cast<LRESULT>(before)) << c.id;
        EXPECT_EQ(dialog.Prompt(), c.shown) << c.id;
        before = c.id;
    }
    dialog.SendMessage(WM_POPMESSAGESTRING, 13111, 0);
    // Of the 300 characters registered, 255 are shown: the prompt is cut, not refused.
    EXPECT_EQ(dialog.Prompt(), std::string(255, 'x'));
}

TEST_F(DialogExTest, AMenusTrackedItemShowsItsPromptAtTheMenusIdleMomentAndReadyWhenItCloses) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // Prompts of system commands have IDs of their own, one for each sixteen command values:
    // 0xF060 is 0x060 past 0xF000, and 0x060 / 16 = 6 gives 0xEF06. In the same way 0xF1EF gives
    // 0xEF1E, the last one; from 0xF1F0 on, the item's own ID is looked up.
    AfxRegisterString(0xEF06, "Closes the window");
    AfxRegisterString(0xEF1E, "The last system command");
    AfxRegisterString(0xF1F0, "Past the system commands");
    struct Case {
        UINT item;
        UINT flags;
        const char* shown;
    };
    // For a pop-up the number is a position and not a command, so it must not be looked up as a
    // string. Flags of 0xFFFF with no menu are how Windows reports that the menu has closed.
    const Case cases[] = {
        {kHandled, MF_HILITE, "Select all the records"},
        {0xF060, MF_HILITE, "Closes the window"},  // a system command's prompt
        {2, MF_POPUP | MF_HILITE, ""},
        {kUnhandled, MF_SEPARATOR, ""},
        {kUnhandled, MF_HILITE, "Nobody handles this"},
        {0xF1EF, MF_HILITE, "The last system command"},  // the system range's last prompt
        {0xF1F0, MF_HILITE, "Past the system commands"},  // past it: the item itself
        {kHandled, MF_MENUBARBREAK, ""},
        {kHandled, 0x40, ""},  // a menu break
        {0, 0xFFFF, "Ready"},
    };
    for (const Case& c : cases) {
        dialog.SendMessage(WM_MENUSELECT, MAKEWPARAM(c.item, c.flags), 0);
        // Selecting an item only notes it; the prompt appears when the menu falls idle, so both
        // messages are needed before the pane is read.
        dialog.SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
        EXPECT_EQ(dialog.Prompt(), c.shown) << c.item << " " << c.flags;
    }

    // A menu the dialog tracks: its item's prompt, then "Ready" as it closes.
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kHandled, "&All");
    menu.AppendMenu(MF_STRING, kUnhandled, "&None");
    // The queued text names the command to choose. With TPM_RETURNCMD the call returns that ID, or
    // 0 when nothing was chosen, as for the disabled item below.
    uiQueueAnswer(IDOK, std::to_string(kHandled));
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &dialog), static_cast<BOOL>(kHandled));
    EXPECT_EQ(dialog.Prompt(), "Ready");
    // The item without a handler was shown disabled, and cannot be chosen.
    EXPECT_TRUE(menu.GetMenuState(kUnhandled, MF_BYCOMMAND) & MF_GRAYED);
    uiQueueAnswer(IDOK, std::to_string(kUnhandled));
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &dialog), 0);
    menu.DestroyMenu();
}

TEST_F(DialogExTest, APopUpsItemsFollowTheHandlersSubMenusAndSystemCommandsApart) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    CMenu inner;
    inner.CreatePopupMenu();
    inner.AppendMenu(MF_STRING, kUnhandled, "&Inner");
    CMenu empty;
    empty.CreatePopupMenu();
    CMenu menu;
    menu.CreatePopupMenu();
    // Starts grayed, so finding it enabled afterwards proves that the update reached it. The
    // checks below go by position, and the separator counts as position 2.
    menu.AppendMenu(MF_STRING | MF_GRAYED, kHandled, "&Handled");
    menu.AppendMenu(MF_STRING, kUnhandled, "&Unhandled");
    menu.AppendMenu(MF_SEPARATOR);
    // Detach gives the handle to the outer menu, which destroys its sub-menus along with itself;
    // left attached, inner would destroy it a second time.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.Detach()), "&More");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(empty.Detach()), "&Empty");
    menu.AppendMenu(MF_STRING, 0xF060, "&Close");
    menu.AppendMenu(MF_STRING, kUpdated, "&Updated");
    CMenu updated;  // its first item's update handler disables the item opening it
    updated.CreatePopupMenu();
    updated.AppendMenu(MF_STRING, kUpdated, "&Updated");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(updated.Detach()), "&Follows");
    // The high word of the last argument says whether this is the system menu; FALSE has the items
    // updated, TRUE further down leaves them as they are.
    dialog.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), MAKELPARAM(0, FALSE));
    const auto grayed = [&menu](int position) {
        return (menu.GetMenuState(static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
    };
    EXPECT_FALSE(grayed(0));
    EXPECT_TRUE(grayed(1));
    EXPECT_FALSE(grayed(3)) << "a pop-up is not disabled for want of a handler";
    EXPECT_FALSE(grayed(4));
    EXPECT_FALSE(grayed(5)) << "system commands keep their state";
    EXPECT_TRUE(grayed(6));
    EXPECT_TRUE(grayed(7));

    // The system menu is left alone.
    menu.EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    dialog.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), MAKELPARAM(0, TRUE));
    EXPECT_FALSE(grayed(1));
    menu.DestroyMenu();
}

TEST_F(DialogExTest, ATipIsTheTextAfterTheLineBreakAndItsPromptGoesUntilTheMouseMoves) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    AfxRegisterString(kEdit, "Type the value\nValue");
    // The tip is cut to 79 characters, since the notification's own text buffer holds 80 with the
    // closing zero.
    AfxRegisterString(13120, ("Long\n" + std::string(100, 't')).c_str());
    struct Case {
        UINT_PTR from;
        UINT flags;
        const char* tip;
        const char* prompt;
    };
    // The cases run in order on one dialog, and the last relies on the prompt left by the one
    // before it. With TTF_IDISHWND the sender is given as a window handle, and the control's ID
    // must be found from it.
    const Case cases[] = {
        {kHandled, 0, "Select all", "Select all the records"},
        {reinterpret_cast<UINT_PTR>(dialog.GetDlgItem(kEdit)->m_hWnd), TTF_IDISHWND, "Value", "Type the value"},
        {kUpdated, 0, "", "Updated by its handler"},
        {AFX_IDW_STATUS_BAR, 0, "", "Updated by its handler"},  // no tip, prompt left
    };
    for (const Case& c : cases) {
        TOOLTIPTEXT tip;
        tip.hdr = NMHDR{nullptr, c.from, TTN_NEEDTEXT};
        tip.uFlags = c.flags;
        dialog.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
        EXPECT_STREQ(tip.lpszText, c.tip) << c.from;
        EXPECT_EQ(dialog.Prompt(), c.prompt) << c.from;
    }
    TOOLTIPTEXT tip;
    tip.hdr = NMHDR{nullptr, 13120, TTN_NEEDTEXT};
    dialog.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    EXPECT_EQ(std::string(tip.lpszText), std::string(79, 't'));
    // The mouse moving over the dialog itself, off its controls and bars.
    const CRect client = ClientRectOf(dialog);
    // Just inside the right edge and just below the tool bar there is no control, so the dialog
    // itself gets the move.
    uiMouseMove(&dialog, POINT{client.right - 3, HeightOf(dialog.ToolBar()) + 2});
    EXPECT_EQ(dialog.moves, 1);
    EXPECT_EQ(dialog.Prompt(), "Ready");

    // The bar's own tip control has a tool over each button.
    EXPECT_EQ(dialog.ToolBar().ToolTips()->GetToolText(&dialog.ToolBar(), kHandled),
              "Select all the records\nSelect all");
}

TEST_F(DialogExTest, TheKeyboardPanesShowTheLockKeysToggles) {
    // With no indicators given, the status bar gets four panes, the Caps Lock one among them.
    FrameDlg dialog(Bars{true, false, nullptr, 0});
    ASSERT_TRUE(dialog.Create(nullptr));
    CDlgStatusBar& bar = dialog.StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    const int caps = bar.CommandToIndex(ID_INDICATOR_CAPS);
    // The low bit is the key's toggle. It is read and not assumed, so the test works whichever way
    // the key stands at the start.
    const bool on = (GetKeyState(VK_CAPITAL) & 1) != 0;
    dialog.SendMessage(WM_TIMER, CDialogEx::kUpdateTimer, 0);
    EXPECT_EQ((bar.GetPaneStyle(caps) & SBPS_DISABLED) == 0, on);
    uiPressKey(&dialog, VK_CAPITAL);
    dialog.SendMessage(WM_TIMER, CDialogEx::kUpdateTimer, 0);
    EXPECT_EQ((bar.GetPaneStyle(caps) & SBPS_DISABLED) == 0, !on);
    // Puts the toggle back, so that later tests find the key as it was.
    uiPressKey(&dialog, VK_CAPITAL);

    FrameDlg single;
    ASSERT_TRUE(single.Create(nullptr));
    EXPECT_EQ(single.StatusBar().GetCount(), 1);
}

TEST_F(DialogExTest, ModelessOkAndCancelDestroyTheWindowAndKeepTheObject) {
    FrameDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // Has the data check fail, so OK must leave the window open.
    dialog.valid = FALSE;
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_NE(dialog.m_hWnd, nullptr) << "data refused: it stays";
    dialog.valid = TRUE;
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    // Shows that OK itself destroyed the modeless window. Reading it is possible because the
    // object lives on the stack and is not deleted with its window.
    EXPECT_TRUE(dialog.destroyedInOk);

    FrameDlg cancelled;
    ASSERT_TRUE(cancelled.Create(nullptr));
    cancelled.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(cancelled.m_hWnd, nullptr);
}

TEST_F(DialogExTest, AModalRunStartsNoTimerAndOkEndsTheDialog) {
    FrameDlg dialog;
    // The modal loop's idle moments update the bars.
    uiQueueAnswer(IDOK, "wait 150");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.IsModeless());
    // No timer was running, yet the unhandled button is found disabled below, so the idle moments
    // alone did the updating.
    EXPECT_EQ(dialog.timerInOk, 0u);
    EXPECT_FALSE(dialog.unhandledEnabledInOk);
    // A modal dialog is only told to end; its window must not be destroyed from inside OnOK while
    // the modal loop still uses it.
    EXPECT_FALSE(dialog.destroyedInOk);
}

}  // namespace dialog_ex_test
