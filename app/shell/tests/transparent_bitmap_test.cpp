// A bitmap drawn with one colour transparent, on a real bitmap.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/dc.h"
#include "shell/transparent_bitmap.h"

namespace {

constexpr COLORREF kKey = RGB(192, 192, 192);

// A memory context on its own bitmap.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    Canvas(int width, int height) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
};

// A background whose every pixel differs, so a pixel shows where it came from.
COLORREF BackgroundAt(int x, int y) {
    return RGB(10 + x * 20, 30 + y * 20, 77);
}

// The picture, row by row; the key pixels are to let the background through.
const std::vector<std::vector<COLORREF>> kPicture = {
    {kKey, RGB(255, 0, 0), RGB(0, 0, 0)},
    {RGB(255, 255, 255), kKey, RGB(0, 128, 0)},
    {RGB(191, 192, 192), RGB(0, 0, 255), kKey},  // one step off the key is drawn
};

void Paint(CBitmap& bitmap) {
    bitmap.CreateBitmap(3, 3, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            dc.SetPixel(x, y, kPicture[y][x]);
    dc.SelectObject(old);
}

}  // namespace

TEST(TransparentBitmap, TheKeyColourLeavesTheBackgroundAndTheBitmapAsItWas) {
    Canvas target(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            target.dc.SetPixel(x, y, BackgroundAt(x, y));
    CBitmap picture;
    Paint(picture);

    DrawTransparentBitmap(&target.dc, &picture, 2, 1, kKey);

    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
            const COLORREF own = inside ? kPicture[y - 1][x - 2] : kKey;
            const COLORREF expected = own == kKey ? BackgroundAt(x, y) : own;
            EXPECT_EQ(target.dc.GetPixel(x, y), expected) << x << "," << y;
        }
    }
    // The picture keeps its key pixels: the masks were applied to helpers and undone.
    CDC check;
    check.CreateCompatibleDC(nullptr);
    check.SelectObject(&picture);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(check.GetPixel(x, y), kPicture[y][x]) << x << "," << y;
}

TEST(TransparentBitmap, APictureOverTheEdgeIsCutAndWithoutTheKeyItCoversAll) {
    Canvas target(4, 4);
    target.dc.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
    CBitmap picture;
    Paint(picture);
    DrawTransparentBitmap(&target.dc, &picture, -1, -1, kKey);
    EXPECT_EQ(target.dc.GetPixel(0, 0), RGB(1, 2, 3));  // the picture's (1, 1), a key pixel
    EXPECT_EQ(target.dc.GetPixel(1, 0), RGB(0, 128, 0));
    EXPECT_EQ(target.dc.GetPixel(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(target.dc.GetPixel(2, 2), RGB(1, 2, 3)) << "outside the picture";

    // A key the picture does not hold: every pixel is drawn, grey ones too.
    DrawTransparentBitmap(&target.dc, &picture, 1, 1, RGB(9, 9, 9));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.dc.GetPixel(x + 1, y + 1), kPicture[y][x]) << x << "," << y;

    // Nothing to draw, nothing drawn.
    CBitmap none;
    DrawTransparentBitmap(&target.dc, &none, 0, 0, kKey);
    DrawTransparentBitmap(&target.dc, nullptr, 0, 0, kKey);
    DrawTransparentBitmap(nullptr, &picture, 0, 0, kKey);
    EXPECT_EQ(target.dc.GetPixel(0, 0), RGB(1, 2, 3));
}

TEST(TransparentBitmap, ThePictureKeepsItsPixelsOnAScaledTarget) {
    Canvas target(8, 6);
    target.dc.FillSolidRect(0, 0, 8, 6, RGB(1, 2, 3));
    // Left half key, right half red: 4 x 2 pixels, 2 x 1 logical units below.
    CBitmap picture;
    picture.CreateBitmap(4, 2, 1, 32, nullptr);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, 2, 2, kKey);
        dc.FillSolidRect(2, 0, 2, 2, RGB(255, 0, 0));
        dc.SelectObject(old);
    }
    target.dc.SetMapMode(MM_ANISOTROPIC);
    target.dc.SetWindowExt(1, 1);
    target.dc.SetViewportExt(2, 2);
    DrawTransparentBitmap(&target.dc, &picture, 1, 1, kKey);  // pixel (2, 2)
    target.dc.SetMapMode(MM_TEXT);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool red = x >= 4 && x < 6 && y >= 2 && y < 4;
            EXPECT_EQ(target.dc.GetPixel(x, y), red ? RGB(255, 0, 0) : RGB(1, 2, 3)) << x << "," << y;
        }
    }
}
