// Bitmap buttons showing the pictures named after their captions, read back
// from the buttons' windows.

#include <gtest/gtest.h>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"
#include "shell/new_bitmap_button.h"
#include "shell/shell_bitmaps.h"
#include "shown_pixels.h"

namespace {

constexpr COLORREF kKey = CNewBitmapButton::kTransparent;
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
constexpr int kBoth = 3001, kNormalOnly = 3002, kNoPicture = 3003;

const DlgTemplate kButtons{
    0,
    "Buttons",
    {{kBoth, DlgKind::PushButton, "TVBOTH", nullptr, 10, 10, 60, 20, BS_OWNERDRAW},
     {kNormalOnly, DlgKind::PushButton, "TVNORMAL", nullptr, 10, 40, 60, 20, BS_OWNERDRAW},
     {kNoPicture, DlgKind::PushButton, "TVNONE", nullptr, 10, 70, 60, 20, BS_OWNERDRAW}},
};

// 8 x 6 on the key colour: a block of colour at (2, 1) to (5, 4) and a black corner at (7, 5).
void Register(const char* name, COLORREF colour) {
    CBitmap picture;
    picture.CreateBitmap(8, 6, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, 8, 6, kKey);
    dc.FillSolidRect(2, 1, 4, 4, colour);
    dc.SetPixel(7, 5, RGB(0, 0, 0));
    dc.SelectObject(old);
    AfxRegisterBitmap(name, picture);
}

class BitmapButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Register("TVBOTHU", kRed);
        Register("TVBOTHX", kBlue);
        Register("TVNORMALU", kRed);
        ASSERT_TRUE(m_dialog.Create());
    }
    void TearDown() override {
        m_dialog.DestroyWindow();
        for (const char* name : {"TVBOTHU", "TVBOTHX", "TVNORMALU"})
            AfxUnregisterBitmap(name);
    }
    CDialog m_dialog{kButtons};
};

}  // namespace

TEST_F(BitmapButtonTest, AttachingSizesTheButtonToItsPictureWhereItStands) {
    RECT before;
    m_dialog.GetDlgItem(kBoth)->GetWindowRect(&before);
    CNewBitmapButton button;
    ASSERT_TRUE(button.AttachToItem(kBoth, &m_dialog));
    RECT after;
    button.GetWindowRect(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    RECT client;
    button.GetClientRect(&client);
    EXPECT_EQ(client.right - client.left, 12);
    EXPECT_EQ(client.bottom - client.top, 10);

    CNewBitmapButton without;
    EXPECT_FALSE(without.AttachToItem(kNoPicture, &m_dialog)) << "no TVNONEU picture";
    CNewBitmapButton nowhere;
    EXPECT_FALSE(nowhere.AttachToItem(4711, &m_dialog));
}

TEST_F(BitmapButtonTest, TheButtonShowsItsPictureCentredOnARaisedFaceWithTheGreyTransparent) {
    CNewBitmapButton button;
    ASSERT_TRUE(button.AttachToItem(kBoth, &m_dialog));
    // 12 x 10, drawn one pixel less high: the picture's corner at (2, 1).
    const ShownPixels up(button);
    EXPECT_EQ(up.At(0, 0), GetSysColor(COLOR_3DHILIGHT)) << "raised";
    EXPECT_EQ(up.At(4, 2), kRed);
    EXPECT_EQ(up.At(7, 5), kRed);
    EXPECT_EQ(up.At(9, 6), RGB(0, 0, 0));
    EXPECT_EQ(up.At(3, 3), GetSysColor(COLOR_BTNFACE)) << "a key pixel shows the face";
    EXPECT_EQ(up.At(2, 1), GetSysColor(COLOR_3DLIGHT)) << "a key pixel on the inner edge shows the edge";

    // Pressed: sunken, the picture one pixel right and down.
    uiMouseDown(&button, POINT{6, 5});
    const ShownPixels down(button);
    uiMouseUp(&button, POINT{6, 5});
    EXPECT_EQ(down.At(0, 0), GetSysColor(COLOR_BTNSHADOW)) << "sunken";
    EXPECT_EQ(down.At(4, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(down.At(5, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(down.At(5, 3), kRed);
    EXPECT_EQ(down.At(8, 6), kRed);
    EXPECT_EQ(down.At(10, 7), RGB(0, 0, 0));
}

TEST_F(BitmapButtonTest, ADisabledButtonShowsItsDisabledPictureOrElseItsNormalOne) {
    CNewBitmapButton both, normalOnly;
    ASSERT_TRUE(both.AttachToItem(kBoth, &m_dialog));
    ASSERT_TRUE(normalOnly.AttachToItem(kNormalOnly, &m_dialog));
    both.EnableWindow(FALSE);
    normalOnly.EnableWindow(FALSE);
    EXPECT_EQ(ShownPixels(both).At(4, 2), kBlue);
    EXPECT_EQ(ShownPixels(normalOnly).At(4, 2), kRed);
    both.EnableWindow(TRUE);
    EXPECT_EQ(ShownPixels(both).At(4, 2), kRed);
}

TEST(ShellBitmaps, TheArrowPicturesAreThereInBothLooks) {
    RegisterShellBitmaps();
    for (const char* arrow : {"LEFT", "RIGHT", "UP", "DOWN"}) {
        for (const auto& [suffix, colour] :
             {std::pair{"U", RGB(0, 0, 0)}, std::pair{"X", RGB(128, 128, 128)}}) {
            const std::string name = std::string(arrow) + suffix;
            CBitmap picture;
            ASSERT_TRUE(AfxLoadBitmap(picture, name.c_str())) << name;
            EXPECT_EQ(picture.GetBitmapDimension(), CSize(16, 15)) << name;
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            dc.SelectObject(&picture);
            EXPECT_EQ(dc.GetPixel(0, 0), kKey) << name;
            EXPECT_EQ(dc.GetPixel(8, 7), colour) << name;
        }
    }
}
