/*
 * Loads the built-in button pictures by name and compares them pixel by pixel. Each is drawn on a
 * mask grey, RGB(192, 192, 192), and the tests ask that some of that grey remains, that something
 * else shows, and that no two pictures are alike.
 */
#include "shell/button_images.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

// Members are destroyed in reverse order, so the device context goes before the bitmap selected
// into it.
struct Picture {
    CBitmap bitmap;
    CDC dc;
    // The context is set up only when the picture was found, so pixels may be read only after this
    // returned true.
    bool Load(const char* name) {
        if (!LoadButtonImage(name, bitmap))
            return false;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        return true;
    }
    // Gives 240 colours row by row, so two equal vectors mean two identical pictures.
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
    std::set<COLORREF> Colours() const {
        const std::vector<COLORREF> pixels = Pixels();
        return {pixels.begin(), pixels.end()};
    }
};

}  // namespace

TEST(ButtonImages, TheGreyPictureIsAllMaskColour) {
    Picture grey;
    ASSERT_TRUE(grey.Load("0-Gray"));
    EXPECT_EQ(grey.bitmap.GetBitmapDimension(), CSize(16, 15));
    EXPECT_EQ(grey.Colours(), std::set<COLORREF>{RGB(192, 192, 192)});
}

TEST(ButtonImages, EveryPictureShowsSomethingOfItsOwnOnTheMaskGrey) {
    std::set<std::vector<COLORREF>> pictures;
    for (const std::string& name : ButtonImageNames()) {
        // This one is nothing but mask grey and would fail the test for two colours.
        if (name == "0-Gray")
            continue;
        Picture picture;
        ASSERT_TRUE(picture.Load(name.c_str())) << name;
        EXPECT_EQ(picture.bitmap.GetBitmapDimension(), CSize(16, 15)) << name;
        const std::set<COLORREF> colours = picture.Colours();
        EXPECT_TRUE(colours.count(RGB(192, 192, 192))) << name << " leaves background to mask";
        EXPECT_GE(colours.size(), 2u) << name << " shows something";
        // The insertion fails when an equal picture is already in the set.
        EXPECT_TRUE(pictures.insert(picture.Pixels()).second) << name << " looks like another button";
    }
}

TEST(ButtonImages, NamesAreFoundInAnyCaseAndUnknownNamesGiveNothing) {
    Picture lower, unknown;
    EXPECT_TRUE(lower.Load("zoomin"));
    EXPECT_FALSE(unknown.Load("NoSuchButton"));
    EXPECT_FALSE(unknown.bitmap.IsCreated());
    CBitmap none;
    EXPECT_FALSE(LoadButtonImage(nullptr, none));
}
