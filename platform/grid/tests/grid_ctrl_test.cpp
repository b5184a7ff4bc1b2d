/*
 * Checks the grid control from outside: input goes to its Qt widgets, and results are read back
 * from the grid, the Qt model and the parent's record of notifications. One fixture starts from a
 * filled 6 by 5 grid with a fixed row and column, another from a grid whose first column is edited
 * through a list, and the remaining tests set up their own dialog or a very large grid. Order
 * matters within a test, since clicks, edits and sorts leave focus, texts and notifications that
 * later steps rely on or clear first.
 */
#include "platform/grid/grid_ctrl.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QThread>
#include <QToolTip>

#include "grid_ctrl_support.h"
#include "platform/grid/in_place_list.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialog.h"

namespace {

// Cells outside the fixed ones hold the column's letter and the row's number, so (2, 3) starts as
// "c2" and a text found elsewhere shows where it came from. Heading texts start empty. A fatal
// failure in SetUp keeps the test body from running.
struct GridCtrlTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(parent.Create(nullptr, "Grid", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(grid.Create(RECT{0, 0, 600, 400}, &parent, 1210));
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            for (int col = 1; col < grid.GetColumnCount(); ++col) {
                grid.SetItemText(
                    row, col,
                    (std::string(1, static_cast<char>('a' + col - 1)) + std::to_string(row)).c_str());
            }
        }
    }
    void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click(ViewOf(grid)->viewport(), CellCentre(grid, row, col), Qt::LeftButton, modifiers);
    }
    GridParent parent;
    // Declared after its parent and so destroyed before it. The counts include the fixed row and
    // column, leaving 5 by 4 ordinary cells.
    CGridCtrl grid{6, 5, 1, 1};
};

