/*
 * Checks the paper unit conversions, the strict inside test for rectangles and the background
 * chosen for a colour swatch, reading that background back as a pixel.
 */
#include <gtest/gtest.h>

#include "cad/render/window_services.h"
#include "platform/gdi/recording_dc.h"

namespace {

TEST(PaperUnits, ConvertToAndFromTenthsOfAMillimetre) {
    // Unit 1 is the inch of 254 tenths of a millimetre, unit 0 the millimetre, and unit 2 goes 72
    // to the inch.
    EXPECT_DOUBLE_EQ(cadToPaperUnits(1, 1), 254);
    EXPECT_DOUBLE_EQ(cadFromPaperUnits(254, 1), 1);
    EXPECT_DOUBLE_EQ(cadFromPaperUnits(10, 0), 1);
    EXPECT_NEAR(cadToPaperUnits(72, 2), 254, 1e-6);
}

TEST(RectInside, EveryEdgeStrictlyInside) {
    const RECT outer{0, 0, 100, 100};
    EXPECT_TRUE(cadRectInside(RECT{1, 1, 99, 99}, outer));
    EXPECT_FALSE(cadRectInside(RECT{0, 1, 99, 99}, outer));
    EXPECT_FALSE(cadRectInside(RECT{1, 1, 99, 100}, outer));
}

TEST(SwatchBackground, LightColoursGetGreyDarkOnesAndGreysWhite) {
    struct Case {
        COLORREF colour;
        int grey;
    };
    const Case cases[] = {
        {RGB(255, 255, 0), 1}, {RGB(0, 0, 128), 0}, {RGB(128, 128, 128), 0}, {RGB(200, 200, 200), 1}};
    for (const Case& c : cases) {
        CRecordingDC dc(20, 20);
        EXPECT_EQ(cadDrawSwatchBackground(dc, c.colour, RECT{5, 5, 10, 10}), c.grey) << c.colour;
        // Pixel (4, 4) lies just outside the swatch, so it shows the background.
        EXPECT_EQ(dc.GetPixel(4, 4), c.grey ? RGB(128, 128, 128) : RGB(255, 255, 255));
    }
}

}  // namespace
