/*
 * Pins down the edge cases of the numeric helpers with tables of inputs and results: division by
 * nearly nothing, rounding, the fraction of a quotient and an index sort. The sort leaves the
 * values alone and writes their order as positions counted from 1.
 */
#include "core/numeric_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/sort_functions.h"

namespace {

TEST(GuardedDivision, SmallDivisorsAreReplaced) {
    const struct {
        double a, b, expected;
    } cases[] = {{1, 0, 1e7}, {1, -1e-12, 1e7}, {1, 1e-13, 1e7}, {6, 3, 2}, {1, 2e-12, 5e11}, {-3, 0, -3e7}};
    // A divisor of magnitude 1e-12 or less is replaced by 1e-7, and its sign is lost: 1 / -1e-12
    // gives +1e7. 2e-12 is still used as it is.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(coreDoubleDivide(c.a, c.b), c.expected) << c.a << "/" << c.b;
    }
}

TEST(Rounding, HalvesGoUp) {
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {{2.5, 0, 3},       {-2.5, 0, -2},       {1.005, 2, 1.0},  // 1.005 is stored below the half
                 {1.0051, 2, 1.01}, {123.456, 1, 123.5}, {-0.04, 1, -0.0},
                 {1234, -2, 1200},  {1e300, 5, 1e300},   {0.1234567, 20, 0.1234567}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(coreDoubleRound(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
        EXPECT_DOUBLE_EQ(coreRoundValue(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    }
    EXPECT_DOUBLE_EQ(coreRoundValue(1250, -2), 1300);
    // Ten to the power of -400 or 400 does not fit a double, so these two lines check that such
    // scaling yields neither NaN nor infinity.
    EXPECT_DOUBLE_EQ(coreRoundValue(5, -400), 0);
    EXPECT_TRUE(std::isfinite(coreDoubleRound(1e300, 400)));
}

TEST(Rounding, FmodFraction) {
    const struct {
        double a, b, expected;
    } cases[] = {{7, 2, 0.5},    {-7, 2, 0.5},  {1, 0, -1},       {1, 1e-13, -1},
                 {10, 3, 0.333}, {2, 3, 0.667}, {1e300, 1e-11, 0}};
    // Unlike std::fmod, this gives the fraction of a / b to three decimals, not the remainder: 10
    // / 3 gives 0.333. A divisor too close to zero gives -1.
    for (const auto& c : cases) {
        EXPECT_NEAR(coreFmod(c.a, c.b), c.expected, 1e-12) << c.a << " " << c.b;
    }
}

TEST(IndexSort, StableOrderOfStridedValues) {
    const double values[] = {2, 7, 1, 8, 2, 8};
    int order[6]{};
    coreSortArray(values, order, 1, 6, 1);
    const int expected[] = {3, 1, 5, 2, 4, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(order[i], expected[i]) << i;
    }

    const double strided[] = {9, 0, 1, 0, 5, 0, 3};
    int stridedOrder[4]{};
    // With a stride of 2 the values are 9, 1, 5, 3. The order numbers count these picked values,
    // not the array's elements, hence 2, 4, 3, 1.
    coreSortArray(strided, stridedOrder, 1, 4, 2);
    const int stridedExpected[] = {2, 4, 3, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stridedOrder[i], stridedExpected[i]) << i;
    }

    // first counts from 1: start at the second value.
    int fromSecond[3]{};
    coreSortArray(values, fromSecond, 2, 3, 2);  // 7, 8, 8
    EXPECT_EQ(fromSecond[0], 1);
    EXPECT_EQ(fromSecond[1], 2);
    EXPECT_EQ(fromSecond[2], 3);
}

TEST(IndexSort, ShortInputs) {
    const double values[] = {4};
    int order[2] = {-5, -5};
    coreSortArray(values, order, 1, 1, 1);
    EXPECT_EQ(order[0], 1);
    // Even with a count of 0 the first slot is written, so the order array needs room for at least
    // one entry.
    coreSortArray(values, order, 1, 0, 1);
    EXPECT_EQ(order[0], 0);
}

// NaN compares false with everything, which would upset an ordinary ordering. Here the two go last
// and keep their own order, 2 before 4.
TEST(IndexSort, ValuesThatAreNotNumbersGoLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {3, nan, 1, nan, 2};
    int order[5]{};
    coreSortArray(values, order, 1, 5, 1);
    const int expected[] = {3, 5, 1, 2, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(order[i], expected[i]) << i;
    }
}

}  // namespace
