// The BLK reader on files written from the format's layout: addresses,
// surface bytes and buckets against values worked by hand, the walk's order
// over buckets and chains through a cache smaller than the file, and the
// damaged files it refuses, each named with what was found.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "blk_test_writer.h"
#include "survey/exchange/blk_file.h"
#include "survey/exchange/import_rescale.h"

namespace {

using blktest::Block;
using blktest::File;
using blktest::Record;

class BlkReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("blk_reader_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        m_reader = blkAllocateReader();
        ASSERT_TRUE(m_reader);
    }
    void TearDown() override {
        m_reader.reset();
        std::filesystem::remove_all(m_folder);
    }
    std::string Write(const std::string& bytes, const std::string& name = "old.blk") {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Open(const File& file) {
        const std::string path = Write(blktest::Bytes(file));
        EXPECT_EQ(blkOpenFile(*m_reader, path.c_str()), 1) << m_reader->fault;
        return path;
    }
    // The names of the records in walk order.
    std::vector<std::string> Walk() {
        std::vector<std::string> names;
        BlkRecord record;
        for (unsigned a = blkFirstRecord(*m_reader, record); a != 0; a = blkNextRecord(*m_reader, record, a))
            names.push_back(blkDecodeRecord(record).name);
        return names;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<BlkReader> m_reader;
};

TEST(BlkAddress, SlotZeroIsTheTenthSlotOfTheBlockBefore) {
    const std::vector<std::tuple<unsigned, unsigned, unsigned>> cases{
        {30, 2, 10}, {20, 1, 10}, {21, 2, 1}, {11, 1, 1}, {19, 1, 9}, {65500, 6549, 10}, {65501, 6550, 1}};
    for (const auto& [address, block, slot] : cases) {
        unsigned b = 0, s = 0;
        blkSplitAddress(address, b, s);
        EXPECT_EQ(b, block) << address;
        EXPECT_EQ(s, slot) << address;
        EXPECT_EQ(blkMakeAddress(block, slot), address);
    }
}

TEST(BlkSurface, TheLowFiveBitsAreTheSurfaceAndTheHighThreeThePointFlags) {
    const std::vector<std::tuple<unsigned char, unsigned, unsigned>> cases{
        {0x45, 5, 0x4000}, {0x20, 0, 0x2000}, {0x9F, 31, 0x8000}, {0xFF, 31, 0xE000}, {0x01, 1, 0}};
    for (const auto& [byte, surface, flags] : cases) {
        unsigned f = 1;
        EXPECT_EQ(blkSurfaceFlags(byte, f), surface) << int{byte};
        EXPECT_EQ(f, flags) << int{byte};
    }
}

TEST(BlkBucket, APositionIsHeldInsideTheGridAndItsCellsWrapAtTheDimension) {
    BlkHeader h;
    h.minY = 1000;
    h.minX = -500;
    h.maxY = 2000;
    h.maxX = 500;
    h.bucketSize = 100;
    h.dimension = 10;
    // Worked by hand: column from y, row from x, bucket row x 10 + column + 1.
    EXPECT_EQ(blkBucketOf(h, 1250, -320), 1 * 10 + 2 + 1u);
    EXPECT_EQ(blkBucketOf(h, 1000, -500), 1u);
    EXPECT_EQ(blkBucketOf(h, 1999.5, 499), 9 * 10 + 9 + 1u);
    // Outside: held at minimum and at maximum less one.
    EXPECT_EQ(blkBucketOf(h, 5000, -9000), 0 * 10 + 9 + 1u);
    EXPECT_EQ(blkBucketOf(h, -5000, 9000), 9 * 10 + 0 + 1u);
    // Cells of 50 on a grid of 10 wrap: y 730 is cell 14, column 4; x 260
    // cell 15, row 5.
    h.minY = 0;
    h.minX = 0;
    h.maxY = 1000;
    h.maxX = 1000;
    h.bucketSize = 50;
    EXPECT_EQ(blkBucketOf(h, 730, 260), 5 * 10 + 4 + 1u);
    // No bucket size: the first cell.
    h.bucketSize = 0;
    EXPECT_EQ(blkBucketOf(h, 730, 260), 1u);
}

// Buckets of a 2 x 2 grid of 500 on [0, 1000]: 1 (y < 500, x < 500), 2
// (y >= 500, x < 500), 3 (y < 500, x >= 500), 4.
File TwoByTwo() {
    File f;
    f.bucketSize = 500;
    f.dimension = 2;
    f.primaryBlocks = 3;
    // File block 1: number 7, bucket 4, chained on to overflow block 9.
    // File block 2: number 3, bucket 1. File block 3: number 5, bucket 2,
    // empty behind its first record. File block 4: overflow 9.
    Block b7{7, 9, 0, {{"D1", 700, 800}, {"D2", 600, 900}}};
    Block b3{3, 0, 0, {{"A1", 100, 100}}};
    Block b5{5, 0, 0, {{"B1", 900, 10}, {"B2", 510, 20}, {"B3", 990, 30}}};
    Block b9{9, 0, 7, {{"D3", 950, 950}}};
    f.blocks = {b7, b3, b5, b9};
    return f;
}

TEST_F(BlkReaderTest, TheWalkGoesBucketByBucketAlongEachChainWhateverTheFileOrder) {
    File f = TwoByTwo();
    f.magic = "xxxx";
    Open(f);
    EXPECT_EQ(m_reader->total, 7);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"A1", "B1", "B2", "B3", "D1", "D2", "D3"}));
    // The same order a second time, as the point walk follows the numbering.
    EXPECT_EQ(Walk(), (std::vector<std::string>{"A1", "B1", "B2", "B3", "D1", "D2", "D3"}));
}