TEST_F(GridCtrlTest, ACellsOwnBackgroundShowsInPlaceOfTheTextBackgroundOnHeadingsToo) {
    grid.SetTextBkColor(RGB(255, 255, 255));
    ASSERT_TRUE(grid.SetItemBkColour(0, 2, RGB(176, 176, 176)));
    ASSERT_TRUE(grid.SetItemBkColour(2, 3, RGB(10, 20, 30)));
    EXPECT_FALSE(grid.SetItemBkColour(9, 9, RGB(1, 1, 1)));
    QAbstractItemModel* model = ViewOf(grid)->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
              QColor(176, 176, 176));
    // The text background doesn't reach headings: one without its own colour gives no value at
    // all, while the ordinary cell (2, 2) falls back to white.
    EXPECT_FALSE(model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_EQ(model->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(model->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(grid.GetItemBkColour(2, 3), RGB(10, 20, 30));
    EXPECT_EQ(grid.GetItemBkColour(2, 2), RGB(255, 255, 255));
}

TEST_F(GridCtrlTest, FixedRowAndColumnAreTheHeadingsAndCountAsRowsAndColumns) {
    RECT placed;
    grid.GetWindowRect(&placed);
    POINT origin{0, 0};
    parent.ClientToScreen(&origin);
    EXPECT_EQ(CRect(placed).TopLeft(), CPoint(origin));  // placed in the parent's client area
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(ViewOf(grid)->model()->rowCount(), 5);
    EXPECT_EQ(ViewOf(grid)->model()->columnCount(), 4);
    grid.SetItemText(0, 2, "Level\nm");
    grid.SetItemText(3, 0, "Row 3");
    EXPECT_EQ(ViewOf(grid)->model()->headerData(1, Qt::Horizontal).toString(), "Level\nm");
    EXPECT_EQ(ViewOf(grid)->model()->headerData(2, Qt::Vertical).toString(), "Row 3");
    // Row 0's height is the horizontal header's height and column 0's width is the vertical
    // header's width; grid column 2 is the view's column 1.
    grid.SetRowHeight(0, 37);
    grid.SetColumnWidth(0, 55);
    grid.SetColumnWidth(2, 90);
    EXPECT_EQ(ViewOf(grid)->horizontalHeader()->height(), 37);
    EXPECT_EQ(ViewOf(grid)->verticalHeader()->width(), 55);
    EXPECT_EQ(ViewOf(grid)->columnWidth(1), 90);
    grid.SetColumnWidth(0, 0);
    EXPECT_TRUE(ViewOf(grid)->verticalHeader()->isHidden());
    EXPECT_FALSE(grid.SetFixedRowCount(2));
    // Rows run from 0 to 5, so row 6 is the first one outside: a store is refused and a read gives
    // an empty text.
    EXPECT_FALSE(grid.SetItemText(6, 1, "outside"));
    EXPECT_EQ(grid.GetItemText(6, 1), "");
}

// The client area is the cells beside the fixed column and below the fixed
// row, laid out as soon as their sizes change: a dialog fitting a column to
// it right after setting the fixed column's width fills the grid exactly.
TEST_F(GridCtrlTest, TheClientAreaIsTheCellsBesideTheFixedColumnAtOnce) {
    QTableView* view = ViewOf(grid);
    const int inner = view->width() - 2 * view->frameWidth();
    for (const int fixed : {100, 37, 160}) {
        // No events are pumped in this loop, so the layout has to be done inside the calls. The
        // widths go down and then up, which would show a stale one.
        grid.SetColumnWidth(0, fixed);
        CRect client;
        grid.GetClientRect(&client);
        EXPECT_EQ(client.Width(), inner - fixed) << fixed;
        grid.SetColumnWidth(1, client.Width());
        RECT cell;
        ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
        EXPECT_EQ(cell.right, client.right) << fixed;
    }
}

// Points are relative to the top left of the cell area, so headings lie at negative coordinates.
// With a fixed column 40 wide, x = -20 is inside it and x = -41 is just past its outer edge, which
// gives the default CCellID for no cell.
TEST_F(GridCtrlTest, HitTestFindsHeadingsAboveAndLeftOfTheCells) {
    grid.SetColumnWidth(0, 40);
    const int headingHeight = ViewOf(grid)->horizontalHeader()->height();
    struct Case {
        CPoint point;
        CCellID cell;
    } cases[] = {
        {CPoint(CellCentre(grid, 2, 3).x(), CellCentre(grid, 2, 3).y()), CCellID(2, 3)},
        {CPoint(CellCentre(grid, 1, 2).x(), -headingHeight / 2), CCellID(0, 2)},
        {CPoint(-20, CellCentre(grid, 4, 1).y()), CCellID(4, 0)},
        {CPoint(-20, -2), CCellID(0, 0)},
        {CPoint(-41, 5), CCellID()},
        {CPoint(5, 5000), CCellID()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.GetCellFromPt(c.point), c.cell) << c.point.x << "," << c.point.y;
    }
    // Every cell's rectangle, headings included, holds the points that find it.
    for (CCellID cell : {CCellID(0, 0), CCellID(0, 3), CCellID(4, 0), CCellID(5, 4)}) {
        RECT rect;
        ASSERT_TRUE(grid.GetCellRect(cell.row, cell.col, &rect));
        EXPECT_EQ(grid.GetCellFromPt(CRect(rect).TopLeft()), cell);
        // Right and bottom are the first pixels outside the cell, hence the - 1.
        EXPECT_EQ(grid.GetCellFromPt(CPoint(rect.right - 1, rect.bottom - 1)), cell);
    }
    RECT rect;
    EXPECT_FALSE(grid.GetCellRect(6, 1, &rect));
}

// The order of notifications is checked as well: the edit begins and ends on (2, 2), then
// GVN_SELCHANGING names the cell being left and GVN_SELCHANGED the cell arrived at.
TEST_F(GridCtrlTest, TypingOpensAnEditThatEnterStoresAndMovesDown) {
    ClickCell(2, 2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    parent.heard.clear();
    // The x opens the editor and replaces "b2"; the 7 then goes to the editor.
    Type(grid, "x7");
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(qobject_cast<QLineEdit*>(EditorOf(grid))->text(), "x7");
    Key(EditorOf(grid), Qt::Key_Return);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 2), "x7");
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(2, 3));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
    const std::vector<Heard> expected{{GVN_BEGINLABELEDIT, 2, 2},
                                      {GVN_ENDLABELEDIT, 2, 2},
                                      {GVN_SELCHANGING, 2, 2},
                                      {GVN_SELCHANGED, 3, 2}};
    EXPECT_EQ(parent.heard, expected);
}

