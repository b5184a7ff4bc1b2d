// An ellipse outlined by a pen as wide as the ellipse is across, or wider:
// the pen covers every pixel within half its width of the outline, the
// inside included, as a circle's distances say.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/recording_dc.h"

namespace {

TEST(DcWidePenEllipse, ThePenCoversWhatLiesWithinHalfItsWidthOfTheOutline) {
    // A circle of radius 40 about (150, 110) on a 300 x 220 device.
    constexpr double kCx = 150, kCy = 110, kRadius = 40;
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    for (const int width : {30, 80, 81, 160, 300, 1000, 32767, 1 << 30}) {
        SCOPED_TRACE(width);
        CRecordingDC dc(300, 220);
        CPen pen(PS_SOLID, width, red);
        CPen* old = dc.SelectObject(&pen);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Ellipse(110, 70, 190, 150);
        dc.SelectObject(old);
        // The pen's cover is at most as far out as the device's widest pen reaches.
        const double half = std::min(width, 32767) / 2.0;
        int wrong = 0;
        for (int y = 1; y < 220; y += 6)
            for (int x = 1; x < 300; x += 6) {
                const double off = std::fabs(std::hypot(x + 0.5 - kCx, y + 0.5 - kCy) - kRadius);
                if (std::fabs(off - half) < 2)
                    continue;  // the cover's own edge, rounded either way
                wrong += dc.GetPixel(x, y) != (off < half ? red : white);
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
