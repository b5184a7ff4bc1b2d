/*
 * Checks containers that keep blocks of bytes. StyleList finds them by name or index, and
 * StyleListbyHandle also maps the handle stored inside each block, at offset 6, to its index. That
 * map has to follow whenever a block is added, removed or replaced. UnNamedStyle is a single block
 * that can grow, and tPatList a list without names, used through free functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/style_list.h"

namespace {

// A record-like block whose handle (offset 6) is set.
std::vector<std::uint8_t> Block(std::int32_t handle, std::uint8_t fill = 0) {
    // The handle covers bytes 6 to 9; the others keep the fill value, so tests can tell two blocks
    // apart by bytes 0 and 15.
    std::vector<std::uint8_t> b(16, fill);
    cadPut(b.data(), 6, handle);
    return b;
}

TEST(StyleList, GrowsByTenKeepingOneSlotFree) {
    StyleList list("BLOCKS");
    for (int i = 0; i < 9; ++i)
        list.FindOrAdd(("N" + std::to_string(i)).c_str(), 16, Block(i).data());
    // Nine entries leave one slot of ten free. The tenth would take it, so the capacity goes to 20
    // first.
    EXPECT_EQ(10, list.GetCapacity());
    list.FindOrAdd("N9", 16, Block(9).data());
    EXPECT_EQ(20, list.GetCapacity());
    EXPECT_EQ(10, list.GetCount());
}

TEST(StyleList, NamesIgnoreCaseAndCopiesAreOwned) {
    StyleList list("FromDXFFonts");
    auto original = Block(4, 0x11);
    EXPECT_EQ(0, list.FindOrAdd("Arial", 16, original.data()));
    original[0] = 0x99;  // the list keeps its own copy
    EXPECT_EQ(0x11, list.GetStyle(0)[0]);
    // A known name answers its index and leaves the stored block as it was, so the new bytes and
    // handle 5 are dropped.
    EXPECT_EQ(0, list.FindOrAdd("ARIAL", 16, Block(5, 0x22).data()));
    EXPECT_EQ(0x11, list.GetStyle(0)[15]);
    EXPECT_EQ(1, list.GetCount());
    // This answers the stored block's handle, 4, and not its index, 0.
    EXPECT_EQ(4, list.FindByName("arial"));
    EXPECT_EQ(-1, list.FindByName("none"));
    EXPECT_STREQ("UNKNOWNNAME", list.GetName(3));
    EXPECT_EQ(nullptr, list.GetStyle(-1));
    EXPECT_EQ(0, list.GetSize(1));
    EXPECT_EQ(-1, list.Rename(1, "X"));
}

TEST(StyleList, NameIsCutTo31OnAddAnd32OnRename) {
    StyleList list("L");
    std::string longName(40, 'a');
    list.FindOrAdd(longName.c_str(), 16, Block(0).data());
    EXPECT_EQ(31u, std::string(list.GetName(0)).size());
    list.Rename(0, longName.c_str());
    EXPECT_EQ(32u, std::string(list.GetName(0)).size());
}

TEST(StyleList, RemoveAtAndRemoveAll) {
    StyleList list("L");
    for (int i = 0; i < 5; ++i)
        list.FindOrAdd(("S" + std::to_string(i)).c_str(), 16, Block(i).data());
    list.RemoveAt(1);
    // S2 to S4 moved down one place after the first removal; index 7 is out of range and changes
    // nothing.
    list.RemoveAt(7);
    EXPECT_EQ(4, list.GetCount());
    EXPECT_STREQ("S2", list.GetName(1));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetCount());
}

TEST(UnNamedStyleTest, WriteAtGrowsWithZeroGap) {
    std::uint8_t bytes[4] = {1, 2, 3, 4};
    UnNamedStyle style(4, bytes);
    std::uint8_t more[2] = {9, 9};
    // Writing 2 bytes at offset 8 makes the length 10, and bytes 4 to 7, which nobody wrote, must
    // read as zero.
    EXPECT_EQ(0, style.WriteAt(8, 2, more));
    ASSERT_EQ(10, style.GetLength());
    const std::uint8_t expected[10] = {1, 2, 3, 4, 0, 0, 0, 0, 9, 9};
    EXPECT_EQ(0, std::memcmp(expected, style.GetData(), 10));
    EXPECT_EQ(0, style.Replace(2, more));
    EXPECT_EQ(2, style.GetLength());
    EXPECT_EQ(9, style.GetData()[1]);
}

TEST(StyleListbyHandle, NewHandleFillsTheLowestGap) {
    StyleListbyHandle list("BLOCKS");
    for (int h : {0, 1, 3})
        list.AddWithHandle(("B" + std::to_string(h)).c_str(), 16, Block(h).data());
    auto bytes = Block(77);
    // Handles 0, 1 and 3 are taken, so 2 is given out. It is written into the caller's bytes as
    // well, over the 77.
    EXPECT_EQ(2, list.AddWithNewHandle("NEW", 16, bytes.data()));
    EXPECT_EQ(2, cadGet<std::int32_t>(bytes.data(), 6));
    // The index follows the order of adding, not the handle: handle 2 came fourth.
    EXPECT_EQ(3, list.IndexOfHandle(2));
    EXPECT_STREQ("NEW", list.GetNameByHandle(2));
    EXPECT_EQ(4, list.NextFreeHandle());
    // an existing name changes nothing and answers the given bytes' handle
    auto again = Block(50);
    EXPECT_EQ(50, list.AddWithNewHandle("new", 16, again.data()));
    EXPECT_EQ(4, list.GetCount());
}

TEST(StyleListbyHandle, RemovalRebuildsTheMap) {
    StyleListbyHandle list("BLOCKS");
    for (int h : {0, 1, 2})
        list.AddWithHandle(("B" + std::to_string(h)).c_str(), 16, Block(h).data());
    list.RemoveAtIndex(0);
    EXPECT_FALSE(list.HasHandle(0));
    // Removing index 0 moves the later entries down, so the indexes kept for handles 1 and 2 must
    // drop by one.
    EXPECT_EQ(0, list.IndexOfHandle(1));
    EXPECT_EQ(1, list.IndexOfHandle(2));
    EXPECT_STREQ("UNKNOWNNAME", list.GetNameByHandle(0));
    list.RemoveByHandle(9);
    EXPECT_EQ(2, list.GetCount());
    list.RemoveByHandle(2);
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(nullptr, list.GetByHandle(2));
}

TEST(StyleListbyHandle, ReplaceMovesTheMappingToTheNewHandle) {
    StyleListbyHandle list("BLOCKS");
    // The temporary block is gone after this statement, so the list has to hold its own copy.
    list.AddWithHandle("A", 16, Block(5).data());
    list.AddWithHandle("B", 16, Block(6).data());
    // The entry keeps index 0, but its handle is now read from the new bytes, so 5 no longer finds
    // anything.
    EXPECT_EQ(0, list.ReplaceByHandle(5, 16, Block(9, 1).data()));
    EXPECT_FALSE(list.HasHandle(5));
    EXPECT_EQ(0, list.IndexOfHandle(9));
    EXPECT_EQ(-1, list.ReplaceByHandle(5, 16, Block(9).data()));
    std::uint8_t tail[4] = {7, 7, 7, 7};
    // Writing at 16, the old end, extends the block to 20 and leaves the handle at offset 6 alone.
    EXPECT_EQ(0, list.WriteAtByHandle(6, 16, 4, tail));
    EXPECT_EQ(20, list.GetSizeByHandle(6));
    EXPECT_EQ(-1, list.WriteAtByHandle(5, 0, 4, tail));
}

TEST(PatList, AppendGetAndDelete) {
    auto* list = new tPatList;
    cadPatListInit(list, "PatList");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i, cadPatListAppend(list, 16, Block(i).data()));
    EXPECT_EQ(12, cadPatListCount(list));
    EXPECT_EQ(11, cadGet<std::int32_t>(cadPatListGet(list, 11), 6));
    // With 12 entries, 11 is the last valid index.
    EXPECT_EQ(nullptr, cadPatListGet(list, 12));
    EXPECT_EQ(0, cadPatListSize(list, -1));
    EXPECT_EQ(-1, cadPatListReplace(list, 12, 16, Block(0).data()));
    EXPECT_EQ(nullptr, cadPatListDelete(list, 1));
}

}  // namespace