// Typing replaces the cell's text, so "q" is stored; F2 keeps the text with the caret at its end,
// so "b3" becomes "b3q". Escape leaves the cell at "b3" and sends no GVN_ENDLABELEDIT, while the
// other keys here send exactly one.
TEST_F(GridCtrlTest, KeysThatEndAnEditAndWhereTheyLeaveTheFocus) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool viaF2;
        CCellID focus;
        const char* text;  // of the edited cell (3, 2) afterwards
    } cases[] = {
        {"tab", Qt::Key_Tab, Qt::NoModifier, false, CCellID(3, 3), "q"},
        {"shift tab", Qt::Key_Backtab, Qt::ShiftModifier, false, CCellID(3, 1), "q"},
        {"up", Qt::Key_Up, Qt::NoModifier, false, CCellID(2, 2), "q"},
        {"right after typing", Qt::Key_Right, Qt::NoModifier, false, CCellID(3, 3), "q"},
        {"escape", Qt::Key_Escape, Qt::NoModifier, false, CCellID(3, 2), "b3"},
        {"enter after F2", Qt::Key_Return, Qt::NoModifier, true, CCellID(4, 2), "b3q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetItemText(3, 2, "b3");
        ClickCell(3, 2);
        parent.heard.clear();
        if (c.viaF2) {
            Key(ViewOf(grid), Qt::Key_F2);
        }
        Type(grid, "q");
        Key(EditorOf(grid), c.key, c.modifiers);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(grid.GetItemText(3, 2), c.text);
        EXPECT_EQ(grid.GetFocusCell(), c.focus);
        EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT).size(), c.key == Qt::Key_Escape ? 0u : 1u);
    }
}

// After F2 the editor keeps Left to itself: the caret goes from 2 to 1 and the Z lands between "a"
// and "1". In an edit opened by typing, an arrow ends the edit instead, as the case table above
// shows for Right.
TEST_F(GridCtrlTest, LeftAndRightMoveTheCaretOfAnEditOpenedWithF2) {
    ClickCell(1, 1);
    Key(ViewOf(grid), Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(EditorOf(grid));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "a1");
    EXPECT_EQ(edit->cursorPosition(), 2);
    Key(edit, Qt::Key_Left);
    EXPECT_TRUE(grid.IsEditing());
    Type(grid, "Z");
    Key(EditorOf(grid), Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(1, 1), "aZ1");
}

// These keys don't take the focus into the fixed cells: Up from row 1 and Left from column 1 stay
// put. Tab wraps from the last column to the next row, (2, 4) to (3, 1), but stays on the last
// cell; Shift+Tab wraps back. Home goes to the row's first cell and Ctrl+End to the grid's last.
TEST_F(GridCtrlTest, ArrowsTabAndHomeEndMoveTheFocusInsideTheCells) {
    struct Case {
        CCellID from;
        int key;
        Qt::KeyboardModifiers modifiers;
        CCellID to;
    } cases[] = {
        {CCellID(1, 1), Qt::Key_Up, Qt::NoModifier, CCellID(1, 1)},
        {CCellID(1, 1), Qt::Key_Left, Qt::NoModifier, CCellID(1, 1)},
        {CCellID(5, 4), Qt::Key_Down, Qt::NoModifier, CCellID(5, 4)},
        {CCellID(2, 4), Qt::Key_Tab, Qt::NoModifier, CCellID(3, 1)},
        {CCellID(3, 1), Qt::Key_Backtab, Qt::ShiftModifier, CCellID(2, 4)},
        {CCellID(5, 4), Qt::Key_Tab, Qt::NoModifier, CCellID(5, 4)},
        {CCellID(3, 3), Qt::Key_Home, Qt::NoModifier, CCellID(3, 1)},
        {CCellID(3, 2), Qt::Key_End, Qt::ControlModifier, CCellID(5, 4)},
        {CCellID(3, 2), Qt::Key_Return, Qt::NoModifier, CCellID(4, 2)},
    };
    for (const Case& c : cases) {
        ClickCell(c.from.row, c.from.col);
        Key(ViewOf(grid), c.key, c.modifiers);
        EXPECT_EQ(grid.GetFocusCell(), c.to)
            << "key " << c.key << " from " << c.from.row << "," << c.from.col;
    }
}

