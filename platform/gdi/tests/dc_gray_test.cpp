// Greyed output: every other inked pixel in the brush's colour.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"

namespace {

BOOL InkSquare(HDC dc, LPARAM, int size) {
    CDC::FromHandle(dc)->FillSolidRect(0, 0, size, size, RGB(0, 0, 0));
    return TRUE;
}

BOOL Fail(HDC, LPARAM, int) {
    return FALSE;
}

TEST(GrayString, InkedPixelsAreChequeredInTheBrushColour) {
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 20, 10));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 20, 10, RGB(255, 255, 255));
    CBrush brush(RGB(10, 200, 30));
    ASSERT_TRUE(dc.GrayString(&brush, InkSquare, 0, 4, 5, 2, 8, 8));
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(6, 2), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(6, 3), RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(7, 4), RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(9, 2), RGB(255, 255, 255));  // beyond the square
    EXPECT_EQ(dc.GetPixel(10, 3), RGB(255, 255, 255));

    dc.FillSolidRect(0, 0, 20, 10, RGB(255, 255, 255));
    EXPECT_FALSE(dc.GrayString(&brush, Fail, 0, 4, 5, 2, 8, 8));
    EXPECT_FALSE(dc.GrayString(&brush, InkSquare, 0, 4, 5, 2, 0, 8));
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(255, 255, 255));
}

}  // namespace
