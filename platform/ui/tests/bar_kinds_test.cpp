/*
 * Docks real bars in a shown frame and reads back where they land, what their children do, which
 * tool tip is showing and what the profile keeps. The bar tests share one path: create the bar,
 * set its styles, allow docking, dock it, then let Settle pump the messages before any rectangle
 * is read. The frame and a profile folder come from the fixture, which deletes the folder
 * afterwards, so saved sizes and settings do not pass from one test to the next.
 */
#include <gtest/gtest.h>

#include <QToolTip>
#include <string>
#include <vector>

#include "bar_test_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/sizing_control_bar.h"
#include "platform/ui/tool_tip_ctrl.h"
#include "platform/ui/user_input.h"
#include "platform/win/registry.h"

using bartest::ClientArea;
using bartest::FrameTest;
using bartest::Settle;
using bartest::WindowRect;

namespace {

// A frame noting the commands that reach it.
class CommandFrame : public CMDIFrameWnd {
public:
    // The low word of wParam is the command id; the mask drops the notification code above it.
    // Returning TRUE without calling the base ends the command here, so the frame's own handling
    // never sees it.
    BOOL OnCommand(WPARAM wParam, LPARAM /*lParam*/) override {
        commands.push_back(static_cast<UINT>(wParam & 0xFFFF));
        return TRUE;
    }
    std::vector<UINT> commands;
};

// The row of controls ends at x = 290 + 40 = 330, inside the width of 338. The bar is much wider
// than its height of 25, which the comparison of m_sizeDefault.cx with cy relies on.
const DlgTemplate kPrompt{
    .id = 0,
    .caption = nullptr,
    .controls =
        {{.id = 1005, .kind = DlgKind::Static, .text = "Command:", .x = 1, .y = 1, .cx = 200, .cy = 10},
         {.id = 1006, .kind = DlgKind::Edit, .text = "", .x = 205, .y = 1, .cx = 80, .cy = 10},
         {.id = 1007, .kind = DlgKind::PushButton, .text = "Go", .x = 290, .y = 1, .cx = 40, .cy = 10}},
    .cx = 338,
    .cy = 25,
};

using BarKindsTest = FrameTest;

TEST_F(BarKindsTest, ADialogBarHoldsItsTemplatesControlsAtTheTemplatesFixedSize) {
    CommandFrame owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600),
                               nullptr, 0));
    owner.EnableDocking(CBRS_ALIGN_ANY);
    CDialogBar prompt;
    ASSERT_TRUE(prompt.Create(&owner, &kPrompt, CBRS_TOP | CBRS_SIZE_FIXED, 20));
    prompt.EnableDocking(CBRS_ALIGN_TOP);
    // With 0 no dock bar is named, so the side has to follow from the bar's own CBRS_ALIGN_TOP.
    // The later check that its bottom is not below the top of the client area shows where it went.
    owner.DockControlBar(&prompt, 0, nullptr);
    Settle();

    auto* field = dynamic_cast<CStatic*>(prompt.GetDlgItem(1005));
    ASSERT_NE(field, nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(prompt.GetDlgItem(1006)), nullptr);
    EXPECT_EQ(field->GetParent(), &prompt);
    prompt.SetDlgItemText(1005, "Pick a point");
    std::string text;
    prompt.GetDlgItemText(1005, text);
    EXPECT_EQ(text, "Pick a point");

    EXPECT_TRUE(prompt.IsVisible());
    EXPECT_GT(prompt.m_sizeDefault.cx, prompt.m_sizeDefault.cy);
    EXPECT_EQ(WindowRect(prompt).Size(), prompt.m_sizeDefault);
    EXPECT_LE(WindowRect(prompt).bottom, ClientArea(owner).top);

    // Allowed only the top, it stays there when asked to go left.
    owner.DockControlBar(&prompt, AFX_IDW_DOCKBAR_LEFT, nullptr);
    Settle();
    EXPECT_EQ(prompt.GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP);

    // Its buttons' commands go on to the frame.
    CRect button;
    prompt.GetDlgItem(1007)->GetWindowRect(&button);
    // The click is sent to the bar and not to the button, so the button's screen rectangle must
    // first be turned into the bar's client coordinates.
    prompt.ScreenToClient(&button);
    uiClick(&prompt, button.CenterPoint());
    EXPECT_EQ(owner.commands, std::vector<UINT>{1007});
}

// A resizable bar whose one child fills it, as the output and legend bars do.
class ListBar : public CSizingControlBar {
public:
    // The base runs first, so the bar is set up before it gets a child. A result of -1 makes the
    // creation fail, which also covers a list that could not be made. The 10 by 10 rectangle is
    // only a start: SCBS_SIZECHILD, set by the docking test, stretches the list.
    int OnCreate(LPCREATESTRUCT cs) override {
        if (CSizingControlBar::OnCreate(cs) == -1) {
            return -1;
        }
        return list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, 300) ? 0 : -1;
    }
    CListBox list;
};