// A primary block emptied of its records still heads its bucket's chain:
// the records behind it are walked, in the place of the bucket its first
// slot's bytes give (y 600, x 100: bucket 2, after bucket 1's A).
TEST_F(BlkReaderTest, AnEmptyBlockAtTheHeadOfAChainLeavesTheRecordsBehindItInTheWalk) {
    File f;
    f.bucketSize = 500;
    f.dimension = 2;
    f.primaryBlocks = 2;
    Block emptied{1, 3, 0, {{"STALE", 600, 100}}};
    emptied.countWritten = 0;
    f.blocks = {emptied, Block{2, 0, 0, {{"A", 100, 100}}}, Block{3, 0, 1, {{"BEHIND", 10, 990}}}};
    Open(f);
    EXPECT_EQ(m_reader->total, 2);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"A", "BEHIND"}));
}

// An empty primary block with nothing behind it (an empty bucket's, its
// slot bytes zero: the grid's first cell) leads no chain, so it does not
// take the place of the block that heads that bucket.
TEST_F(BlkReaderTest, AnEmptyBlockWithNothingBehindItLeavesTheHeadOfItsBucketAlone) {
    File f;
    f.bucketSize = 500;
    f.dimension = 2;
    f.primaryBlocks = 3;
    f.blocks = {Block{1, 0, 0, {{"A", 100, 100}}}, Block{2, 0, 0}, Block{3, 0, 0, {{"D", 900, 900}}}};
    Open(f);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"A", "D"}));
}