TEST_F(GridCtrlTest, TabLeavesTheCellsAloneWhenTheGridDoesNotHandleIt) {
    grid.SetHandleTabKey(FALSE);
    ClickCell(2, 2);
    Key(ViewOf(grid), Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
}

TEST_F(GridCtrlTest, ABlockSelectedByMouseOrKeysIsCopiedAndPastedAsTabSeparatedText) {
    ClickCell(2, 2);
    // Shift keeps (2, 2) as the anchor and selects as far as (3, 3), four cells.
    ClickCell(3, 3, Qt::ShiftModifier);
    CCellID from;
    CCellID to;
    grid.GetSelectedRange(from, to);
    EXPECT_EQ(from, CCellID(2, 2));
    EXPECT_EQ(to, CCellID(3, 3));
    Key(ViewOf(grid), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(OpenClipboard(grid.m_hWnd));
    std::string copied;
    GetClipboardData(CF_TEXT, copied);
    CloseClipboard();
    EXPECT_EQ(copied, "b2\tc2\r\nb3\tc3\r\n");

    // Pasted from the focus cell down and right; what falls outside the grid is dropped.
    ClickCell(5, 3);
    parent.heard.clear();
    // The 2 by 2 block lands on (5, 3). Its second row would be row 6, which doesn't exist, so
    // "b3" and "c3" are dropped and the parent hears of just the two cells stored.
    Key(ViewOf(grid), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(5, 3), "b2");
    EXPECT_EQ(grid.GetItemText(5, 4), "c2");
    EXPECT_EQ(grid.GetItemText(4, 3), "c4");
    EXPECT_TRUE(grid.GetModified(5, 4));
    EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT),
              (std::vector<Heard>{{GVN_ENDLABELEDIT, 5, 3}, {GVN_ENDLABELEDIT, 5, 4}}));

    // Dragging the mouse selects too; keys with Shift stretch the block.
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonPress, CellCentre(grid, 1, 1));
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseMove, CellCentre(grid, 2, 3));
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonRelease, CellCentre(grid, 2, 3));
    grid.GetSelectedRange(from, to);
    EXPECT_EQ(to, CCellID(2, 3));
    // The block is set anew from (1, 1) to one row below it, not grown from the dragged corner (2,
    // 3), so its end is (2, 1) and not (3, 3).
    Key(ViewOf(grid), Qt::Key_Down, Qt::ShiftModifier);
    grid.GetSelectedRange(from, to);
    EXPECT_EQ(from, CCellID(1, 1));
    EXPECT_EQ(to, CCellID(2, 1));
}

