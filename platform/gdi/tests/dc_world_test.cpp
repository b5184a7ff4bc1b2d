// The world transform of the advanced graphics mode, region inversion and
// the clip region read back, on a memory bitmap.

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"

namespace {

struct WorldSurface {
    WorldSurface() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 100, 100);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
    }
    CDC dc;
    CBitmap bitmap;
};

TEST(DcWorld, ATurnedWorldTurnsWhatIsDrawnAndIdentityPutsItBack) {
    WorldSurface s;
    XFORM quarter{0, -1, 1, 0, 0, 0};  // x' = y, y' = -x: a quarter turn counter-clockwise on the screen
    EXPECT_FALSE(s.dc.SetWorldTransform(&quarter));  // only in the advanced mode
    EXPECT_EQ(s.dc.SetGraphicsMode(GM_ADVANCED), GM_COMPATIBLE);
    const XFORM to{1, 0, 0, 1, -50, -50}, back{1, 0, 0, 1, 50, 50};
    ASSERT_TRUE(s.dc.ModifyWorldTransform(&to, MWT_RIGHTMULTIPLY));
    ASSERT_TRUE(s.dc.ModifyWorldTransform(&quarter, MWT_RIGHTMULTIPLY));
    ASSERT_TRUE(s.dc.ModifyWorldTransform(&back, MWT_RIGHTMULTIPLY));
    // A bar to the right of the centre lands above it.
    s.dc.FillSolidRect(60, 45, 30, 10, RGB(255, 0, 0));
    // Pixels are read through the world transform too, as they are drawn.
    EXPECT_EQ(s.dc.GetPixel(75, 50), RGB(255, 0, 0));
    s.dc.ModifyWorldTransform(nullptr, MWT_IDENTITY);
    EXPECT_EQ(s.dc.GetPixel(50, 25), RGB(255, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(75, 50), RGB(255, 255, 255));
    s.dc.FillSolidRect(60, 45, 30, 10, RGB(0, 0, 255));
    EXPECT_EQ(s.dc.GetPixel(75, 50), RGB(0, 0, 255));
}

TEST(DcWorld, ClipRegionsStayInDevicePixelsUnderATurnedWorld) {
    WorldSurface s;
    CRgn clip;
    clip.CreateRectRgn(0, 0, 50, 100);
    s.dc.SelectClipRgn(&clip);
    CRgn read;
    ASSERT_EQ(s.dc.GetClipRgn(&read), 1);
    EXPECT_TRUE(read.PtInRegion(10, 10));
    EXPECT_FALSE(read.PtInRegion(60, 10));
    s.dc.SetGraphicsMode(GM_ADVANCED);
    const XFORM half{-1, 0, 0, -1, 100, 100};  // half a turn about (50, 50)
    s.dc.SetWorldTransform(&half);
    s.dc.FillSolidRect(10, 0, 90, 100, RGB(0, 0, 0));
    s.dc.SetGraphicsMode(GM_COMPATIBLE);
    EXPECT_EQ(s.dc.GetPixel(49, 10), RGB(0, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(0, 10), RGB(0, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(50, 10), RGB(255, 255, 255));
    s.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(s.dc.GetClipRgn(&read), 0);
}

TEST(DcWorld, InvertRgnInvertsOnlyTheRegion) {
    WorldSurface s;
    POINT triangle[3] = {{10, 10}, {90, 10}, {10, 90}};
    CRgn region;
    region.CreatePolygonRgn(triangle, 3, WINDING);
    ASSERT_TRUE(s.dc.InvertRgn(&region));
    EXPECT_EQ(s.dc.GetPixel(20, 20), RGB(0, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(80, 80), RGB(255, 255, 255));
    EXPECT_EQ(s.dc.SetStretchBltMode(COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(s.dc.GetStretchBltMode(), COLORONCOLOR);
}

}  // namespace
