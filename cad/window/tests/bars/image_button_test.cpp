// Image buttons read back from their windows: a picture placed by the
// button's alignment or stretched, moved while pressed, checkered while
// disabled without a disabled picture.

#include <gtest/gtest.h>

#include "cad/window/image_button.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"
#include "shown_pixels.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);
// The fixture registers these ids before each test and unregisters them after it, so a test names
// a picture by id alone.
constexpr UINT kRedPicture = 9101, kBluePicture = 9102, kWidePicture = 9103;
constexpr int kButton = 3001, kOther = 3002;

// Both buttons are owner-drawn, which leaves their painting to the attached CImageButton. The
// places and sizes given here don't matter to the pixel checks, because Attach moves the button.
const DlgTemplate kButtons{0,
                           "Buttons",
                           {{kButton, DlgKind::PushButton, "", nullptr, 10, 10, 60, 20, BS_OWNERDRAW},
                            {kOther, DlgKind::PushButton, "", nullptr, 10, 40, 60, 20, BS_OWNERDRAW}}};

// width x height of one colour with a green first column.
void Register(UINT id, int width, int height, COLORREF colour) {
    CBitmap picture;
    picture.CreateBitmap(width, height, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, width, height, colour);
    // Drawn after the fill so that it replaces column 0. It marks the picture's left edge, which
    // lets a test tell a moved picture from a cropped one.
    dc.FillSolidRect(0, 0, 1, height, kGreen);
    // The bitmap leaves the DC before it is registered, since GDI lets a bitmap be selected into
    // only one DC at a time.
    dc.SelectObject(old);
    AfxRegisterBitmap(CImageButton::ResourceName(id).c_str(), picture);
}

class ImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Register(kRedPicture, 8, 6, kRed);
        Register(kBluePicture, 8, 6, kBlue);
        Register(kWidePicture, 40, 6, kRed);
        ASSERT_TRUE(m_dialog.Create());
    }
    void TearDown() override {
        m_dialog.DestroyWindow();
        for (UINT id : {kRedPicture, kBluePicture, kWidePicture})
            AfxUnregisterBitmap(CImageButton::ResourceName(id).c_str());
    }
    // A 20 x 14 button: its face is (2, 2) to (18, 12), pictures keep 2 more from its edges.
    void Attach(CImageButton& button, int id = kButton) {
        // Subclassing comes first because the button has no window to move until then. A failed
        // ASSERT here returns from Attach only, and the calling test goes on.
        ASSERT_TRUE(button.SubclassDlgItem(id, &m_dialog));
        button.MoveWindow(0, 0, 20, 14, TRUE);
    }
    CDialog m_dialog{kButtons};
};

}  // namespace

