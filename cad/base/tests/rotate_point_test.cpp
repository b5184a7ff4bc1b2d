/*
 * Checks turning a point about a centre, with the result written to a two-element array.
 */
#include <gtest/gtest.h>

#include "cad/base/point_transform.h"

namespace {

TEST(RotatePoint, TurnsAboutTheCentreCounterClockwiseInDegrees) {
    struct Case {
        double x, y, cx, cy, angle;
        double ex, ey;
        const char* what;
    };
    // For 450 degrees, which act as 90, the offset (1, 0) from centre (1, 0) becomes (0, 1),
    // giving (1, 1).
    const Case cases[] = {
        {110, 50, 100, 50, 90, 100, 60, "a quarter about an off-origin centre"},
        {110, 50, 100, 50, -90, 100, 40, "clockwise when negative"},
        {3, 4, 0, 0, 180, -3, -4, "a half turn"},
        {3, 4, 0, 0, 0, 3, 4, "no turn"},
        {100, 50, 100, 50, 37, 100, 50, "the centre stays"},
        {2, 0, 1, 0, 450, 1, 1, "more than a whole turn"},
    };
    for (const Case& c : cases) {
        double out[2];
        cadRotatePoint(c.x, c.y, c.cx, c.cy, c.angle, out);
        // Sine and cosine of such angles are not exact in doubles, hence the tolerance.
        EXPECT_NEAR(out[0], c.ex, 1e-12) << c.what;
        EXPECT_NEAR(out[1], c.ey, 1e-12) << c.what;
    }
}

}  // namespace