TEST_F(BarKindsTest, AResizableBarDocksAtItsSizeAndItsChildFillsIt) {
    ListBar output;
    ASSERT_TRUE(output.Create("Output", frame.get(), CSize(400, 80), TRUE, 0xE822,
                              WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
    output.SetBarStyle(output.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    output.SetSCBStyle(output.GetSCBStyle() | SCBS_SIZECHILD);
    output.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&output, AFX_IDW_DOCKBAR_BOTTOM, nullptr);
    Settle();

    CRect client;
    output.GetClientRect(&client);
    // Along the bottom only the height of the 400 by 80 size is checked, as a bar docked there
    // runs along the frame's width.
    EXPECT_EQ(client.Height(), 80);
    EXPECT_GE(WindowRect(output).top, ClientArea(*frame).bottom);
    EXPECT_EQ(WindowRect(output.list).Size(), client.Size());
}

TEST_F(BarKindsTest, AResizableBarsSizesAreKeptAcrossASaveAndALoad) {
    {
        ListBar legend;
        ASSERT_TRUE(legend.Create("Legend", frame.get(), CSize(80, 400), TRUE, 0xE823));
        // These two calls set the floating size that is read back below: the first commits 250 as
        // the width, the second, with LM_LENGTHY, commits 180 as the height.
        legend.CalcDynamicLayout(250, LM_COMMIT);
        legend.CalcDynamicLayout(180, LM_COMMIT | LM_LENGTHY);
        ASSERT_TRUE(legend.SaveState("LegendBar65"));
    }
    auto other = MakeFrame(CRect(10, 10, 900, 700));
    ListBar again;
    // The bar starts at 100 by 100, unlike the saved 80 by 400, so the sizes found after LoadState
    // can only have come from the profile.
    ASSERT_TRUE(again.Create("Legend", other.get(), CSize(100, 100), TRUE, 0xE823,
                             WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    again.SetBarStyle(again.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    again.EnableDocking(CBRS_ALIGN_ANY);
    other->DockControlBar(&again, AFX_IDW_DOCKBAR_LEFT, nullptr);
    ASSERT_TRUE(again.LoadState("LegendBar65"));
    Settle();
    EXPECT_EQ(again.GetVertSize(), CSize(80, 400));
    EXPECT_EQ(again.GetFloatSize(), CSize(250, 180));
    CRect client;
    again.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 80);

    // A profile that holds nothing for the bar leaves its sizes.
    ListBar fresh;
    ASSERT_TRUE(fresh.Create("Fresh", other.get(), CSize(60, 70), TRUE, 0xE824));
    // The section exists, but this bar has another title and id than the saved one. LoadState
    // still succeeds and the 60 by 70 given to Create stays.
    ASSERT_TRUE(fresh.LoadState("LegendBar65"));
    EXPECT_EQ(fresh.GetHorzSize(), CSize(60, 70));
}

TEST_F(BarKindsTest, ToolTipsShowTheToolsTextWhileActiveAndAPressHidesThem) {
    CDialogBar prompt;
    ASSERT_TRUE(prompt.Create(frame.get(), &kPrompt, CBRS_TOP | CBRS_SIZE_FIXED, 20));
    prompt.EnableDocking(CBRS_ALIGN_TOP);
    frame->DockControlBar(&prompt, AFX_IDW_DOCKBAR_TOP, nullptr);
    Settle();
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&prompt));
    ASSERT_TRUE(tips.AddTool(&prompt, "Main Command and Prompt Bar"));
    tips.Activate(TRUE);

    uiHover(&prompt, CPoint(5, 5));
    EXPECT_EQ(tips.GetShownText(), "Main Command and Prompt Bar");
    // A mouse message packs its client point into lParam, x in the low word and y in the high
    // word, so 5 | (5 << 16) is the point (5, 5).
    MSG press{prompt.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 5 | (5 << 16), 0, POINT{5, 5}};
    tips.RelayEvent(&press);
    EXPECT_EQ(tips.GetShownText(), "");

    // A tool covering part of the window shows only there.
    const CRect corner(0, 0, 10, 10);
    tips.SetToolRect(&prompt, 0, &corner);
    // Takes down any tip still showing, so that the empty text after the hover at x = 200 speaks
    // for the 10 by 10 tool rectangle alone.
    QToolTip::hideText();
    uiHover(&prompt, CPoint(200, 12));
    EXPECT_EQ(tips.GetShownText(), "");

    tips.Activate(FALSE);
    // The point (5, 5) lies inside the tool's corner, so only the deactivation can keep the tip
    // away.
    uiHover(&prompt, CPoint(5, 5));
    EXPECT_EQ(tips.GetShownText(), "");
}

TEST_F(BarKindsTest, TheApplicationsProfileLivesUnderItsRegistryKey) {
    CWinApp app("Terravane");
    app.SetRegistryKey("Vellmora Software");
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 7), 7u);
    EXPECT_EQ(app.GetProfileString("Settings", "Missing", "none"), "none");
    ASSERT_TRUE(app.WriteProfileInt("Settings", "Count", -3));
    ASSERT_TRUE(app.WriteProfileString("Settings", "Name", "Main frame"));
    // GetProfileInt returns an unsigned value, so the stored -3 comes back as a huge number until
    // it is cast to int.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Settings", "Count", 0)), -3);
    EXPECT_EQ(app.GetProfileString("Settings", "Name"), "Main frame");

    HKEY key = nullptr;
    // Opening the key with the plain registry call shows that the registry key, the application
    // name and the section are nested in that order under Software.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Vellmora Software\\Terravane\\Settings", 0, KEY_READ,
                           &key),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // A null value removes the entry, so the next read falls back to its default.
    ASSERT_TRUE(app.WriteProfileString("Settings", "Name", nullptr));
    EXPECT_EQ(app.GetProfileString("Settings", "Name", "gone"), "gone");
}

}  // namespace
