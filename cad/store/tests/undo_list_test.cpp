// The undo ring on its own: capacity, the dropping of the oldest step, Top,
// and a list without slots, freed and made again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/store/undo_stack.h"

namespace {

// Pushes one entry per letter ('|' a step marker); 0 when all were taken.
int PushAll(tUndoList& list, const std::string& entries) {
    int failed = 0;
    for (char tag : entries) {
        const std::uint8_t byte = static_cast<std::uint8_t>(tag);
        failed |= list.Push(1, tag == '|' ? nullptr : &byte);
    }
    return failed;
}

// Newest first, '|' per marker; empties the list.
std::string Drain(tUndoList& list) {
    std::string out;
    while (!list.IsEmpty()) {
        const std::vector<std::uint8_t> entry = list.Pop();
        out += entry.empty() ? '|' : static_cast<char>(entry[0]);
    }
    return out;
}

TEST(UndoRing, UsableSizeIsOneLessThanTheSlots) {
    const struct {
        std::uint32_t slots;
        const char* pushed;
        const char* left;
    } cases[] = {
        {4, "|AB", "BA|"},    // three entries fit in four slots
        {4, "|ABC", "CBA"},   // the fourth drops the oldest marker only
        {5, "A|BCD", "DCB"},  // only A goes; its marker's slot becomes the bottom
    };
    for (const auto& c : cases) {
        tUndoList list;
        ASSERT_EQ(list.Init(c.slots), 0);
        EXPECT_EQ(PushAll(list, c.pushed), 0);
        EXPECT_EQ(Drain(list), c.left) << c.pushed;
        EXPECT_TRUE(list.Pop().empty());  // an empty list stays empty
        EXPECT_TRUE(list.IsEmpty());
    }
}

TEST(UndoRing, TopShowsTheNewestEntryWithoutTakingIt) {
    tUndoList list;
    ASSERT_EQ(list.Init(8), 0);
    EXPECT_EQ(list.Top(), nullptr);
    PushAll(list, "|AB");
    ASSERT_NE(list.Top(), nullptr);
    EXPECT_EQ((*list.Top())[0], 'B');
    EXPECT_EQ((*list.Top())[0], 'B');
    list.Pop();
    EXPECT_EQ((*list.Top())[0], 'A');
    PushAll(list, "|");
    EXPECT_EQ(list.Top(), nullptr);  // a marker
}

TEST(UndoRing, ACopyIsTakenAndARefusedPushChangesNothing) {
    tUndoList list;
    ASSERT_EQ(list.Init(4), 0);
    std::uint8_t data[3] = {1, 2, 3};
    ASSERT_EQ(list.Push(3, data), 0);
    data[0] = 9;
    EXPECT_EQ(list.Top()->at(0), 1);
    PushAll(list, "XY");
    EXPECT_EQ(list.Push(-1, data), -1);
    EXPECT_EQ(Drain(list), "YX\x01");
}

TEST(UndoRing, WithoutSlotsEveryOperationIsHarmless) {
    tUndoList list;
    ASSERT_EQ(list.Init(0), 0);
    EXPECT_EQ(PushAll(list, "A"), -1);
    EXPECT_EQ(list.Top(), nullptr);
    EXPECT_TRUE(list.Pop().empty());
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_EQ(list.Free(), 0);

    // Clear keeps the slots; Free gives them up until the next Init.
    ASSERT_EQ(list.Init(3), 0);
    PushAll(list, "AB");
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(PushAll(list, "C"), 0);
    EXPECT_EQ(list.Free(), 0);
    EXPECT_EQ(list.Capacity(), 0u);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(PushAll(list, "D"), -1);
    ASSERT_EQ(list.Init(3), 0);
    EXPECT_EQ(PushAll(list, "D"), 0);
    EXPECT_EQ(Drain(list), "D");
}

}  // namespace