TEST_F(ImageButtonTest, ThePictureIsCentredAndMovesWhilePressed) {
    CImageButton button(kRedPicture, 0, 0, false);
    Attach(button);
    const ShownPixels up(button);
    // Centred in the room of 12 x 6 inside the margins: at (6, 4).
    EXPECT_EQ(up.At(6, 4), kGreen);
    // The room runs from (4, 4) to (16, 10), so the 8 x 6 picture starts at x = 4 + (12 - 8) / 2 =
    // 6 and y = 4. Its last pixel is (13, 9), and (14, 9) is face again.
    EXPECT_EQ(up.At(7, 4), kRed);
    EXPECT_EQ(up.At(13, 9), kRed);
    EXPECT_EQ(up.At(14, 9), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(up.At(0, 0), GetSysColor(COLOR_3DHILIGHT)) << "raised";

    uiMouseDown(&button, POINT{10, 7});
    // Taken between mouse down and mouse up, as the sunken look lasts only while the button is
    // held. The checks then read the stored pixels after the release.
    const ShownPixels down(button);
    uiMouseUp(&button, POINT{10, 7});
    EXPECT_EQ(down.At(0, 0), GetSysColor(COLOR_BTNSHADOW)) << "sunken";
    EXPECT_EQ(down.At(6, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(down.At(7, 5), kGreen) << "one border right and down, the normal picture without a pressed one";
    EXPECT_EQ(down.At(14, 10), kRed);
}

TEST_F(ImageButtonTest, APressedPictureReplacesTheNormalOneWhilePressed) {
    CImageButton button;
    button.SetImages(kRedPicture, kBluePicture, 0);
    Attach(button);
    EXPECT_EQ(ShownPixels(button).At(8, 6), kRed);
    uiMouseDown(&button, POINT{10, 7});
    const ShownPixels down(button);
    uiMouseUp(&button, POINT{10, 7});
    // The same picture pixel as (8, 6) above, (2, 2), moved by the pressed offset of one. Blue
    // shows that the picture was swapped as well as moved.
    EXPECT_EQ(down.At(9, 7), kBlue);
}

TEST_F(ImageButtonTest, DisabledWithoutADisabledPictureShowsTheNormalOneCheckered) {
    CImageButton checkered(kRedPicture, 0, 0, false);
    Attach(checkered);
    checkered.EnableWindow(FALSE);
    const ShownPixels shown(checkered);
    // Picture pixel (x, y) at (6 + x, 4 + y): even x + y shows the face.
    for (int y = 0; y < 6; ++y)
        for (int x = 1; x < 8; ++x)
            EXPECT_EQ(shown.At(6 + x, 4 + y), (x + y) % 2 == 0 ? GetSysColor(COLOR_BTNFACE) : kRed)
                << x << "," << y;
    checkered.EnableWindow(TRUE);
    // This is picture pixel (2, 0), an even sum that showed the face while checkered, so red
    // proves that enabling removes the pattern.
    EXPECT_EQ(ShownPixels(checkered).At(8, 4), kRed);

    checkered.SetImages(kRedPicture, 0, kBluePicture);
    checkered.EnableWindow(FALSE);
    const ShownPixels disabled(checkered);
    // Picture pixels (2, 0) and (3, 0) have an even and an odd sum. Both being blue shows that a
    // disabled picture is drawn without the checker pattern.
    EXPECT_EQ(disabled.At(8, 4), kBlue);
    EXPECT_EQ(disabled.At(9, 4), kBlue);
}

TEST_F(ImageButtonTest, AlignmentPlacesAndCropsThePicture) {
    CImageButton button(kWidePicture, 0, 0, false);
    Attach(button);
    // 40 wide in a face of 16: centred, cut evenly: source columns 18.. from x = 4.
    EXPECT_EQ(ShownPixels(button).At(4, 4), kRed);
    // The setter returns the alignment it replaces: 0 for the initial centring here, then BS_LEFT
    // on the next call.
    EXPECT_EQ(button.SetHorzAlignment(BS_LEFT), 0u);
    {
        const ShownPixels left(button);
        EXPECT_EQ(left.At(4, 4), kGreen) << "the near side kept";
        EXPECT_EQ(left.At(17, 4), kRed);
    }
    EXPECT_EQ(button.SetHorzAlignment(BS_RIGHT), BS_LEFT);
    EXPECT_EQ(ShownPixels(button).At(4, 4), kRed) << "right aligned: the near side is cut";

    CImageButton small(kRedPicture, 0, 0, false);
    // The first button object still holds kButton's window, so the second one takes the other
    // control.
    Attach(small, kOther);
    EXPECT_EQ(small.SetHorzAlignment(BS_RIGHT), 0u);
    EXPECT_EQ(small.SetVertAlignment(BS_TOP), 0u);
    const ShownPixels corner(small);
    // Right aligned, the picture starts at 18 - 8 = 10 and ends in column 17, the last of the
    // face.
    EXPECT_EQ(corner.At(10, 4), kGreen) << "flush with the face's right edge, two borders below its top";
    EXPECT_EQ(corner.At(17, 9), kRed);
    EXPECT_EQ(small.SetVertAlignment(BS_BOTTOM), BS_TOP);
    // The bottom row starts at 12 - 6 = 6. The column is still 10, so changing the vertical
    // alignment leaves the horizontal one alone.
    EXPECT_EQ(ShownPixels(small).At(10, 6), kGreen) << "flush with the bottom";
}

TEST_F(ImageButtonTest, StretchedThePictureCoversTheFace) {
    CImageButton button(kRedPicture, 0, 0, true);
    Attach(button);
    const ShownPixels shown(button);
    // Face (2, 2) to (18, 12), offset by one border: 3 .. 17 across, 8 pictures columns over 15.
    EXPECT_EQ(shown.At(3, 3), kGreen);
    EXPECT_EQ(shown.At(17, 11), kRed);
    // The one-border offset applies to a stretched picture even when the button is not pressed, so
    // the face's own corner stays uncovered.
    EXPECT_EQ(shown.At(2, 2), GetSysColor(COLOR_BTNFACE));
}
