// Keyboard and mouse on the grid: moves, the in-place editor and its endings.

#include "grid_fixture.h"

namespace {

using Events = std::vector<std::string>;

TEST_F(GridTest, CreationRunsSetUpThenTheFirstSheetsSetUp) {
    ProbeGrid other;
    ASSERT_TRUE(other.CreateGrid(WS_CHILD, RECT{0, 0, 100, 100}, &frame, 78));
    EXPECT_EQ(other.Take(), (Events{"Setup", "SheetSetup 0"}));
    EXPECT_EQ(other.GetNumberRows(), 20);
    EXPECT_EQ(other.GetNumberCols(), 5);
    EXPECT_EQ(frame.GetDlgItem(78), &other);
}

TEST_F(GridTest, ArrowsTabAndEnterMoveTheCurrentCellWithinTheSheet) {
    ugPressKey(grid, VK_DOWN);
    ugPressKey(grid, VK_RIGHT);
    ugPressKey(grid, VK_TAB);
    ugPressKey(grid, VK_RETURN);
    ugPressKey(grid, VK_TAB, UG_INPUT_SHIFT);
    EXPECT_EQ(grid.GetCurrentCol(), 1);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    EXPECT_EQ(grid.Take(), (Events{"CellChange 0 0 0 1", "KeyDown 40 processed", "CellChange 0 1 1 1",
                                   "KeyDown 39 processed", "CellChange 1 2 1 1", "KeyDown 9 processed",
                                   "CellChange 2 2 1 2", "KeyDown 13 processed", "CellChange 2 1 2 2",
                                   "KeyDown 9 processed"}));
    // At the edge nothing moves, and no change is reported.
    grid.GotoCell(0, 0);
    grid.Take();
    ugPressKey(grid, VK_UP);
    ugPressKey(grid, VK_LEFT);
    EXPECT_EQ(grid.Take(), (Events{"KeyDown 38 processed", "KeyDown 37 processed"}));
    ugPressKey(grid, VK_END, UG_INPUT_CONTROL);
    EXPECT_EQ(grid.GetCurrentCol(), 4);
    EXPECT_EQ(grid.GetCurrentRow(), 19);
}

TEST_F(GridTest, TypingStartsAnEditThatEnterCommitsAndMovesDown) {
    grid.GotoCell(1, 2);
    grid.Take();
    ugType(grid, "ab");
    std::string text;
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "ab");
    ugPressKey(grid, VK_RETURN);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(1, 2), "ab");
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    EXPECT_EQ(grid.Take(), (Events{"KeyDown 65", "CharDown a", "EditStart 1,2 editor", "EditFinish 1,2 ab",
                                   "CellChange 1 1 2 3"}));
}

TEST_F(GridTest, EscapeCancelsAndF2EditsTheTextInPlace) {
    grid.QuickSetText(0, 0, "old");
    ugPressKey(grid, VK_F2);
    std::string text;
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "old");
    ugType(grid, "er");
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(0, 0), "old");
    EXPECT_EQ(grid.Take().back(), "EditFinish 0,0 older cancel");
}

}  // namespace
