// Keyboard and mouse on the grid: moves, the in-place editor and its endings.

#include "grid_fixture.h"
#include "platform/ui/clipboard.h"

namespace {

using Events = std::vector<std::string>;

// CreateGrid runs both set-up callbacks before it returns, which is why a second grid is built
// here: the fixture has already emptied the log of its own. The 20 rows and 5 columns are those
// ProbeGrid::OnSheetSetup asks for.
TEST_F(GridTest, CreationRunsSetUpThenTheFirstSheetsSetUp) {
    ProbeGrid other;
    ASSERT_TRUE(other.CreateGrid(WS_CHILD, RECT{0, 0, 100, 100}, &frame, 78));
    EXPECT_EQ(other.Take(), (Events{"Setup", "SheetSetup 0"}));
    EXPECT_EQ(other.GetNumberRows(), 20);
    EXPECT_EQ(other.GetNumberCols(), 5);
    EXPECT_EQ(frame.GetDlgItem(78), &other);
}

// Starting at 0,0 the keys lead to 0,1, then 1,1, 2,1, 2,2 and back to 1,2. A CellChange text
// gives the old and new column first, then the old and new row, so "0 0 0 1" is a step down in
// column 0. The grid moves before it reports the key, so CellChange stands ahead of its "KeyDown
// ... processed".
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
    // Drops the CellChange that GotoCell itself caused, so the list below holds what the two keys
    // did.
    grid.Take();
    ugPressKey(grid, VK_UP);
    ugPressKey(grid, VK_LEFT);
    EXPECT_EQ(grid.Take(), (Events{"KeyDown 38 processed", "KeyDown 37 processed"}));
    // Ctrl+End goes to the last cell of the sheet, which is 4,19 for 5 columns and 20 rows.
    ugPressKey(grid, VK_END, UG_INPUT_CONTROL);
    EXPECT_EQ(grid.GetCurrentCol(), 4);
    EXPECT_EQ(grid.GetCurrentRow(), 19);
}

TEST_F(GridTest, TypingStartsAnEditThatEnterCommitsAndMovesDown) {
    grid.GotoCell(1, 2);
    grid.Take();
    // The first letter reaches the grid as an unprocessed key and then as a character, and
    // ProbeGrid::OnCharDown answers that with StartEdit('a'). The second letter goes to the open
    // editor, so the log below has no KeyDown 66.
    ugType(grid, "ab");
    std::string text;
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "ab");
    ugPressKey(grid, VK_RETURN);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(1, 2), "ab");
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    // The text is handed to OnEditFinish before the current cell moves, so a handler still finds
    // the edited cell current. The Enter that ends the edit is not reported as a KeyDown.
    EXPECT_EQ(grid.Take(), (Events{"KeyDown 65", "CharDown a", "EditStart 1,2 editor", "EditFinish 1,2 ab",
                                   "CellChange 1 1 2 3"}));
}

TEST_F(GridTest, EscapeCancelsAndF2EditsTheTextInPlace) {
    grid.QuickSetText(0, 0, "old");
    // ProbeGrid::OnKeyDown answers F2 with StartEdit and no character, which opens the editor on
    // the cell's present text.
    ugPressKey(grid, VK_F2);
    std::string text;
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "old");
    // The caret starts behind the text, so "er" makes "older" out of "old".
    ugType(grid, "er");
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(0, 0), "old");
    // A cancelled edit is reported too, with the text typed so far and the cancel flag, although
    // the cell keeps "old".
    EXPECT_EQ(grid.Take().back(), "EditFinish 0,0 older cancel");
}

}  // namespace

