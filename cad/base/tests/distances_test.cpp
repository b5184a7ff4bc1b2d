#include <gtest/gtest.h>

#include <cmath>

#include "cad/base/cad_distances.h"

namespace {

TEST(CadDistances, ThreeMetricsBetweenTwoPoints) {
    struct Case {
        double a1, a2, b1, b2;
        double chebyshev, manhattan, euclid;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, 3, -4, 4, 7, 5, "second difference the larger"},
        {-3, 7, 2, 6, 5, 6, 5.0990195135927845, "first difference the larger"},
        {2, 5, 2, 1, 4, 4, 4, "along one axis"},
        {-1, -1, -1, -1, 0, 0, 0, "one point"},
        {1e200, 0, -1e200, 0, 2e200, 2e200, 2e200, "far apart, no overflow"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(cadChebyshevDistance(c.a1, c.a2, c.b1, c.b2), c.chebyshev) << c.what;
        EXPECT_DOUBLE_EQ(cadManhattanDistance(c.a1, c.a2, c.b1, c.b2), c.manhattan) << c.what;
        EXPECT_DOUBLE_EQ(cadDistance(c.a1, c.a2, c.b1, c.b2), c.euclid) << c.what;
        EXPECT_DOUBLE_EQ(cadDistance(c.b1, c.b2, c.a1, c.a2), c.euclid) << c.what << ", swapped";
    }
}

TEST(CadDistances, PointInArcSpan) {
    // Arc of radius 100 about the origin from (100, 0) to (0, 100): a quarter counter-clockwise.
    struct Case {
        double px, py;
        std::int16_t direction;
        bool within;
        const char* what;
    };
    const Case cases[] = {
        {50, 50, 0, true, "inside the quarter"},
        {500, 500, 0, true, "the distance from the centre does not matter"},
        {-50, 50, 0, false, "beyond the end"},
        {50, -50, 0, false, "before the start"},
        {50, 50, 1, false, "clockwise from start to end is the other three quarters"},
        {-50, -50, 1, true, "inside the clockwise three quarters"},
        {0, 100, 0, false, "the end direction itself is outside"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadPointInArcSpan(c.px, c.py, 100, 0, 0, 0, 0, 100, c.direction), c.within) << c.what;
    // A span that wraps through direction 0: from 315 to 45 degrees.
    const double d = 100 / std::sqrt(2.0);
    EXPECT_TRUE(cadPointInArcSpan(100, 1, d, -d, 0, 0, d, d, 0));
    EXPECT_TRUE(cadPointInArcSpan(100, -1, d, -d, 0, 0, d, d, 0));
    EXPECT_FALSE(cadPointInArcSpan(-100, 0, d, -d, 0, 0, d, d, 0));
    // Ends closer than 10 (Manhattan) make a whole circle, even for a tiny gap.
    EXPECT_TRUE(cadPointInArcSpan(100, -5, 100, 0, 0, 0, 100, -9.9, 0));
    EXPECT_FALSE(cadPointInArcSpan(100, -5, 100, 0, 0, 0, 100, -10.1, 0));
}

}  // namespace
