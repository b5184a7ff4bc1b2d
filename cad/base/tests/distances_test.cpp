#include <gtest/gtest.h>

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

}  // namespace
