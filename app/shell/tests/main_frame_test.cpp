/*
 * Drives the main frame through menu choices, keys, clicks and window messages, and judges the
 * outcome by what can be seen from outside: the number of MDI children, pane and prompt texts, the
 * caption and the recorded modal boxes. Menu files are written to the test's folder and loaded
 * before their commands are used. Where a box is to be answered, the answer is queued before the
 * action that raises it. Some tests write PromptForExit as 0 so that closing does not stop at the
 * exit question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"
#include "platform/win/profile.h"
#include "shell/ide_frame.h"
#include "shell/legend_bar.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/pellam_status_bar.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"
#include "shell/prompt_bar.h"
#include "shell_fixture.h"

namespace {

// A menu item, an accelerator and a toolbar button that open a drawing
// window (the CAD library's FILENEW asks the frame for one), and a right
// click on the button whose command is not available yet.
constexpr const char* kWindowMenu = R"(MAINMENU
BEGIN
  POPUP "&Drawings"
  BEGIN
    MENUITEM "&New drawing", {FILENEW;} {A new drawing window;}
  END
END
ACCELERATORS
BEGIN
  VK_F4, {FILENEW;}
END
TOOLBAR Drawings
BEGIN
  BUTTON DrawingNew {FILENEW;} {SHEETEDIT;} {New drawing;}
END
)";

// FILENEW adds one child when it runs, so a changed or unchanged count tells whether a command
// line was carried out.
std::size_t ChildCount(CMainFrame& frame) {
    return frame.MDIGetChildren().size();
}

std::string PromptField(CMainFrame& frame) {
    std::string text;
    frame.PromptBar()->GetDlgItemText(kPromptFieldId, text);
    return text;
}

}  // namespace

TEST_F(ShellTest, MenuItemsAcceleratorsAndToolbarButtonsRunTheirCommandLines) {
    WriteUserFile("DRAW.MEN", kWindowMenu);
    // The command lines need a CAD window to run in. This frame is also the first child, so the
    // menu item, the key and the left click bring the count to 2, 3 and 4.
    CCADFrame* cad = NewCadFrame();
    ASSERT_NE(cad, nullptr);
    char path[260] = "DRAW.MEN";
    ASSERT_EQ(Frame().LoadMenuFile(path), 0);
    char toolbars[260] = "DRAW.MEN";
    ASSERT_EQ(Frame().LoadToolbarFile(toolbars), 0);

    ASSERT_TRUE(uiChooseMenuItem(&Frame(), {"&Drawings", "&New drawing"}));
    EXPECT_EQ(ChildCount(Frame()), 2u);

    // The menu item has changed which child is active, so the key is sent to the window that is
    // active now and not to the first one.
    auto* current = dynamic_cast<CCADFrame*>(Frame().MDIGetActive());
    ASSERT_NE(current, nullptr);
    current->CadWindow().SetFocus();
    uiPressKey(&current->CadWindow(), VK_F4);
    EXPECT_EQ(ChildCount(Frame()), 3u);

    const int index = Frame().Toolbars().FindByName("Drawings");
    ASSERT_GE(index, 0);
    CPmToolBar* bar = Frame().Toolbars().GetAt(index);
    RECT button;
    bar->GetItemRect(0, &button);
    // The point is in the toolbar's own coordinates, as GetItemRect gives them, and serves both
    // the left and the right click.
    const POINT middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    uiClick(bar, middle);
    EXPECT_EQ(ChildCount(Frame()), 4u);
    // Resting on the button shows its help in the status bar.
    Frame().SendMessage(WM_SETMESSAGESTRING, bar->GetItemID(0), 0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(0), "New drawing");
    Frame().SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(0), "Ready");
    uiClick(bar, middle, MK_RBUTTON);
    PeekAndPump();
    EXPECT_EQ(ChildCount(Frame()), 4u);
    EXPECT_EQ(PromptField(Frame()), "The command SHEETEDIT is not available yet");
}

TEST_F(ShellTest, WithoutACadWindowOnlyTheFrameWordsRun) {
    Frame().LoadDefaultMenu();
    // "Projectopen" needs a CAD window: nothing happens.
    Frame().OnMenuCommand(0x8000);
    EXPECT_TRUE(Frame().IsWindowVisible());
    // "quit" closes the program.
    WriteUserFile("vellmor.ini", "");
    GetAllPaths()->sharedSettingsFile = (m_folder / "vellmor.ini").string();
    // No answer is queued for the exit question, so it is switched off before the quit command is
    // sent.
    WritePrivateProfileString("Global", "PromptForExit", "0", GetAllPaths()->sharedSettingsFile.c_str());
    Frame().OnMenuCommand(0x8002);
    EXPECT_FALSE(Frame().IsWindow());
}

TEST_F(ShellTest, WhileBusyOnlyImmediateLinesRun) {
    // The two items differ only in the leading #, which marks a line as immediate.
    WriteUserFile("BUSY.MEN",
                  "MAINMENU\nBEGIN\n MENUITEM \"a\", {FILENEW;}\n MENUITEM \"b\", {#FILENEW;}\nEND\n");
    NewCadFrame();
    char path[260] = "BUSY.MEN";
    ASSERT_EQ(Frame().LoadMenuFile(path), 0);
    Frame().SetBusy(true);
    // 0x8004 is the plain item and is held back, so the count stays 1. 0x8005 is the one with the
    // #, and it takes the count to 2 although the frame is still busy.
    Frame().SendMessage(WM_COMMAND, 0x8004, 0);
    EXPECT_EQ(ChildCount(Frame()), 1u);
    Frame().SendMessage(WM_COMMAND, 0x8005, 0);
    EXPECT_EQ(ChildCount(Frame()), 2u);
    Frame().SetBusy(false);
}

TEST_F(ShellTest, EscapeInTheActiveCadFrameAbortsAndIsNotPassedOn) {
    CCADFrame* cad = NewCadFrame();
    // The message is handed straight to PreTranslateMessage. A TRUE result means it was consumed
    // there, so a message loop would not go on to dispatch it.
    MSG msg{cad->CadWindow().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(Frame().PreTranslateMessage(&msg));
}

TEST_F(ShellTest, TheCaptionShortensALongProjectPath) {
    Frame().SetModeTitle("Orvanta");
    std::string caption;
    Frame().GetWindowText(caption);
    EXPECT_EQ(caption, "Terravane [Orvanta mode]");
    // The path has 24 + 90 + 9 = 123 characters, well over the 80 allowed below, so it has to be
    // shortened, and the file name must survive that.
    Frame().SetProjectPath("/home/surveyor/projects/" + std::string(90, 'p') + "/site.tvp");
    Frame().SetModeTitle("Sewer");
    Frame().GetWindowText(caption);
    const std::string tail = " - Terravane [Sewer mode]";
    // Sizes are unsigned: with a caption shorter than the tail the subtractions below would wrap
    // round to a huge number, and substr would throw.
    ASSERT_GT(caption.size(), tail.size());
    EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
    EXPECT_LE(caption.size() - tail.size(), 80u);
    EXPECT_NE(caption.find("site.tvp"), std::string::npos);
}

TEST_F(ShellTest, TheProgressDisplayShowsPercentagesInTheFirstPane) {
    CPellamStatusBar& status = Frame().StatusBar();
    // WM_USER + 103 starts the display with 1 and a text, and ends it with 0; WM_USER + 102
    // carries the percentage. While the display runs the status bar has two parts, and afterwards
    // four again.
    Frame().SendMessage(WM_USER + 103, 1, reinterpret_cast<LPARAM>("Loading"));
    EXPECT_EQ(status.GetStatusBarCtrl().GetParts(0, nullptr), 2);
    Frame().SendMessage(WM_USER + 102, 40, 0);
    EXPECT_EQ(status.GetPaneText(0), "Loading 40%");
    // A second start changes only the text.
    Frame().SendMessage(WM_USER + 103, 1, reinterpret_cast<LPARAM>("Saving"));
    EXPECT_EQ(status.GetPaneText(0), "Saving");
    Frame().SendMessage(WM_USER + 103, 0, 0);
    EXPECT_EQ(status.GetStatusBarCtrl().GetParts(0, nullptr), 4);
    EXPECT_EQ(status.GetPaneText(0), "");
}

TEST_F(ShellTest, ClosingAsksUnlessTheSettingSaysNot) {
    Frame();
    uiQueueAnswer(IDNO);
    Frame().SendMessage(WM_CLOSE);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Are you sure you want to exit this program?");
    EXPECT_TRUE(Frame().IsWindow());
    WritePrivateProfileString("Global", "PromptForExit", "0", GetAllPaths()->sharedSettingsFile.c_str());
    // This empties the record of boxes as well. Otherwise the question from the first close would
    // still be listed, and the check for an empty record could not show that the second close
    // asked nothing.
    uiClearAnswers();
    Frame().SendMessage(WM_CLOSE);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_FALSE(Frame().IsWindow());
}

TEST_F(ShellTest, ClosingTheLastCadFrameClearsThePanesAndHidesThePromptBar) {
    CCADFrame* cad = NewCadFrame();
    // A value other than 0 is put in first, so that the 0 found after the close shows the pane was
    // really reset.
    Frame().StatusBar().SetPaneText(2, "12.5");
    cad->SendMessage(WM_CLOSE);
    PeekAndPump();
    EXPECT_EQ(Frame().StatusBar().GetPaneText(2), "0");
    EXPECT_EQ(Frame().StatusBar().GetPaneText(3), "0");
    EXPECT_FALSE(Frame().PromptBar()->IsWindowVisible());
    EXPECT_EQ(cadGetCurrentView(), nullptr);
}

TEST_F(ShellTest, ACadFramesCloseBoxWaitsForItsCommandLoopAndForTheFrameToBeIdle) {
    CCADFrame* cad = NewCadFrame();
    ASSERT_NE(cad, nullptr);
    // While the window's command loop runs, the close command is ignored: the command goes on.
    cad->CadWindow().gsSetLoopFlag(true);
    cad->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    PeekAndPump();
    ASSERT_EQ(ChildCount(Frame()), 1u);
    EXPECT_FALSE(cad->CadWindow().GetAbortFlag());
    cad->CadWindow().gsSetLoopFlag(false);
    // While the main frame is busy every system command is ignored.
    Frame().SetBusy(true);
    cad->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    PeekAndPump();
    EXPECT_EQ(ChildCount(Frame()), 1u);
    Frame().SetBusy(false);
    // With both the loop flag and the busy flag cleared, the same command now closes the frame and
    // the count falls to 0.
    cad->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    PeekAndPump();
    EXPECT_EQ(ChildCount(Frame()), 0u);
}

TEST_F(ShellTest, WithoutAProjectClosingOffersToStoreTheDesignEnvironmentDrawing) {
    Frame();
    CMDIChildWnd* ide = Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11);
    ASSERT_NE(ide, nullptr);
    CCadWindow& window = dynamic_cast<CCADFrame*>(ide)->CadWindow();
    window.gsAddLine(0, 0, 100, 100, 1, 0, 0, 0);
    // The drawing holds a line and is marked as changed, so there is something to store.
    window.SetDataDirty(true);
    // With the exit question off, the box recorded below can only come from the unsaved drawing.
    // Cancelling it must also call off the close, so the frame is still there afterwards.
    WritePrivateProfileString("Global", "PromptForExit", "0", GetAllPaths()->sharedSettingsFile.c_str());
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Frame().SendMessage(WM_CLOSE);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().result, IDCANCEL);
    EXPECT_TRUE(Frame().IsWindow());
}