TEST_F(GridCtrlTest, PasteIsRefusedByAReadOnlyGrid) {
    // The clipboard must be open before it is emptied and filled. It needs a text here so that a
    // refusal, and not an empty clipboard, explains the unchanged cell.
    ASSERT_TRUE(OpenClipboard(grid.m_hWnd));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "new");
    CloseClipboard();
    grid.SetEditable(FALSE);
    ClickCell(1, 1);
    Key(ViewOf(grid), Qt::Key_V, Qt::ControlModifier);
    Type(grid, "k");
    EXPECT_EQ(grid.GetItemText(1, 1), "a1");
    EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridCtrlTest, SortingMovesWholeRowsBelowTheHeadingRow) {
    // Row 1 gets "30" and row 5 the empty text. Rising order puts the empty text first, then rows
    // 2 and 4 with their equal "10".
    const char* levels[] = {"30", "10", "20", "10", ""};
    for (int row = 1; row <= 5; ++row) {
        grid.SetItemText(row, 0, ("R" + std::to_string(row)).c_str());
        grid.SetItemText(row, 2, levels[row - 1]);
    }
    grid.SetItemText(0, 2, "Level");
    // A height set on row 1 alone shows whether sizes travel with their rows: "30" sorts last, so
    // 33 must turn up at row 5.
    grid.SetRowHeight(1, 33);
    ASSERT_TRUE(grid.SortTextItems(2, TRUE));
    // Joins a column from row 0 down, so a leading | stands for an empty heading and shows that
    // the sort left row 0 in place.
    auto column = [this](int col) {
        std::string all;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            all += grid.GetItemText(row, col) + "|";
        return all;
    };
    EXPECT_EQ(column(2), "Level||10|10|20|30|");
    EXPECT_EQ(column(0), "|R5|R2|R4|R3|R1|");  // equal texts keep their order
    EXPECT_EQ(grid.GetRowHeight(5), 33);
    ASSERT_TRUE(grid.SortItems(2, FALSE));
    // Falling order isn't the rising one reversed: R2 still comes before R4.
    EXPECT_EQ(column(0), "|R1|R3|R2|R4|R5|");
    EXPECT_FALSE(grid.SortTextItems(9, TRUE));

    // With heading sort on, a click on the heading sorts, a second the other way.
    grid.SetHeaderSort(TRUE);
    // The sorts above left this column as a1, a3, a2, a4, a5, so the first click has rows to move.
    Click(ViewOf(grid)->horizontalHeader()->viewport(), HeadingCentre(grid, 1));
    EXPECT_EQ(column(1), "|a1|a2|a3|a4|a5|");
    Click(ViewOf(grid)->horizontalHeader()->viewport(), HeadingCentre(grid, 1));
    EXPECT_EQ(column(1), "|a5|a4|a3|a2|a1|");
}

TEST_F(GridCtrlTest, RowsAndColumnsInsertedAndDeletedTakeTheirCellsAndSizes) {
    grid.SetColumnWidth(2, 77);
    EXPECT_EQ(grid.InsertColumn("New", DT_CENTER | DT_VCENTER, 2), 2);
    EXPECT_EQ(grid.GetColumnCount(), 6);
    EXPECT_EQ(grid.GetItemText(0, 2), "New");
    EXPECT_EQ(grid.GetItemFormat(0, 2), DT_CENTER | DT_VCENTER);
    EXPECT_EQ(grid.GetItemText(1, 2), "");
    EXPECT_EQ(grid.GetItemText(1, 3), "b1");
    // The old column 2 is now column 3 and brought its width along; in the view that is column 2,
    // as the fixed column isn't counted.
    EXPECT_EQ(grid.GetColumnWidth(3), 77);
    EXPECT_EQ(ViewOf(grid)->columnWidth(2), 77);
    EXPECT_TRUE(grid.DeleteColumn(3));
    EXPECT_EQ(grid.GetItemText(1, 3), "c1");
    // A row's text goes into its fixed column, and the former row 2 moves down to 3.
    EXPECT_EQ(grid.InsertRow("Extra", 2), 2);
    EXPECT_EQ(grid.GetItemText(2, 0), "Extra");
    EXPECT_EQ(grid.GetItemText(3, 1), "a2");
    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ(grid.GetItemText(1, 0), "Extra");
    EXPECT_EQ(grid.GetRowCount(), 6);
    // One row in and one out leave 6, numbered 0 to 5, so row 6 can't be deleted, while an insert
    // without a position appends a row there.
    EXPECT_FALSE(grid.DeleteRow(6));
    EXPECT_EQ(grid.InsertRow("Last"), 6);
    EXPECT_EQ(ViewOf(grid)->model()->rowCount(), 6);
}

TEST_F(GridCtrlTest, RightButtonPicksTheCellAndTellsTheParent) {
    Click(ViewOf(grid)->viewport(), CellCentre(grid, 4, 2), Qt::RightButton);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 2));
    EXPECT_EQ(parent.Codes(NM_RCLICK), (std::vector<Heard>{{NM_RCLICK, 4, 2}}));
    parent.heard.clear();
    Click(ViewOf(grid)->horizontalHeader()->viewport(), HeadingCentre(grid, 3), Qt::RightButton);
    // Headings report as row 0 with the grid's own column number, not the header's section 2.
    EXPECT_EQ(parent.Codes(NM_RCLICK), (std::vector<Heard>{{NM_RCLICK, 0, 3}}));
}

