// The mouse on cells, headings and cell types; the context menu and hints.

#include <QApplication>
#include <QMouseEvent>

#include "grid_fixture.h"
#include "ug_impl.h"

namespace {

using Events = std::vector<std::string>;

// The press moves the current cell first and is reported second, so a handler of the click already
// finds the new cell current. The release moves nothing.
TEST_F(GridTest, APressMovesTheCurrentCellAndPressAndReleaseAreReported) {
    ugMouseDown(grid, 2, 3);
    EXPECT_EQ(grid.Take(), (Events{"CellChange 0 2 0 3", "LClicked 2,3 down"}));
    ugMouseUp(grid, 2, 3);
    EXPECT_EQ(grid.Take(), (Events{"LClicked 2,3 up"}));
    // The second press of a double click comes as DClicked in place of another "LClicked down",
    // while its release is reported as usual. No CellChange appears because 2,3 is already
    // current.
    ugDoubleClick(grid, 2, 3);
    EXPECT_EQ(grid.Take(),
              (Events{"LClicked 2,3 down", "LClicked 2,3 up", "DClicked 2,3", "LClicked 2,3 up"}));
    EXPECT_EQ(grid.GetCurrentCol(), 2);
    EXPECT_EQ(grid.GetCurrentRow(), 3);
}

// A row of -1 stands for the column heading and a column of -1 for the row heading. Heading clicks
// leave the current cell where it was.
TEST_F(GridTest, HeadingClicksNameTheHeadingRowOrColumn) {
    ugClick(grid, 3, -1);
    ugClick(grid, -1, 7);
    EXPECT_EQ(grid.Take(), (Events{"TH_LClicked 3,-1 down", "TH_LClicked 3,-1 up", "SH_LClicked -1,7 down",
                                   "SH_LClicked -1,7 up"}));
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    // A quick second click is one more click.
    ugDoubleClick(grid, 1, -1);
    EXPECT_EQ(grid.Take(), (Events{"TH_LClicked 1,-1 down", "TH_LClicked 1,-1 up", "TH_LClicked 1,-1 down",
                                   "TH_LClicked 1,-1 up"}));
}

TEST_F(GridTest, ShiftAndControlClicksSelectBlocksThatEnumerateRowByRow) {
    grid.SetMultiSelectMode(TRUE);
    ugClick(grid, 1, 1);
    // Shift spans a block from the current cell 1,1 to 2,2. The Control click after it adds a
    // block of one cell and keeps the first.
    ugClick(grid, 2, 2, UG_INPUT_SHIFT);
    ugClick(grid, 4, 5, UG_INPUT_CONTROL);
    std::vector<std::string> cells;
    int col = 0;
    long row = 0;
    // The enumeration goes along a row before it goes down, and through one block before the next:
    // 1,1, 2,1, 1,2, 2,2 and then 4,5.
    for (int found = grid.EnumFirstSelected(&col, &row); found == UG_SUCCESS;
         found = grid.EnumNextSelected(&col, &row)) {
        cells.push_back(std::to_string(col) + "," + std::to_string(row));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"1,1", "2,1", "1,2", "2,2", "4,5"}));
    EXPECT_TRUE(grid.IsSelected(2, 1));
    EXPECT_FALSE(grid.IsSelected(3, 3));
    // A plain click leaves only the current cell.
    ugClick(grid, 0, 0);
    ASSERT_EQ(grid.EnumFirstSelected(&col, &row), UG_SUCCESS);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    EXPECT_NE(grid.EnumNextSelected(&col, &row), UG_SUCCESS);
    // Without multiple selection Shift only moves.
    grid.SetMultiSelectMode(FALSE);
    ugClick(grid, 3, 3, UG_INPUT_SHIFT);
    EXPECT_FALSE(grid.IsSelected(0, 0));
    EXPECT_TRUE(grid.IsSelected(3, 3));
}

TEST_F(GridTest, SelectRangeAddsAWholeColumnBlock) {
    grid.SetMultiSelectMode(TRUE);
    grid.ClearSelections();
    ASSERT_EQ(grid.SelectRange(2, 0, 2, grid.GetNumberRows() - 1), UG_SUCCESS);
    int col = 0;
    long row = 0;
    // The first call already yields a cell and so counts as 1. The loop adds the other 19 rows,
    // which makes 20.
    long count = grid.EnumFirstSelected(&col, &row) == UG_SUCCESS ? 1 : 0;
    while (grid.EnumNextSelected(&col, &row) == UG_SUCCESS) {
        EXPECT_EQ(col, 2);
        ++count;
    }
    EXPECT_EQ(count, 20);
    // The call that ended the loop found nothing and left col and row as they were, so row still
    // names the last cell found.
    EXPECT_EQ(row, 19);
    // Column 5 is one past the last. The range is refused as a whole and not cut down to the
    // sheet.
    EXPECT_EQ(grid.SelectRange(0, 0, 5, 0), UG_ERROR);
}

