#pragma once
// BLK files of the reader's cases, for the fuzz target's seeds: two
// buckets with a chain into an overflow block and links across them (the
// magic in lower case), a chain longer than the cache, and the damaged
// files the reader refuses (a grid of 51, a block numbered 6551, a chain
// that loops, a block cut short).

#include <string>
#include <utility>
#include <vector>

#include "blk_test_writer.h"

namespace blktest {

inline File SeedSurvey() {
    File f;
    f.magic = "xxxx";
    f.bucketSize = 500;
    f.dimension = 2;
    f.primaryBlocks = 2;
    Block b1{1, 3, 0, {{"A", 100, 100, 1, 1, {12}}, {"B", 120, 110, 2, 1, {11}}, {"S", 130, 140, 3, 0x45, {30}}}};
    Block b2{2, 0, 0};
    for (int s = 1; s <= 10; ++s)
        b2.records.push_back({"C" + std::to_string(s), 600.0 + s, 100.0 + s, double(s), 1, {31}});
    Block b3{3, 0, 1, {{"OVER", 200, 200, 4, 0xE1, {11, 12, 13, 65535}}}};
    f.blocks = {b1, b2, b3};
    return f;
}

inline std::vector<std::pair<std::string, std::string>> SeedFiles() {
    std::vector<std::pair<std::string, std::string>> seeds;
    seeds.emplace_back("survey.blk", Bytes(SeedSurvey()));
    File chain;
    chain.dimension = 1;
    chain.bucketSize = 1000;
    chain.primaryBlocks = 1;
    for (int b = 1; b <= 120; ++b) {
        Block block{static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(b < 120 ? b + 1 : 0),
                    static_cast<std::uint16_t>(b - 1)};
        for (int s = 1; s <= 10; ++s)
            block.records.push_back({"P", double(b), double(s), 0, 1, {static_cast<std::uint16_t>(b * 10 + s - 1)}});
        chain.blocks.push_back(block);
    }
    seeds.emplace_back("long_chain.blk", Bytes(chain));
    File wide = SeedSurvey();
    wide.dimension = 51;
    seeds.emplace_back("dimension_51.blk", Bytes(wide));
    File numbered = SeedSurvey();
    numbered.blocks[2].number = 6551;
    seeds.emplace_back("block_6551.blk", Bytes(numbered));
    File loop = SeedSurvey();
    loop.blocks[2].next = 1;
    seeds.emplace_back("looping_chain.blk", Bytes(loop));
    const std::string whole = Bytes(SeedSurvey());
    seeds.emplace_back("cut_block.blk", whole.substr(0, 2 * 650 + 10 + 64 * 4 + 20));
    return seeds;
}

}  // namespace blktest
