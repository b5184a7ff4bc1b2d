#include "core/block_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BlockSequenceOfFour = tBlockSequence<int, 4>;

TEST(BlockSequence, ItemsStayPutAndKeepTheirValuesAsItGrows) {
    BlockSequenceOfFour items;
    EXPECT_TRUE(items.empty());
    std::vector<const int*> places;
    for (int k = 0; k < 11; ++k) {
        items.push_back(10 * k);
        places.push_back(&items[static_cast<std::size_t>(k)]);
    }
    items.Add() = 110;
    ASSERT_EQ(items.size(), 12u);
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k], static_cast<int>(10 * k)) << k;
        if (k < places.size()) {
            EXPECT_EQ(&items[k], places[k]) << k;
        }
    }
}

TEST(BlockSequence, ARunStartsInTheBlockItFitsOrAtTheNext) {
    struct Case {
        std::size_t before, count, start;
    };
    const Case cases[] = {
        {0, 4, 0},  // a whole block from its start
        {2, 2, 2},  // just fits
        {3, 2, 4},  // one over: the rest of the block is passed over
        {4, 3, 4},  // at a block's start that is not made yet
        {5, 4, 8},  // a whole block, not from a block's start
        {6, 0, 6},  // none: nothing passed over
    };
    for (const Case& c : cases) {
        BlockSequenceOfFour items;
        for (std::size_t k = 0; k < c.before; ++k)
            items.push_back(1);
        const std::size_t start = items.StartTogether(c.count);
        EXPECT_EQ(start, c.start) << c.before << " " << c.count;
        // The place is there before anything is added to it.
        int* first = &items[start];
        for (std::size_t k = 0; k < c.count; ++k)
            items.push_back(static_cast<int>(k) + 7);
        EXPECT_EQ(items.size(), c.start + c.count);
        for (std::size_t k = 0; k < c.count; ++k)
            EXPECT_EQ(first[k], static_cast<int>(k) + 7) << c.before << " " << c.count;
    }
}

}  // namespace