TEST_F(GridTest, ARightClickAsksForTheMenuAndHandsOnThePick) {
    grid.EnableMenu(TRUE);
    grid.EmptyMenu();
    grid.AddMenuItem(1000, "&Delete Entry");
    // An item with id 0 and no text is a separator. The record of the shown menu gives it as "#".
    grid.AddMenuItem(0, "");
    grid.AddMenuItem(1001, "&Insert New");
    // The menu is modal, so the answer has to be queued before the click that opens it. The text
    // names the id of the item to pick.
    uiQueueAnswer(IDOK, "1001");
    ugRightClick(grid, 1, 4);
    // A right press on a cell moves the current cell as a left one does. The menu comes after the
    // release, and the number behind the cell is the section, 1 for cells.
    EXPECT_EQ(grid.Take(), (Events{"CellChange 0 1 0 4", "RClicked 1,4 down", "RClicked 1,4 up",
                                   "RButtonUp 1,4", "MenuStart 1,4 1", "MenuCommand 1,4 1 1001"}));
    EXPECT_EQ(uiModalRecords().back().text, "&Delete Entry,#,&Insert New");

    // On a heading the menu names its section; refused by OnMenuStart, no menu shows.
    grid.menuAnswer = 0;
    // Counted before the click, so that an unchanged count afterwards proves that no menu came up.
    const std::size_t shown = uiModalRecords().size();
    ugRightClick(grid, -1, 2);
    // A heading gives RButtonUp but no RClicked. OnMenuStart is still asked, with section 3 for
    // the row heading, and its 0 ends the matter.
    EXPECT_EQ(grid.Take(), (Events{"RButtonUp -1,2", "MenuStart -1,2 3"}));
    EXPECT_EQ(uiModalRecords().size(), shown);
    // With the menu off nothing is asked.
    grid.EnableMenu(FALSE);
    ugRightClick(grid, 2, -1);
    EXPECT_EQ(grid.Take(), (Events{"RButtonUp 2,-1"}));
}

TEST_F(GridTest, ARightClickInsideTheSelectionKeepsIt) {
    grid.SetMultiSelectMode(TRUE);
    grid.SelectRange(0, 2, 0, 6);
    ugRightClick(grid, 0, 4);
    EXPECT_TRUE(grid.IsSelected(0, 6));
    // SelectRange did not move the current cell, and a right click inside the selection does not
    // move it either, so it is still in row 0 and not in row 4.
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    ugRightClick(grid, 3, 4);
    EXPECT_FALSE(grid.IsSelected(0, 6));
    EXPECT_EQ(grid.GetCurrentRow(), 4);
}

