// The tiling progress dialog: its percentage, the cancel poll and its owner.

#include "progress_dlg.h"
#include "mosaix_fixture.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

std::string Percent(CProgressDlg& dlg) {
    std::string text;
    dlg.GetDlgItem(CProgressDlg::kPercent)->GetWindowText(text);
    return text;
}

TEST(ProgressDlg, ThePercentageFollowsTheBar) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Open(nullptr));
    // The text before the first SetBarPos is spaced differently from the later ones, and the
    // comparison is exact.
    EXPECT_EQ(Percent(dlg), " 0 %");
    dlg.SetBarPos(37);
    EXPECT_EQ(Percent(dlg), "37%");
    dlg.SetBarPos(100);
    EXPECT_EQ(Percent(dlg), "100%");
    // Positions above 100 start over, so 150 reads 50%, while 100 itself stays 100%.
    dlg.SetBarPos(150);
    EXPECT_EQ(Percent(dlg), "50%");
    std::string caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "Tiling Progress");
}

TEST(ProgressDlg, CancelPressedTwiceGivesOneAnswerAndEnterDoesNotClose) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Open(nullptr));
    SendMessage(dlg.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    SendMessage(dlg.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    SendMessage(dlg.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    // The first poll uses up both presses, so the user is asked only once.
    EXPECT_TRUE(dlg.PollCancel());
    EXPECT_FALSE(dlg.PollCancel());
    // IDOK is what Enter sends; the window must survive it.
    EXPECT_NE(dlg.GetSafeHwnd(), nullptr);
}

TEST(ProgressDlg, TheOwnerIsDisabledWhileTheDialogExists) {
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    {
        // The inner scope destroys the dialog before the owner is checked again.
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Open(&owner));
        EXPECT_FALSE(owner.IsWindowEnabled());
    }
    EXPECT_TRUE(owner.IsWindowEnabled());
    // An owner that was disabled beforehand must stay so: the dialog restores the earlier state
    // instead of simply enabling.
    owner.EnableWindow(FALSE);
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Open(&owner));
    }
    EXPECT_FALSE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

}  // namespace