namespace {

using Events = std::vector<std::string>;

TEST_F(GridTest, TabArrowsAndTheTextsEndsCommitAndLeaveTheCell) {
    struct Case {
        UINT key;
        UINT modifiers;
        int col;
        long row;
    };
    // The edit starts at 2,5, and the last two numbers are the cell expected afterwards:
    // Shift+Tab, for instance, ends at 1,5. Right leaves the cell at once because the caret
    // already stands behind the single character.
    const Case cases[] = {{VK_TAB, 0, 3, 5},   {VK_TAB, UG_INPUT_SHIFT, 1, 5},
                          {VK_UP, 0, 2, 4},    {VK_DOWN, 0, 2, 6},
                          {VK_RIGHT, 0, 3, 5}, {VK_RETURN, 0, 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        grid.GotoCell(2, 5);
        grid.StartEdit('7');
        ugPressKey(grid, c.key, c.modifiers);
        EXPECT_FALSE(ugIsEditing(grid));
        EXPECT_STREQ(grid.QuickGetText(2, 5), "7");
        EXPECT_EQ(grid.GetCurrentCol(), c.col);
        EXPECT_EQ(grid.GetCurrentRow(), c.row);
        // Empties the cell again, so that the next round finds "7" there because of its own commit
        // and not this one's.
        grid.QuickSetText(2, 5, "");
    }
    // Left inside the text moves the caret; at its start it leaves the cell.
    grid.GotoCell(2, 5);
    // The caret starts behind the 7. The first Left puts it in front of the character, and the
    // second finds no text left to cross, so it commits and goes to column 1.
    grid.StartEdit('7');
    ugPressKey(grid, VK_LEFT);
    EXPECT_TRUE(ugIsEditing(grid));
    ugPressKey(grid, VK_LEFT);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_EQ(grid.GetCurrentCol(), 1);
}

TEST_F(GridTest, EditsAreRefusedOnReadOnlyCellsAndByTheClass) {
    grid.QuickSetReadOnly(0, 0, TRUE);
    EXPECT_EQ(grid.StartEdit(), UG_ERROR);
    // Makes 1,0 current, a cell that is not read-only, so the refusal that follows comes from
    // OnEditStart returning 0 and not from the cell.
    ugDoubleClick(grid, 1, 0);
    grid.allowEdit = false;
    EXPECT_EQ(grid.StartEdit(), UG_ERROR);
    EXPECT_FALSE(ugIsEditing(grid));
    grid.allowEdit = true;
    // OnEditFinish refusing keeps the editor open; Escape still ends it.
    grid.acceptFinish = false;
    ugType(grid, "q");
    // A refused finish also holds back the move Enter would make, so the current row stays 0.
    ugPressKey(grid, VK_RETURN);
    EXPECT_TRUE(ugIsEditing(grid));
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    // acceptFinish is still false here: the answer of OnEditFinish does not hold back a cancel.
    // The "q" is dropped and the cell stays empty.
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(1, 0), "");
}

TEST_F(GridTest, LosingTheFocusCommitsOrInCancelModeCancels) {
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, "other", WS_CHILD | WS_VISIBLE, RECT{0, 420, 50, 440}, &frame, 5));
    grid.StartEdit('a');
    other.SetFocus();
    PeekAndPump();
    // If the editor is still open after the focus was moved and the messages were pumped, the
    // platform reports no focus changes, and the rest would test nothing.
    if (ugIsEditing(grid)) {
        GTEST_SKIP() << "no focus changes on this platform";
    }
    EXPECT_STREQ(grid.QuickGetText(0, 0), "a");
    // From here losing the focus drops the edit, so 'b' is lost and the cell keeps the "a"
    // committed before. The grid takes the focus back first, so that moving it to the other window
    // is a real change again.
    grid.SetCancelMode(TRUE);
    grid.SetFocus();
    grid.StartEdit('b');
    other.SetFocus();
    PeekAndPump();
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_STREQ(grid.QuickGetText(0, 0), "a");
}