TEST_F(GridCtrlTest, ADoubleClickEditsTheCellAndAClickElsewhereEndsTheEdit) {
    grid.SetItemFormat(2, 3, DT_RIGHT);
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonDblClick, CellCentre(grid, 2, 3));
    ASSERT_TRUE(grid.IsEditing());
    auto* edit = qobject_cast<QLineEdit*>(EditorOf(grid));
    EXPECT_EQ(edit->text(), "c2");
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(edit->geometry(), ViewOf(grid)->visualRect(ViewOf(grid)->model()->index(1, 2)));
    // A double click keeps the text as F2 does, so the 9 is added to "c2".
    Type(grid, "9");
    ClickCell(4, 4);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 3), "c29");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 4));
}

TEST_F(GridCtrlTest, TheParentCanRefuseAnEdit) {
    parent.beginAnswer = 1;
    ClickCell(1, 1);
    Type(grid, "w");
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(1, 1), "a1");
}

TEST_F(GridCtrlTest, ColumnsResizeByTheirHeadingDividerOnlyWhenAllowed) {
    QHeaderView* header = ViewOf(grid)->horizontalHeader();
    // The last pixel of section 0, which is grid column 1; the header takes a press there as a
    // grab of the divider.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int before = grid.GetColumnWidth(1);
    // FALSE has to come first: the TRUE pass moves the divider 30 pixels, and edge would no longer
    // be on it.
    for (BOOL allowed : {FALSE, TRUE}) {
        grid.SetColumnResize(allowed);
        Mouse(header->viewport(), QEvent::MouseButtonPress, QPoint(edge, 5));
        Mouse(header->viewport(), QEvent::MouseMove, QPoint(edge + 30, 5));
        Mouse(header->viewport(), QEvent::MouseButtonRelease, QPoint(edge + 30, 5));
        EXPECT_EQ(grid.GetColumnWidth(1), allowed ? before + 30 : before) << allowed;
    }
}

TEST_F(GridCtrlTest, DraggingASelectedBlockDropsACopyOfItsTexts) {
    grid.EnableDragAndDrop(TRUE);
    ClickCell(1, 1);
    ClickCell(2, 2, Qt::ShiftModifier);
    // The press falls inside the selected block, so with dragging enabled it picks the block up
    // instead of starting a new selection. Dropped on (4, 3), the texts shift by 3 rows and 2
    // columns: "b2" from (2, 2) goes to (5, 4).
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonPress, CellCentre(grid, 1, 1));
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseMove, CellCentre(grid, 4, 3));
    Mouse(ViewOf(grid)->viewport(), QEvent::MouseButtonRelease, CellCentre(grid, 4, 3));
    EXPECT_EQ(grid.GetItemText(4, 3), "a1");
    EXPECT_EQ(grid.GetItemText(5, 4), "b2");
    EXPECT_EQ(grid.GetItemText(1, 1), "a1");
}

// The grid keeps a flag of its own beside those of the cells: clearing cell (2, 2) leaves it set,
// whereas SetModified without a cell clears it and the flag of (3, 3) too.
TEST_F(GridCtrlTest, ModifiedStateOfCellsAndOfTheGrid) {
    grid.SetModified(TRUE, 2, 2);
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(FALSE, 2, 2);
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(TRUE, 3, 3);
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(3, 3));
}

// SetRedraw holds back painting, not data: the text is stored while updates are off, and the focus
// is still on its cell afterwards.
TEST_F(GridCtrlTest, CellsChangedWhilePaintingIsOffShowOnceItIsOn) {
    ClickCell(3, 3);
    grid.SetRedraw(FALSE);
    grid.SetItemText(3, 3, "later");
    EXPECT_FALSE(ViewOf(grid)->updatesEnabled());
    grid.SetRedraw(TRUE, TRUE);
    EXPECT_TRUE(ViewOf(grid)->updatesEnabled());
    EXPECT_EQ(ViewOf(grid)->model()->index(2, 2).data().toString(), "later");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
}

