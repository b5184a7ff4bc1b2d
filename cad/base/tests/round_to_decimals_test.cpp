/*
 * Checks rounding to a number of decimals, where a negative number rounds to tens, hundreds and so
 * on. Ordinary values come first, then values at which simple scaling arithmetic breaks down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cad/base/round_to_decimals.h"

namespace {

TEST(RoundToDecimals, HalvesGoAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
        const char* what;
    };
    // With -2 decimals the unit is 100: 1250 is 12.5 units, the half goes away from zero to 13,
    // and the result is 1300.
    const Case cases[] = {
        {2.5, 0, 3, "half up"},
        {-2.5, 0, -3, "negative half down"},
        {2.4, 0, 2, "below the half"},
        {-2.4, 0, -2, "negative below the half"},
        {1234.5678, 2, 1234.57, "two decimals"},
        {-1234.5678, 2, -1234.57, "two decimals, negative"},
        {1.005, 2, 1.0, "the double nearest 1.005 lies below the half"},
        {0.125, 2, 0.13, "an exact half at two decimals"},
        {1250, -2, 1300, "to hundreds"},
        {-1250, -2, -1300, "to hundreds, negative"},
        {0, 3, 0, "zero"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cadRoundToDecimals(c.value, c.decimals), c.expected) << c.what;
}

// Adding a half before taking the floor rounds these wrongly: the addition
// itself rounds up, or the product overflows or is no number.
TEST(RoundToDecimals, ValuesAtTheLimitsOfADoubleStayCorrect) {
    struct Case {
        double value;
        int decimals;
        double expected;
        const char* what;
    };
    // Adding 0.5 to 0.49999999999999994 gives exactly 1 in doubles, so a floor would return 1.
    // 1e300 times 10^10 overflows, and 10^400 is itself infinite, so in those cases the value must
    // come back unchanged.
    const Case cases[] = {
        {0.49999999999999994, 0, 0, "just below a half"},
        {-0.49999999999999994, 0, 0, "just above minus a half"},
        {4503599627370497.0, 0, 4503599627370497.0, "an odd whole number past 2^52"},
        {1e300, 10, 1e300, "too large for its decimals"},
        {3.7, 400, 3.7, "more decimals than a double has"},
        {123, -400, 0, "a unit beyond the largest double"},
    };
    for (const Case& c : cases) {
        const double rounded = cadRoundToDecimals(c.value, c.decimals);
        // Exact equality is meant here, unlike above; a negative zero still equals 0.
        EXPECT_EQ(rounded, c.expected) << c.what;
        EXPECT_TRUE(std::isfinite(rounded)) << c.what;
    }
}

}  // namespace
