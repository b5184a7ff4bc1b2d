#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "cad/store/store_blocks.h"
#include "cad/store/vmem_settings.h"

namespace {

TEST(StoreBlocks, BlocksNeverOverlapAndKeepTheirBytes) {
    // More blocks than one region holds, each filled with its own byte.
    std::vector<tStoreBlock> blocks;
    for (int i = 0; i < 11; ++i) {
        blocks.push_back(cadTakeStoreBlock());
        ASSERT_TRUE(blocks.back());
        std::memset(blocks.back().get(), i + 1, kWorkingBlockSize);
    }
    blocks[3].reset();  // a block given back in the middle of a region is given out again
    blocks[3] = cadTakeStoreBlock();
    std::memset(blocks[3].get(), 4, kWorkingBlockSize);
    for (int i = 0; i < 11; ++i) {
        const std::uint8_t* b = blocks[static_cast<std::size_t>(i)].get();
        EXPECT_TRUE(std::all_of(b, b + kWorkingBlockSize, [&](std::uint8_t v) { return v == i + 1; }))
            << "block " << i;
    }
}

TEST(StoreBlocks, AZeroedBlockIsZeroEvenWhenItWasUsedBefore) {
    tStoreBlock keep = cadTakeStoreBlock();  // keeps the region of the next block mapped
    tStoreBlock used = cadTakeStoreBlock();
    std::memset(used.get(), 0xAB, kWorkingBlockSize);
    used.reset();
    tStoreBlock zeroed = cadTakeStoreBlock(true);
    ASSERT_TRUE(zeroed);
    EXPECT_TRUE(
        std::all_of(zeroed.get(), zeroed.get() + kWorkingBlockSize, [](std::uint8_t v) { return v == 0; }));
}

}  // namespace