TEST_F(GridTest, ADropListOffersItsLabelLinesAndNotifiesTheChoice) {
    CUGCell cell;
    // The column default is read, changed and written back as a whole, so the properties not
    // touched here keep their values.
    grid.GetColDefault(1, &cell);
    cell.SetCellType(UGCT_DROPLIST);
    // A line feed ends an entry, so the last one adds no empty fourth entry to the list.
    cell.SetLabelText("Yes\nNo\nMaybe\n");
    // Read-only bars typing into the cell but not choosing from its list.
    cell.SetReadOnly(TRUE);
    grid.SetColDefault(1, &cell);
    grid.QuickSetText(1, 2, "No");

    // A click on the text part makes the cell current but leaves the list closed. The list opens
    // from the button, or from F4 as used below.
    ugClick(grid, 1, 2);
    EXPECT_FALSE(ugIsDropListOpen(grid));
    grid.Take();
    ugClickButton(grid, 1, 2);
    std::vector<std::string> entries;
    ASSERT_TRUE(ugIsDropListOpen(grid, &entries));
    EXPECT_EQ(entries, (std::vector<std::string>{"Yes", "No", "Maybe"}));
    EXPECT_EQ(grid.Take(), (Events{"LClicked 1,2 down processed", "LClicked 1,2 up processed"}));
    // The list opens on the cell's own text "No", so one step down reaches "Maybe". The last
    // number of the notification is that entry's index counted from 0, here 2. Keys sent to the
    // open list do not show up as KeyDown events of the grid.
    ugPressKey(grid, VK_DOWN);
    ugPressKey(grid, VK_RETURN);
    EXPECT_FALSE(ugIsDropListOpen(grid));
    EXPECT_STREQ(grid.QuickGetText(1, 2), "Maybe");
    EXPECT_EQ(grid.Take(), (Events{"Notify 1 1,2 101 2"}));

    // A refused choice leaves the old text; Escape closes without a choice.
    grid.acceptNotify = false;
    // The list opens on "Maybe" and Up goes to "No", so the cell would change if the refusal were
    // ignored.
    ugPressKey(grid, VK_F4);
    ugPressKey(grid, VK_UP);
    ugPressKey(grid, VK_RETURN);
    EXPECT_STREQ(grid.QuickGetText(1, 2), "Maybe");
    ugPressKey(grid, VK_F4);
    ASSERT_TRUE(ugIsDropListOpen(grid));
    ugPressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(ugIsDropListOpen(grid));
    // Read-only: typing starts no edit.
    ugType(grid, "x");
    EXPECT_FALSE(ugIsEditing(grid));
}

TEST_F(GridTest, AnEllipsisButtonNotifiesOnItsReleaseOnly) {
    CUGEllipsisType ellipsis;
    const int type = grid.AddCellType(&ellipsis);
    // The first type added gets the number 4. Cells are given the type by this number, and its
    // notifications carry it as their id.
    EXPECT_EQ(type, 4);
    // The same address comes back: the grid refers to the caller's object and makes no copy of it.
    EXPECT_EQ(grid.GetCellType(type), &ellipsis);
    grid.QuickSetCellType(1, 3, type);
    ugClick(grid, 1, 3);
    EXPECT_EQ(grid.Take(), (Events{"CellChange 0 1 0 3", "LClicked 1,3 down", "LClicked 1,3 up"}));
    // The notification falls between the press and the report of the release, so the grid's
    // OnLClicked for the release runs after OnCellTypeNotify.
    ugClickButton(grid, 1, 3);
    EXPECT_EQ(grid.Take(),
              (Events{"LClicked 1,3 down processed", "Notify 4 1,3 102 0", "LClicked 1,3 up processed"}));
    // Cell 1,4 has the ordinary type, so the same spot has no button there and the click is a
    // plain one.
    ugClickButton(grid, 1, 4);
    EXPECT_EQ(grid.Take(), (Events{"CellChange 1 1 3 4", "LClicked 1,4 down", "LClicked 1,4 up"}));
}

TEST_F(GridTest, ACheckBoxTogglesAndAColourCellIsNotEdited) {
    grid.QuickSetCellType(0, 1, UGCT_CHECKBOX);
    ugClick(grid, 0, 1);
    // A cell without text counts as unchecked, so the first click gives "1" and the next one "0".
    EXPECT_STREQ(grid.QuickGetText(0, 1), "1");
    ugClick(grid, 0, 1);
    EXPECT_STREQ(grid.QuickGetText(0, 1), "0");
    // Entries 0 and 1 are the cell change and the press. The 1 at the end of the notification is
    // the new state.
    EXPECT_EQ(grid.Take().at(2), "Notify 2 0,1 103 1");
    grid.QuickSetCellType(2, 2, UGCT_COLOR);
    grid.QuickSetBackColor(2, 2, RGB(0, 128, 0));
    grid.GotoCell(2, 2);
    // Nothing made this cell read-only; the refusal comes from its type.
    EXPECT_EQ(grid.StartEdit(), UG_ERROR);
}

TEST_F(GridTest, HintsAreAskedOnlyWhenTurnedOn) {
    std::string hint;
    // With hints off the class is not even asked, which the empty log shows.
    EXPECT_FALSE(ugRestOn(grid, 1, 1, &hint));
    EXPECT_TRUE(grid.Take().empty());
    grid.UseHints(TRUE);
    grid.giveHint = true;
    grid.hint = "Depth in metres";
    EXPECT_TRUE(ugRestOn(grid, 1, 1, &hint));
    EXPECT_EQ(hint, "Depth in metres");
    EXPECT_TRUE(ugRestOn(grid, 3, -1, &hint));
    // The last number is the section again: 1 for a cell, 2 for the column heading.
    EXPECT_EQ(grid.Take(), (Events{"Hint 1,1 1", "Hint 3,-1 2"}));
    grid.giveHint = false;
    // The text is still filled in, but the 0 returned by OnHint keeps the hint from showing.
    EXPECT_FALSE(ugRestOn(grid, 1, 1, &hint));
}

