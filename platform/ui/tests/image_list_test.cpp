// An image list draws its images at logical points of any context.

#include "platform/ui/image_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

TEST(ImageList, AnImageLandsAtItsLogicalPointUnderAMovedOrigin) {
    CImageList images;
    ASSERT_TRUE(images.Create(4, 4, ILC_MASK | ILC_COLOR24, 1, 1));
    // In 32-bit bitmap data red is the third byte, 0x00FF0000, whereas RGB(255, 0, 0) has it in
    // the lowest.
    std::vector<DWORD> red(4 * 4, 0x00FF0000);
    CBitmap strip;
    strip.CreateBitmap(4, 4, 1, 32, red.data());
    // The mask colour, a grey, does not occur in the red strip, so no pixel becomes transparent.
    ASSERT_EQ(images.Add(&strip, RGB(192, 192, 192)), 0);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 40, 40));
    dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    for (const CPoint origin : {CPoint(0, 0), CPoint(-20, -10), CPoint(12, 5)}) {
        dc.FillSolidRect(-100, -100, 300, 300, RGB(255, 255, 255));
        dc.SetViewportOrg(origin.x, origin.y);
        // For the origin (-20, -10) the logical point is (45, 25), which maps back to 45 - 20 = 25
        // and 25 - 10 = 15.
        const CPoint at(CPoint(25, 15) - origin);  // device (25, 15)
        ASSERT_TRUE(images.Draw(&dc, 0, at, ILD_TRANSPARENT));
        EXPECT_EQ(dc.GetPixel(at.x, at.y), RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(at.x + 3, at.y + 3), RGB(255, 0, 0));
        // The image is 4 wide, so offset 3 is its last red column and offset 4 is background
        // again.
        EXPECT_EQ(dc.GetPixel(at.x + 4, at.y), RGB(255, 255, 255));
        EXPECT_EQ(dc.GetPixel(at.x - 1, at.y), RGB(255, 255, 255));
        // With the origin back at zero, logical and device points agree. The next check and the
        // next pass's clearing fill depend on that.
        dc.SetViewportOrg(0, 0);
        EXPECT_EQ(dc.GetPixel(25, 15), RGB(255, 0, 0)) << origin.x;
    }
}

}  // namespace