TEST_F(GridCtrlTest, ACellTooNarrowForItsTextShowsItWholeAsATip) {
    parent.ShowWindow(SW_SHOW);
    const char* wide = "a text far wider than its column can show";
    grid.SetItemText(1, 1, wide);
    QWidget* cells = ViewOf(grid)->viewport();
    auto tipOver = [&](int row, int col) {
        QToolTip::hideText();  // a tip goes after a moment
        QElapsedTimer waited;
        waited.start();
        // The wait is bounded at two seconds, so a tip that never goes can't hang the test.
        while (QToolTip::isVisible() && waited.elapsed() < 2000) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        const QPoint at = CellCentre(grid, row, col);
        // Sending the event straight to the viewport saves waiting for the hover delay.
        QHelpEvent event(QEvent::ToolTip, at, cells->mapToGlobal(at));
        QApplication::sendEvent(cells, &event);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tipOver(1, 1), wide);
    EXPECT_EQ(tipOver(1, 2), "");  // its text fits
    grid.EnableTitleTips(FALSE);
    EXPECT_EQ(tipOver(1, 1), "");
}

TEST_F(GridCtrlTest, GoingToAnotherControlEndsTheEditWithItsText) {
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, RECT{0, 410, 100, 430}, &parent, 300));
    // Qt gives a widget the keyboard focus only in an active window; without these steps the
    // editor would have no focus to lose.
    parent.ShowWindow(SW_SHOW);
    parent.Data().widget->activateWindow();
    Pump();
    ClickCell(1, 1);
    Type(grid, "zz");
    ASSERT_TRUE(grid.IsEditing());
    other.SetFocus();
    Pump();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(1, 1), "zz");
    // Losing the focus and closing the editor must not each report an end.
    EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT).size(), 1u);
}

// A grid editing its first column through a drop-down list.
class ListGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    // Called when an edit starts; the caller takes ownership of the control returned. Column 1
    // gets the list, which starts on initText, or on the entry matching firstChar when typing
    // opened the edit. Other columns keep the base class's editor.
    std::unique_ptr<CWnd> CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                                   const std::string& initText, UINT firstChar) override {
        if (col != 1) {
            return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, col, initText, firstChar);
        }
        return std::make_unique<CInPlaceList>(this, rect, style | CBS_DROPDOWNLIST, id, row, col,
                                              std::vector<std::string>{"Text", "Integer", "Double"}, initText,
                                              firstChar);
    }
};

struct InPlaceListTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(parent.Create(nullptr, "Grid", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(grid.Create(RECT{0, 0, 600, 400}, &parent, 1210));
        // Shown and active, so the dropped list takes the focus as it does for a person.
        parent.ShowWindow(SW_SHOW);
        parent.Data().widget->activateWindow();
        Pump();
        grid.SetItemText(1, 1, "Integer");
        grid.SetFocusCell(1, 1);
    }
    // Null while no edit is open, and also when the editor isn't a combo box.
    QComboBox* Combo() { return qobject_cast<QComboBox*>(EditorOf(grid)); }
    GridParent parent;
    ListGrid grid{4, 3, 1, 1};
};

TEST_F(InPlaceListTest, ChoosingAnEntryFromTheDroppedListEndsTheEditWithIt) {
    Key(ViewOf(grid), Qt::Key_F2);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->currentText(), "Integer");
    Combo()->showPopup();
    QWidget* list = Combo()->view();
    // The dropped list is a widget of its own, so the keys go there and not to the combo box. From
    // "Integer", Down reaches "Double".
    Key(list, Qt::Key_Down);
    Key(list, Qt::Key_Return);
    // Lets events still queued after the choice run before the state is checked.
    Pump();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(1, 1), "Double");
    EXPECT_EQ(parent.Codes(GVN_ENDLABELEDIT), (std::vector<Heard>{{GVN_ENDLABELEDIT, 1, 1}}));
}

TEST_F(InPlaceListTest, KeysStepThroughTheEntriesAndEndOrCancel) {
    Key(ViewOf(grid), Qt::Key_F2);
    Key(Combo(), Qt::Key_Up);
    EXPECT_TRUE(grid.IsEditing());
    Key(Combo(), Qt::Key_Escape);
    EXPECT_EQ(grid.GetItemText(1, 1), "Integer");
    Type(grid, "t");  // typing opens the list on the entry starting with the letter
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->currentText(), "Text");
    // From "Text", Down returns to "Integer"; Tab stores it and moves on to the next column.
    Key(Combo(), Qt::Key_Down);
    Key(Combo(), Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(1, 1), "Integer");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
}

