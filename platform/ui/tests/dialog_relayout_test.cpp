// A fixed-size dialog that lays itself out afresh as it starts, as a dialog
// hiding a row of its controls does: it takes the new size and still opens
// over its owner.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"

namespace {

const DlgTemplate kShortenedDialog{
    2100,
    "Shortened",
    {
        {2101, DlgKind::CheckBox, "Optional row", nullptr, 7, 7, 80, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 40, 50, 14},
    },
    100,
    60,
};

class ShortenedDlg : public CDialog {
public:
    explicit ShortenedDlg(int shift) : CDialog(kShortenedDialog), m_shift(shift) {}
    // The resize happens inside initialisation, before the test shows the dialog. The top left
    // corner is kept and the height shrinks by m_shift, so centring has to use the new size.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        RECT frame{};
        GetWindowRect(&frame);
        // GetWindowRect gives edges while MoveWindow takes a width and a height, hence the
        // subtractions.
        MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top - m_shift);
        return TRUE;
    }

private:
    int m_shift;
};

TEST(DialogRelayout, AFixedDialogShortenedAsItStartsKeepsItsNewSizeAndOpensOverItsOwner) {
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, RECT{200, 150, 1000, 750}, nullptr, 0));
    owner.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    RECT full{}, shortened{};
    // Shift 0 moves the dialog to the size it already has and gives the reference for the pass
    // with 30.
    for (const int shift : {0, 30}) {
        ShortenedDlg dialog(shift);
        ASSERT_TRUE(dialog.Create(&owner));
        dialog.ShowWindow(SW_SHOW);
        QApplication::processEvents();
        // Bound to a variable outside the loop, so each pass's client size outlives its dialog.
        RECT& client = shift == 0 ? full : shortened;
        dialog.GetClientRect(&client);
        RECT outer{}, owned{};
        dialog.GetWindowRect(&outer);
        owner.GetWindowRect(&owned);
        // Two pixels of tolerance absorb the rounding when odd sizes are halved.
        EXPECT_NEAR((outer.left + outer.right) / 2, (owned.left + owned.right) / 2, 2) << shift;
        EXPECT_NEAR((outer.top + outer.bottom) / 2, (owned.top + owned.bottom) / 2, 2) << shift;
        dialog.DestroyWindow();
    }
    // The frame is equally thick in both passes, so 30 off the outer height is 30 off the client
    // height.
    EXPECT_EQ(full.bottom - shortened.bottom, 30);
    EXPECT_EQ(full.right, shortened.right);
    owner.DestroyWindow();
}

}  // namespace
