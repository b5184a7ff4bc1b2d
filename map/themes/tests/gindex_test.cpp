// The grid index's masks and the reindexing's table sizes.

#include <gtest/gtest.h>

#include "map/themes/gindex.h"
#include "map/themes/gindex_primes.h"

namespace {

constexpr std::uint32_t Mask(int low, int high) {
    return static_cast<std::uint32_t>(low) << 16 | static_cast<std::uint32_t>(high);
}

CGIndex IndexOver(CadRect extents) {
    CGIndex index;
    index.SetExtents(&extents);
    return index;
}

struct tMaskCase {
    CadRect extents, rect;
    int low, high;
};

TEST(GridIndex, MasksHoldTheCellsOfBothCornersClampedToTheGrid) {
    const tMaskCase cases[] = {
        {{0, 0, 100, 100}, {10.5, 20.5, 30.2, 40.9}, 2010, 4030},
        {{0, 0, 100, 100}, {-50, -50, 500, 500}, 0, 9999},
        // Negative extents: columns from the left edge, truncated, not rounded.
        {{-180, -90, -80, 10}, {-179.01, -89.99, -80.5, 9.999}, 0, 9999},
        {{-180, -90, -80, 10}, {-130.5, -40.5, -130.5, -40.5}, 4949, 4949},
        // A rectangle wholly beyond one side lands in the border cells.
        {{0, 0, 100, 100}, {150, -20, 160, -10}, 99, 99},
        {{0, 0, 100, 100}, {-20, 150, -10, 160}, 9900, 9900},
        // Zero width: every rectangle in column 0; zero height: row 0.
        {{5, 0, 5, 100}, {10, 20.5, 30, 40.5}, 2000, 4000},
        {{0, 7, 100, 7}, {10.5, 20, 30.5, 40}, 10, 30},
        // Corners given the other way round, as a converted map rectangle
        // may have them: the same cells.
        {{0, 0, 100, 100}, {30.2, 40.9, 10.5, 20.5}, 2010, 4030},
        {{0, 0, 100, 100}, {10.5, 40.9, 30.2, 20.5}, 2010, 4030},
    };
    for (const tMaskCase& c : cases) {
        const CGIndex index = IndexOver(c.extents);
        EXPECT_EQ(index.CalcMask(&c.rect), Mask(c.low, c.high)) << c.rect.left << " " << c.rect.bottom;
    }
}

TEST(GridIndex, TileSizesAreTheExtentsOverTheDivisions) {
    const CGIndex index = IndexOver({-10, 20, 40, 30});
    EXPECT_EQ(index.GetnDivisions(), 100);
    EXPECT_DOUBLE_EQ(index.GetTileSizex(), 0.5);
    EXPECT_DOUBLE_EQ(index.GetTileSizey(), 0.1);
}

TEST(GridIndex, AMaskPassesWhenItsCellRectangleMeetsTheRectangleOfInterest) {
    CGIndex index = IndexOver({0, 0, 100, 100});
    const CadRect wanted{10.5, 20.5, 30.2, 40.9};  // cells 2010 to 4030
    index.SetRectangleOfInterest(&wanted);
    ASSERT_EQ(index.GetMaskOfInterest(), Mask(2010, 4030));
    const struct {
        int low, high, passes;
    } cases[] = {
        {4031, 4031, 0},  // column 31, right of column 30
        {3025, 3025, 1},  {2009, 2009, 0},  // column 9, left of 10
        {1010, 1010, 0},  // row 10, below row 20
        {4110, 4110, 0},  // row 41, above row 40
        {0, 9999, 1},     // an object around the whole rectangle
        {4030, 4030, 1},  {2010, 2010, 1},  // the corner cells themselves
        {1005, 2110, 1},  // overlapping the lower left corner only
        {1031, 5031, 0},  // rows overlap, columns do not
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.DoesMaskPass(Mask(c.low, c.high)), c.passes) << c.low << "-" << c.high;
}

TEST(GridIndex, BeforeExtentsAreSetTheMaskOfInterestKeepsItsValue) {
    CGIndex index;
    const CadRect wanted{10, 10, 20, 20};
    index.SetRectangleOfInterest(&wanted);
    EXPECT_EQ(index.GetMaskOfInterest(), 0u);
    EXPECT_EQ(index.GetRectangleOfInterest().right, 20);
    // Mask 0 is cell 0 to cell 0: only objects starting in cell 0 pass.
    EXPECT_EQ(index.DoesMaskPass(Mask(0, 5050)), 1);
    EXPECT_EQ(index.DoesMaskPass(Mask(1, 5050)), 0);
    EXPECT_EQ(index.DoesMaskPass(Mask(100, 5050)), 0);
}

TEST(GridIndex, OffsetByOneGrowsTheCellRectangleInsideTheGrid) {
    const CGIndex index;
    EXPECT_EQ(index.OffsetByOne(Mask(2010, 4030)), Mask(1909, 4131));
    EXPECT_EQ(index.OffsetByOne(Mask(0, 9999)), Mask(0, 9999));
    EXPECT_EQ(index.OffsetByOne(Mask(99, 9900)), Mask(98, 9901));
}

TEST(GridIndex, TheNextTableSizeIsTheFirstListedAboveTheCount) {
    const struct {
        int n, size;
    } cases[] = {{107, 131}, {10000, 11153}, {2000000, 1067057}, {0, 107}, {-5, 107}, {588, 589},
                 {589, 709}, {1067056, 1067057}, {1067057, 1067057}};
    for (const auto& c : cases)
        EXPECT_EQ(CPrimes::GetNextBiggestPrime(c.n), c.size) << c.n;
}

}  // namespace