TEST_F(GridTest, CopyCutAndPasteCarryTabSeparatedBlocks) {
    grid.SetMultiSelectMode(TRUE);
    grid.QuickSetText(0, 0, "a");
    grid.QuickSetText(1, 0, "b");
    grid.QuickSetText(0, 1, "c");
    grid.QuickSetText(1, 1, "d");
    grid.SelectRange(0, 0, 1, 1);
    ugPressKey(grid, 'C', UG_INPUT_CONTROL);
    std::string text;
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(GetClipboardData(CF_TEXT, text));
    CloseClipboard();
    // Cells are parted by a tab and each row ends in CR LF, the last one included.
    EXPECT_EQ(text, "a\tb\r\nc\td\r\n");

    grid.ClearSelections();
    // The copied block is 2 by 2, so pasted at 3,18 it covers columns 3 to 4 and rows 18 to 19,
    // the last ones of the sheet.
    grid.GotoCell(3, 18);
    ugPressKey(grid, 'V', UG_INPUT_CONTROL);
    EXPECT_STREQ(grid.QuickGetText(3, 18), "a");
    EXPECT_STREQ(grid.QuickGetText(4, 19), "d");  // the rest falls outside the sheet

    // One read-only cell does not stop the cut: the cells that may change are emptied and 1,1
    // keeps its "d".
    grid.QuickSetReadOnly(1, 1, TRUE);
    grid.SelectRange(0, 0, 1, 1);
    ugPressKey(grid, 'X', UG_INPUT_CONTROL);
    EXPECT_STREQ(grid.QuickGetText(0, 0), "");
    EXPECT_STREQ(grid.QuickGetText(1, 1), "d");
    // Lines of any ending paste, a short line filling fewer cells.
    grid.GotoCell(0, 5);
    // A bare line feed ends a row as well. Row 5 gets "1" and "2", row 6 gets "3", and 1,6
    // receives nothing.
    EXPECT_EQ(grid.Paste(std::string("1\t2\n3")), UG_SUCCESS);
    EXPECT_STREQ(grid.QuickGetText(1, 5), "2");
    EXPECT_STREQ(grid.QuickGetText(0, 6), "3");
    EXPECT_STREQ(grid.QuickGetText(1, 6), "");
}

TEST_F(GridTest, WithClipboardEditsOffTheKeysCopyButNeitherCutNorPaste) {
    grid.QuickSetText(0, 0, "a");
    grid.QuickSetText(0, 1, "b");
    grid.EnableClipboardEdits(FALSE);
    grid.GotoCell(0, 0);
    ugPressKey(grid, 'C', UG_INPUT_CONTROL);
    grid.GotoCell(0, 1);
    ugPressKey(grid, 'V', UG_INPUT_CONTROL);
    EXPECT_STREQ(grid.QuickGetText(0, 1), "b");
    ugPressKey(grid, 'X', UG_INPUT_CONTROL);
    EXPECT_STREQ(grid.QuickGetText(0, 1), "b");
    std::string text;
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(GetClipboardData(CF_TEXT, text));
    CloseClipboard();
    // The clipboard still holds the "a" copied first, so the refused Ctrl+X did not copy "b"
    // either.
    EXPECT_EQ(text, "a\r\n");
    grid.EnableClipboardEdits(TRUE);
    // The same key now pastes, which shows that the switch alone held the earlier paste back.
    ugPressKey(grid, 'V', UG_INPUT_CONTROL);
    EXPECT_STREQ(grid.QuickGetText(0, 1), "a");
}

TEST_F(GridTest, AnEditLimitSetAtTheStartRefusesTheCharactersBeyondItForThatEditOnly) {
    // ProbeGrid::OnEditStart applies this to edits in column 1. The letter that starts the edit
    // counts too: a, b and c fill the limit, d and e are refused.
    grid.editLimit = 3;
    grid.GotoCell(1, 0);
    ugType(grid, "abcde");
    std::string text;
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "abc");
    // Backspace still works at the limit, and the freed place takes one more.
    ugPressKey(grid, VK_BACK);
    // Backspace turns "abc" into "ab", x takes the third place, and y is refused again.
    ugType(grid, "xy");
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "abx");
    ugPressKey(grid, VK_RETURN);
    EXPECT_STREQ(grid.QuickGetText(1, 0), "abx");
    // The next edit, on a column that sets none, is not limited.
    grid.GotoCell(0, 0);
    // editLimit is still 3, but OnEditStart sets no limit in column 0, so five letters pass. The
    // limit of the earlier edit is not carried over to this one.
    ugType(grid, "abcde");
    ASSERT_TRUE(ugIsEditing(grid, &text));
    EXPECT_EQ(text, "abcde");
    ugPressKey(grid, VK_ESCAPE);
}

}  // namespace
