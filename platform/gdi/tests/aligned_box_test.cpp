#include "aligned_box.h"

#include <gtest/gtest.h>

#include <QRectF>

namespace {

// The box a line's pixels tell a window's picture: the toolkit's aligned
// rectangle of the same corners, whichever way the line runs and wherever
// its ends fall between pixels.
TEST(AlignedBox, IsTheToolkitsAlignedRectangle) {
    const double ends[] = {0.0, 3.0, -3.0, 0.5, -0.5, 2.25, -2.75, 1e-9, -1e-9, 1279.999, 5e8 + 0.3, -5e8 - 0.7};
    for (double ax : ends)
        for (double ay : ends)
            for (double bx : ends)
                for (double by : {0.0, -0.5, 7.75, ay}) {
                    const QPointF a(ax, ay), b(bx, by);
                    EXPECT_EQ(tvgdi::AlignedBox(a, b), QRectF(a, b).normalized().toAlignedRect())
                        << ax << "," << ay << " " << bx << "," << by;
                }
}

}  // namespace
