#include "platform/win/windefs.h"

#include <gtest/gtest.h>

namespace {

TEST(MulDiv, ScalesThroughSixtyFourBitsAndRoundsHalvesAwayFromZero) {
    const struct {
        int number, numerator, denominator, result;
    } cases[] = {
        {8, 96, 72, 11},               // 10.67: eight points on a 96 dpi screen
        {8, 120, 72, 13},              // 13.33
        {3, 1, 2, 2},                  // 1.5 up
        {-3, 1, 2, -2},                // -1.5 away from zero
        {3, 1, -2, -2},                // a negative denominator
        {65536, 65536, 65536, 65536},  // the product needs 64 bits
        {1, 1, 0, -1},                 // no denominator
        {INT32_MAX, 2, 1, -1},         // the result does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

}  // namespace
