/*
 * Tests block insert and block header records, partly through their raw bytes. The flag tests
 * start from words that already have other bits set and compare the whole word, so a setter that
 * spills over is caught. The rest covers numbered names under a length limit and the life of a
 * header's object list.
 */
#include "cad/store/block_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

TEST(BlockRecordTest, EachSetterKeepsTheLowestBitOfItsArgumentAndTouchesOnlyItsBit) {
    std::uint8_t insert[kBlockInsertLength] = {};
    cadPut<std::uint16_t>(insert, InsertRecordLayout::kFlags, 0xFFF0);
    tBlockRecord record(insert);
    record.SetBit3(2);  // lowest bit 0
    EXPECT_EQ(record.GetBit3(), 0);
    record.SetBit2(3);
    EXPECT_EQ(record.GetBit2(), 1);
    record.SetBit0(1);
    // From 0xFFF0, bit 0 adds 1 and bit 2 adds 4, which gives 0xFFF5; bits 1 and 3 stay clear.
    record.SetBit1(0);
    EXPECT_EQ(cadGet<std::uint16_t>(insert, InsertRecordLayout::kFlags), 0xFFF5);
}

TEST(BlockRecordTest, FillSetsNewAndAttributeBitsAndKeepsTheRest) {
    std::uint8_t insert[kBlockInsertLength] = {};
    cadPut<std::uint16_t>(insert, InsertRecordLayout::kFlags, 0x8003);
    cadPut<std::int32_t>(insert, InsertLayout::kPen, 256);
    // Without a file name only bit 3 is added: 0x8003 becomes 0x800B. The pen written beforehand
    // must survive the fill.
    cadFillBlockInsert(insert, 12, "TREE", 1, 2, 0, 1, 1, 1, 45, nullptr);
    tBlockRecord record(insert);
    EXPECT_EQ(cadGet<std::uint16_t>(insert, InsertRecordLayout::kFlags), 0x800B);
    EXPECT_EQ(record.GetKey(), 12);
    EXPECT_EQ(cadGet<std::int32_t>(insert, InsertLayout::kPen), 256);
    cadFillBlockInsert(insert, 12, "TREE", 1, 2, 0, 1, 1, 1, 45, "tree.drg");
    EXPECT_EQ(record.GetBit2(), 1);
}

TEST(BlockRecordTest, NumberedNames) {
    char result[40];
    cadNumberedName(result, "TREE", 0, 31);
    EXPECT_STREQ(result, "TREE0");
    // This name already has the full 31 characters, so the number replaces its end: 7 takes the
    // last character, 12 the last two.
    cadNumberedName(result, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", 7, 31);
    EXPECT_STREQ(result, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12347");
    cadNumberedName(result, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", 12, 31);
    EXPECT_STREQ(result, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12312");
}

TEST(BlockRecordTest, HeaderOwnsAnObjectListThatFilesNeverSee) {
    std::uint8_t header[kBlockHeaderLength];
    cadFillBlockHeader(header, 1, 2, 0, 100, "WALL", "x.drg", 0, 0);
    EXPECT_NE(cadBlockObjects(header), nullptr);
    EXPECT_EQ(header[BlockHeaderLayout::kFileName], 0);  // not an external reference
    StyleListbyHandle blocks("BLOCKS");
    // The key in the header matches the handle used for the lookups below.
    cadPut<std::int32_t>(header, RecordHeaderLayout::kKey, 3);
    ASSERT_GE(blocks.AddWithHandle("WALL", kBlockHeaderLength, header), 0);
    // Frees the object list but keeps the block, so the entry is still found and the count stays
    // 1.
    cadFreeBlockObjects(blocks, 3);
    EXPECT_EQ(cadBlockObjects(blocks.GetByHandle(3)), nullptr);
    EXPECT_EQ(blocks.GetCount(), 1);
}

}  // namespace