TEST_F(BlkReaderTest, NumberingWidensTheLimitsAndGivesTheLinksTheirRecordsSequenceNumbers) {
    File f = TwoByTwo();
    // D1 (block 7 slot 1, address 71) links to A1 (31) and D3 (block 9
    // slot 1, 91); B3 (53) to an address of no record.
    f.blocks[0].records[0].links = {31, 0, 91};
    f.blocks[2].records[2].links = {58};
    Open(f);
    ImportSiteLimits limits;
    surveyStartSiteLimits(limits);
    ASSERT_TRUE(blkNumberRecords(*m_reader, limits));
    EXPECT_EQ(m_reader->numbered, 7);
    EXPECT_EQ(limits.minY, 100);
    EXPECT_EQ(limits.maxY, 990);
    EXPECT_EQ(limits.minX, 10);
    EXPECT_EQ(limits.maxX, 950);
    BlkRecord record;
    ASSERT_TRUE(blkGetRecord(*m_reader, 71, record));
    const BlkPoint d1 = blkDecodeRecord(record);
    EXPECT_STREQ(d1.name, "D1");
    std::uint16_t links[kBlkLinks];
    blkRecordLinks(*m_reader, d1, links);
    // A1 first in the walk, D3 seventh.
    EXPECT_EQ(std::vector<std::uint16_t>(links, links + 4), (std::vector<std::uint16_t>{1, 0, 7, 0}));
    ASSERT_TRUE(blkGetRecord(*m_reader, 53, record));
    blkRecordLinks(*m_reader, blkDecodeRecord(record), links);
    EXPECT_EQ(links[0], 0);
}

TEST_F(BlkReaderTest, ARecordsFieldsAreReadAtTheirOffsets) {
    File f;
    f.primaryBlocks = 2;
    f.dimension = 1;
    f.bucketSize = 1000;
    Block b1{1, 2, 0, {}};
    for (int i = 0; i < 10; ++i)
        b1.records.push_back({"P" + std::to_string(i), 10.0 + i, 20.0 - i, -3.5 * i, 1});
    Block b2{2, 0, 1, {{"NINECHARS", -1234.5625, 98765.125, 12.75, 0x45, {30, 30, 0, 65535}}}};
    f.blocks = {b1, b2};
    f.primaryBlocks = 1;
    Open(f);
    BlkRecord record;
    // Address 30: block 2, slot 10... which this file's block 2 lacks; its
    // only record is 21.
    EXPECT_FALSE(blkGetRecord(*m_reader, 22, record));
    ASSERT_TRUE(blkGetRecord(*m_reader, 21, record));
    const BlkPoint p = blkDecodeRecord(record);
    EXPECT_STREQ(p.name, "NINECHARS");
    EXPECT_EQ(p.y, -1234.5625);
    EXPECT_EQ(p.x, 98765.125);
    EXPECT_EQ(p.height, 12.75);
    EXPECT_EQ(p.surfaceByte, 0x45);
    EXPECT_EQ(std::vector<std::uint16_t>(p.links, p.links + 4), (std::vector<std::uint16_t>{30, 30, 0, 65535}));
    // Address 20 is block 1's tenth record.
    ASSERT_TRUE(blkGetRecord(*m_reader, 20, record));
    EXPECT_STREQ(blkDecodeRecord(record).name, "P9");
    EXPECT_EQ(blkDecodeRecord(record).height, -31.5);
}

TEST_F(BlkReaderTest, AChainLongerThanTheCacheIsWalkedWholeAndItsEarlyBlocksReadAgain) {
    File f;
    f.dimension = 1;
    f.bucketSize = 1000;
    f.primaryBlocks = 1;
    constexpr int kBlocks = 150;
    for (int b = 1; b <= kBlocks; ++b) {
        Block block{static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(b < kBlocks ? b + 1 : 0),
                    static_cast<std::uint16_t>(b - 1), {}};
        for (int s = 0; s < 10; ++s)
            block.records.push_back({std::to_string(b) + "." + std::to_string(s), double(b), double(s)});
        f.blocks.push_back(block);
    }
    Open(f);
    const std::vector<std::string> names = Walk();
    ASSERT_EQ(names.size(), 1500u);
    EXPECT_EQ(names.front(), "1.0");
    EXPECT_EQ(names[10 * 120 + 3], "121.3");
    EXPECT_EQ(names.back(), "150.9");
    // Block 1 left the cache long ago: read again into it.
    BlkRecord record;
    ASSERT_TRUE(blkGetRecord(*m_reader, blkMakeAddress(1, 4), record));
    EXPECT_STREQ(blkDecodeRecord(record).name, "1.3");
    EXPECT_EQ(m_reader->cache[m_reader->blockSlot[1]].header.number, 1u);
    ASSERT_TRUE(blkGetRecord(*m_reader, blkMakeAddress(150, 10), record));
    EXPECT_STREQ(blkDecodeRecord(record).name, "150.9");
}

