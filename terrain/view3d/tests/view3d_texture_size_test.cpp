// The sizes a 3D view texture is brought to.
#include <gtest/gtest.h>

#include "view_texture_size.h"

TEST(View3DTextureSize, SidesComeDownToPowersOfTwo) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        {300, 200, 256, 128}, {256, 128, 256, 128}, {1, 1, 1, 1}, {1023, 1025, 512, 1024}, {3, 2, 2, 2}};
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        TexturePowerOfTwoSize(width, height);
        EXPECT_EQ(width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

TEST(View3DTextureSize, TheLargerSideIsHalvedToTheLimitAndTheOtherAsOften) {
    struct Case {
        int width, height, limit, expectedWidth, expectedHeight;
    } cases[] = {
        {256, 128, 64, 64, 32},       // width larger: two halvings
        {128, 256, 64, 32, 64},       // height larger
        {1024, 1024, 512, 512, 512},  // equal sides: the height's rule, the same result
        {512, 256, 512, 512, 256},    // fits already
        {1024, 1, 64, 64, 1},         // the short side never goes below one pixel
    };
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        TextureFitSize(width, height, c.limit);
        EXPECT_EQ(width, c.expectedWidth) << c.width << "x" << c.height << " in " << c.limit;
        EXPECT_EQ(height, c.expectedHeight) << c.width << "x" << c.height << " in " << c.limit;
    }
}