const DlgTemplate kFileDetails{
    201,
    "File Details",
    {
        {1210, DlgKind::Static, nullptr, nullptr, 7, 7, 172, 100},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 68, 116, 50, 14},
    },
    186,
    137,
};

TEST(GridCtrlInDialog, TheGridTakesThePlaceAndIdOfItsDialogControl) {
    CDialog dialog(kFileDetails);
    ASSERT_TRUE(dialog.Create());
    RECT placeholder;
    // Must be read before the grid is attached: afterwards the id 1210 leads to the grid and not
    // to the placeholder.
    dialog.GetDlgItem(1210)->GetWindowRect(&placeholder);
    CGridCtrl grid(3, 2, 1, 0);
    ASSERT_TRUE(grid.SubclassDlgItem(1210, &dialog));
    EXPECT_EQ(dialog.GetDlgItem(1210), &grid);
    EXPECT_EQ(grid.GetDlgCtrlID(), 1210);
    RECT placed;
    grid.GetWindowRect(&placed);
    EXPECT_EQ(CRect(placed), CRect(placeholder));
    EXPECT_FALSE(grid.SubclassDlgItem(1210, &dialog));
    grid.SetItemText(1, 1, "Version");
    // This grid has a fixed row but no fixed column, so (1, 1) is model index (0, 1).
    EXPECT_EQ(ViewOf(grid)->model()->index(0, 1).data().toString(), "Version");
}

TEST(GridCtrlInDialog, ADialogClosedDuringAnEditKeepsWhatWasTyped) {
    GridParent owner;
    ASSERT_TRUE(owner.Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    CDialog dialog(kFileDetails, &owner);
    ASSERT_TRUE(dialog.Create(&owner));
    CGridCtrl grid(3, 2, 1, 0);
    ASSERT_TRUE(grid.SubclassDlgItem(1210, &dialog));
    grid.SetFocusCell(1, 1);
    Key(ViewOf(grid), Qt::Key_F2);
    Type(grid, "kept");
    ASSERT_TRUE(grid.IsEditing());
    // The window goes while the editor is open, so the edit has to end and store its text on the
    // way. The grid object is a local that outlives its window: its cells can still be read and
    // written, but no new edit can open.
    dialog.DestroyWindow();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(1, 1), "kept");
    EXPECT_TRUE(grid.SetItemText(2, 1, "still a grid"));
    EXPECT_FALSE(grid.EditCell(2, 1));
}

TEST(GridCtrlSize, TensOfThousandsOfRowsMakeNoWidgetPerCell) {
    GridParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "Grid", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480}, nullptr, 0));
    CGridCtrl grid(0, 0, 0, 0);
    ASSERT_TRUE(grid.Create(RECT{0, 0, 600, 400}, &parent, 1210));
    // Counted while the grid is empty, as the base for the comparison after the rows are added.
    const int widgetsBefore = static_cast<int>(ViewOf(grid)->findChildren<QWidget*>().size());
    grid.SetColumnCount(20);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetRowCount(50001);
    // Every seventh row gets its own number: 1, 8, 15 and on to 49995, the last one below 50001.
    for (int row = 1; row < 50001; row += 7) {
        grid.SetItemText(row, 5, std::to_string(row).c_str());
    }
    grid.SetFocusCell(50000, 19);
    EXPECT_EQ(ViewOf(grid)->model()->rowCount(), 50000);
    EXPECT_EQ(grid.GetItemText(49995, 5), "49995");
    EXPECT_EQ(static_cast<int>(ViewOf(grid)->findChildren<QWidget*>().size()), widgetsBefore);
    grid.SortTextItems(5, FALSE);
    // The sort compares texts, not numbers: "9997" is the highest of those stored, as 9998 and
    // 9999 aren't in the steps of 7, and it ranks above "49995".
    EXPECT_EQ(grid.GetItemText(1, 5), "9997");
}

}  // namespace