TEST_F(GridTest, JoinedCellsAnswerAsTheirFirstCell) {
    // The block runs from column 0 to column 3 of row 2, so 0,2 is the cell that answers for the
    // four of them.
    ASSERT_EQ(grid.JoinCells(0, 2, 3, 2), UG_SUCCESS);
    grid.QuickSetText(0, 2, "Legend");
    // Until joins are enabled every cell answers for itself.
    ugClick(grid, 2, 2);
    EXPECT_EQ(grid.GetCurrentCol(), 2);
    grid.EnableJoins(TRUE);
    ugClick(grid, 2, 2);
    EXPECT_EQ(grid.GetCurrentCol(), 0);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    // The block moves with its row.
    grid.InsertRow(0);
    // The inserted row pushes the block down to row 3, so a click at 2,3 lands on column 0.
    // Deleting that row brings the block back to row 2.
    ugClick(grid, 2, 3);
    EXPECT_EQ(grid.GetCurrentCol(), 0);
    grid.DeleteRow(0);
    // Any cell of the block may be named, not just its first. The second call finds no block there
    // any more and fails.
    ASSERT_EQ(grid.UnJoinCells(1, 2), UG_SUCCESS);
    EXPECT_EQ(grid.UnJoinCells(1, 2), UG_ERROR);
    ugClick(grid, 2, 2);
    EXPECT_EQ(grid.GetCurrentCol(), 2);
}

}  // namespace

namespace {

// Drags the right border of a column heading by dx.
void DragBorder(CUGCtrl& grid, int col, int dx) {
    tvgrid::UG& ug = grid.Grid();
    QWidget* heading = ug.top->viewport();
    // The point lies on the last pixel of the section: for a column of 60 pixels that is 59 from
    // its left edge. Nearer the middle the press would be an ordinary heading click.
    const QPoint from(ug.top->sectionViewportPosition(col) + ug.top->sectionSize(col) - 1,
                      ug.top->height() / 2);
    const QPoint to = from + QPoint(dx, 0);
    QMouseEvent press(QEvent::MouseButtonPress, from, heading->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(heading, &press);
    // A move is caused by no button but carries the left one as held down, and without that it
    // would not count as a drag. sendEvent delivers at once, so the three steps are handled in
    // this order before the function returns.
    QMouseEvent move(QEvent::MouseMove, to, heading->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(heading, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, heading->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(heading, &release);
}

TEST_F(GridTest, HeadingBordersAreDraggedOnlyWithUserSizingOn) {
    grid.SetColWidth(1, 60);
    grid.SetUserSizingMode(TRUE);
    DragBorder(grid, 1, 25);
    // The border follows the pointer, so 60 and the drag of 25 make 85.
    EXPECT_EQ(grid.GetColWidth(1), 85);
    EXPECT_TRUE(grid.Take().empty());  // a drag on a border is no click
    grid.SetUserSizingMode(FALSE);
    DragBorder(grid, 1, 25);
    EXPECT_EQ(grid.GetColWidth(1), 85);
    // With sizing off the border is part of the heading, so the same press is reported as a click
    // on column 1.
    EXPECT_EQ(grid.Take().front(), "TH_LClicked 1,-1 down");
}

}  // namespace

namespace {

// The second press is reported twice here, as "down" and then as SH_DClicked. A cell reports its
// second press as DClicked alone.
TEST_F(GridTest, ADoubleClickOnARowHeadingIsToldAsOne) {
    ugDoubleClick(grid, -1, 4);
    EXPECT_EQ(grid.Take(), (Events{"SH_LClicked -1,4 down", "SH_LClicked -1,4 up", "SH_LClicked -1,4 down",
                                   "SH_DClicked -1,4", "SH_LClicked -1,4 up"}));
    // A column heading's stays two clicks.
    ugDoubleClick(grid, 2, -1);
    EXPECT_EQ(grid.Take(), (Events{"TH_LClicked 2,-1 down", "TH_LClicked 2,-1 up", "TH_LClicked 2,-1 down",
                                   "TH_LClicked 2,-1 up"}));
}

}  // namespace