TEST_F(BlkReaderTest, AnotherMagicIsNotAnOlderFile) {
    File f = TwoByTwo();
    f.magic = "XXXY";
    const std::string path = Write(blktest::Bytes(f));
    EXPECT_EQ(blkOpenFile(*m_reader, path.c_str()), 0);
    EXPECT_EQ(m_reader->fault, kBlkWrongVersion);
    EXPECT_EQ(m_reader->file, nullptr);
}

// A damaged file, and what its refusal must name beside the file.
struct Damage {
    const char* what;
    std::function<void(File&)> damage;
    std::string found;
    // Refused by the opening, or only when the walk meets it.
    bool atOpen = true;
};

TEST_F(BlkReaderTest, AFileBeyondTheTablesOrDamagedIsRefusedWithItsNameAndTheValueFound) {
    const std::vector<Damage> cases{
        {"dimension 51", [](File& f) { f.dimension = 51; }, "grid dimension 51"},
        {"dimension 0", [](File& f) { f.dimension = 0; }, "grid dimension 0"},
        {"last block 6551", [](File& f) { f.lastBlock = 6551; }, "Block number 6551"},
        {"a block numbered 6551", [](File& f) { f.blocks[3].number = 6551; }, "Block number 6551"},
        {"a next block 6551", [](File& f) { f.blocks[1].next = 6551; }, "Block number 6551"},
        {"eleven records", [](File& f) { f.blocks[2].countWritten = 11; }, "Block 5 holds more than ten"},
        {"a chain back to its head", [](File& f) { f.blocks[3].next = 7; }, "Block 7 is met twice", false},
        {"a chain into another bucket", [](File& f) { f.blocks[1].next = 5; }, "Block 5 is met twice", false},
        {"a next block not in the file", [](File& f) { f.blocks[1].next = 40; }, "Block 40 is not in the file",
         false},
    };
    for (const Damage& c : cases) {
        File f = TwoByTwo();
        c.damage(f);
        const std::string path = Write(blktest::Bytes(f), std::string(c.what) + ".blk");
        const int opened = blkOpenFile(*m_reader, path.c_str());
        if (opened == 1) {
            EXPECT_FALSE(c.atOpen) << c.what;
            ImportSiteLimits limits;
            surveyStartSiteLimits(limits);
            EXPECT_FALSE(blkNumberRecords(*m_reader, limits)) << c.what;
        }
        EXPECT_EQ(m_reader->fault.rfind(path + "\n", 0), 0u) << c.what << ": " << m_reader->fault;
        EXPECT_NE(m_reader->fault.find(c.found), std::string::npos) << c.what << ": " << m_reader->fault;
    }
}

TEST_F(BlkReaderTest, ABlockCutShortIsRefusedWithItsNumber) {
    std::string bytes = blktest::Bytes(TwoByTwo());
    // File block 3 (number 5) holds three records; two and a half are left.
    const std::string path = Write(bytes.substr(0, 3 * 650 + 10 + 2 * 64 + 32));
    EXPECT_EQ(blkOpenFile(*m_reader, path.c_str()), 0);
    EXPECT_EQ(m_reader->fault, path + "\nBlock 5 is cut short");
    // Cut inside a header: the place in the file is all there is to name.
    const std::string header = Write(bytes.substr(0, 4 * 650 + 4), "header.blk");
    EXPECT_EQ(blkOpenFile(*m_reader, header.c_str()), 0);
    EXPECT_EQ(m_reader->fault, header + "\nBlock 4 is cut short");
}

}  // namespace
