// Monochrome bitmaps as masks between colour pictures, and named bitmap
// resources.

#include <gtest/gtest.h>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"

namespace {

constexpr COLORREF kKey = RGB(192, 192, 192);

// A memory context holding its own bitmap, colour or monochrome.
struct Surface {
    CDC dc;
    CBitmap bitmap;
    Surface(int width, int height, bool monochrome) {
        dc.CreateCompatibleDC(nullptr);
        if (monochrome)
            bitmap.CreateBitmap(width, height, 1, 1, nullptr);
        else
            bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
};

}  // namespace

TEST(BitmapMasks, AColourBlitToMonochromeMakesTheSourcesBackgroundWhite) {
    Surface picture(4, 1, false);
    picture.dc.SetPixel(0, 0, kKey);
    picture.dc.SetPixel(1, 0, RGB(255, 0, 0));
    picture.dc.SetPixel(2, 0, RGB(255, 255, 255));  // white is not the key: black in the mask
    picture.dc.SetPixel(3, 0, kKey);
    Surface mask(4, 1, true);
    picture.dc.SetBkColor(kKey);
    ASSERT_TRUE(mask.dc.BitBlt(0, 0, 4, 1, &picture.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(mask.dc.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mask.dc.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(mask.dc.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(mask.dc.GetPixel(3, 0), RGB(255, 255, 255));

    BITMAP info;
    ASSERT_TRUE(mask.bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmBitsPixel, 1);
    ASSERT_TRUE(picture.bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmBitsPixel, 32);
}

TEST(BitmapMasks, AMonochromeBlitToColourTakesTheTargetsTextAndBackgroundColours) {
    const unsigned char row[2] = {0xA0, 0};  // white, black, white, black
    CBitmap bits;
    ASSERT_TRUE(bits.CreateBitmap(4, 1, 1, 1, row));
    CDC mask;
    mask.CreateCompatibleDC(nullptr);
    mask.SelectObject(&bits);
    Surface target(4, 1, false);
    target.dc.SetTextColor(RGB(0, 0, 255));
    target.dc.SetBkColor(RGB(0, 255, 0));
    ASSERT_TRUE(target.dc.BitBlt(0, 0, 4, 1, &mask, 0, 0, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(target.dc.GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(target.dc.GetPixel(2, 0), RGB(0, 255, 0));

    // With the default black text on white, ANDing the mask keeps the colours under its white.
    Surface scene(4, 1, false);
    scene.dc.FillSolidRect(0, 0, 4, 1, RGB(10, 20, 30));
    ASSERT_TRUE(scene.dc.BitBlt(0, 0, 4, 1, &mask, 0, 0, SRCAND));
    EXPECT_EQ(scene.dc.GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(scene.dc.GetPixel(1, 0), RGB(0, 0, 0));

    // Monochrome to monochrome copies as it stands.
    Surface copy(4, 1, true);
    ASSERT_TRUE(copy.dc.BitBlt(0, 0, 4, 1, &mask, 0, 0, NOTSRCCOPY));
    EXPECT_EQ(copy.dc.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(copy.dc.GetPixel(1, 0), RGB(255, 255, 255));
}

TEST(BitmapResources, ABitmapIsLoadedByItsNameInAnyLetterCase) {
    Surface picture(3, 2, false);
    picture.dc.FillSolidRect(0, 0, 3, 2, RGB(1, 2, 3));
    EXPECT_FALSE(AfxRegisterBitmap("", picture.bitmap));
    CBitmap empty;
    EXPECT_FALSE(AfxRegisterBitmap("NONE", empty));
    ASSERT_TRUE(AfxRegisterBitmap("LeftU", picture.bitmap));

    CBitmap loaded;
    ASSERT_TRUE(AfxLoadBitmap(loaded, "LEFTU"));
    EXPECT_EQ(loaded.GetBitmapDimension(), CSize(3, 2));
    EXPECT_FALSE(AfxLoadBitmap(loaded, "LEFTU")) << "a created bitmap loads nothing";
    CBitmap missing;
    EXPECT_FALSE(AfxLoadBitmap(missing, "LEFTX"));
    EXPECT_FALSE(AfxLoadBitmap(missing, nullptr));

    // The resource is a copy: drawing on the loaded bitmap leaves it as registered.
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&loaded);
        EXPECT_EQ(dc.GetPixel(2, 1), RGB(1, 2, 3));
        dc.SetPixel(2, 1, RGB(9, 9, 9));
    }
    CBitmap again;
    ASSERT_TRUE(AfxLoadBitmap(again, "leftu"));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&again);
    EXPECT_EQ(dc.GetPixel(2, 1), RGB(1, 2, 3));

    EXPECT_TRUE(AfxUnregisterBitmap("LEFTU"));
    EXPECT_FALSE(AfxUnregisterBitmap("LEFTU"));
    CBitmap gone;
    EXPECT_FALSE(AfxLoadBitmap(gone, "LeftU"));
}

TEST(BitmapResources, IconsAreATableOfTheirOwn) {
    Surface bitmap(3, 2, false);
    bitmap.dc.FillSolidRect(0, 0, 3, 2, RGB(1, 2, 3));
    Surface icon(4, 4, false);
    icon.dc.FillSolidRect(0, 0, 4, 4, RGB(7, 8, 9));
    ASSERT_TRUE(AfxRegisterBitmap("#10", bitmap.bitmap));
    ASSERT_TRUE(AfxRegisterIcon("#10", icon.bitmap));
    EXPECT_FALSE(AfxRegisterIcon("", icon.bitmap));
    CBitmap loaded;
    ASSERT_TRUE(AfxLoadIconPicture(loaded, "#10"));
    EXPECT_EQ(loaded.GetBitmapDimension(), CSize(4, 4));
    CBitmap picture;
    ASSERT_TRUE(AfxLoadBitmap(picture, "#10"));
    EXPECT_EQ(picture.GetBitmapDimension(), CSize(3, 2));
    EXPECT_TRUE(AfxUnregisterIcon("#10"));
    CBitmap gone;
    EXPECT_FALSE(AfxLoadIconPicture(gone, "#10"));
    CBitmap still;
    EXPECT_TRUE(AfxLoadBitmap(still, "#10"));  // the bitmap of that name stays
    EXPECT_EQ(AfxResourceName(41), "#41");
    AfxUnregisterBitmap("#10");
}

TEST(BitmapResources, APaintedPictureHoldsWhatWasDrawnAtItsSize) {
    CBitmap picture;
    ASSERT_TRUE(tvPaintBitmap(picture, 5, 3, [](CDC& dc) {
        dc.FillSolidRect(0, 0, 5, 3, RGB(255, 255, 255));
        dc.SetPixel(4, 0, RGB(200, 10, 20));
    }));
    EXPECT_EQ(picture.GetBitmapDimension(), CSize(5, 3));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    EXPECT_EQ(dc.GetPixel(4, 0), RGB(200, 10, 20));
    EXPECT_EQ(dc.GetPixel(0, 2), RGB(255, 255, 255));
    // A picture made already is not made again.
    EXPECT_FALSE(tvPaintBitmap(picture, 2, 2, [](CDC&) {}));
}

TEST(BitmapResources, APaintedPictureIsRegisteredByTheFirstToAskAndFoundByTheRest) {
    int painted = 0;
    const auto paint = [&painted](CDC& dc) {
        ++painted;
        dc.FillSolidRect(0, 0, 4, 2, RGB(0, 90, 0));
    };
    ASSERT_TRUE(tvRegisterPaintedBitmap("#7301", 4, 2, paint));
    EXPECT_TRUE(tvRegisterPaintedBitmap("#7301", 9, 9, paint));
    EXPECT_EQ(painted, 1);
    CBitmap found;
    ASSERT_TRUE(AfxLoadBitmap(found, "#7301"));
    EXPECT_EQ(found.GetBitmapDimension(), CSize(4, 2));
    // A picture that cannot be made is not registered.
    EXPECT_FALSE(tvRegisterPaintedBitmap("#7302", 0, 0, paint));
    CBitmap none;
    EXPECT_FALSE(AfxLoadBitmap(none, "#7302"));
    AfxUnregisterBitmap("#7301");
}
