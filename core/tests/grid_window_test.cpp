// The grid window driven as a user drives it: keys, mouse, menus and the
// answer queue, with the parent hearing of every move.

#include "core/grid_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "grid_window_fixture.h"
#include "platform/ui/paint_dc.h"

namespace {

using Texts = std::vector<std::string>;
using GridWindowTest = GridWindowTestOf<CGridWindow>;

TEST_F(GridWindowTest, SetUpGivesALargeSheetWithMultiLineHeadingsAndNoSideHeading) {
    EXPECT_EQ(grid.GetMaxRow(), 16384);
    EXPECT_EQ(grid.GetMaxCol(), 256);
    EXPECT_EQ(grid.GetSH_Width(), 0);
    EXPECT_EQ(grid.GetTH_NumberRows(), 1);
    CUGCell heading;
    // GetCell takes the column first and counts from 0, so 255 is the last of the 256 columns. Row
    // -1 is the heading.
    grid.GetCell(255, -1, &heading);
    EXPECT_TRUE(heading.GetMultiLine());
    // Normal, bold and underlined Arial of eight points, the normal one the default.
    CClientDC dc(&grid);
    // Turns eight points into pixels: at 96 dots per inch, 8 * 96 / 72 rounds to 11. The font's
    // lfHeight is negative because it gives the character height rather than the cell height.
    const int height = MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    // The three fonts are looked up from the end, so others registered earlier do not matter.
    const int fonts = grid.GetNumberFonts();
    ASSERT_GE(fonts, 3);
    const LOGFONT& normal = grid.GetFont(fonts - 3)->Description();
    const LOGFONT& bold = grid.GetFont(fonts - 2)->Description();
    const LOGFONT& underlined = grid.GetFont(fonts - 1)->Description();
    EXPECT_STREQ(normal.lfFaceName, "Arial");
    EXPECT_EQ(normal.lfHeight, -height);
    EXPECT_EQ(normal.lfWeight, FW_NORMAL);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_TRUE(underlined.lfUnderline);
    // Rows are a fifth higher than the text. Multiplying before dividing keeps the integer result
    // close: a text height of 16 gives 192 / 10 = 19.
    EXPECT_EQ(grid.GetDefRowHeight(), dc.GetTextExtent("Yy").cy * 12 / 10);
    EXPECT_EQ(grid.OnGetDefBackColor(UG_GRID), GetSysColor(COLOR_APPWORKSPACE));
}

TEST_F(GridWindowTest, LeavingACellChecksItByItsColumnTypeAndTellsTheParent) {
    grid.SetColumn(1, GRIDCOL_NUMBER, 8, "Level");
    // The last argument is the number of decimals, which the kept text and the limits in the error
    // message both show.
    grid.SetMinMax(1, 0.0, 100.0, 2);
    grid.SetColumn(2, GRIDCOL_NUMBER, 8, "Count");  // no range: only 0
    grid.SetColumn(3, GRIDCOL_TEXT, 5, "Name");
    grid.SetColumn(4, GRIDCOL_YESNO, 5, "Use");
    grid.SetColumn(5, GRIDCOL_TIME, 5, "Start");
    const struct {
        int col;
        const char* typed;
        // What the cell holds after the move. A number is rounded to the decimals of its column,
        // so 12.3456 becomes 12.35, and one out of range goes to the nearer limit, so -5 becomes
        // 0.00 and 250 becomes 100.00. Texts are cut to the column width counted in characters,
        // not bytes. In a yes/no column "maybe" ends as Yes and a single letter is completed.
        const char* kept;
        const char* error;
    } cases[] = {
        {1, "12.3456", "12.35", nullptr},
        {1, "-5", "0.00", "The value must be between 0.00 and 100.00"},
        {1, "250", "100.00", "The value must be between 0.00 and 100.00"},
        {1, "7", "7.00", nullptr},
        {2, "7", "0", "The value must be between 0 and 0"},
        {3, "abcdefg", "abcde", "The data must be less than 6 characters"},
        {3, "abcde", "abcde", nullptr},
        {3, "\u00C4\u00D6\u00DC\u00E4\u00F6", "\u00C4\u00D6\u00DC\u00E4\u00F6", nullptr},  // five characters in ten bytes
        {3, "\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0", "\u00B0\u00B0\u00B0\u00B0\u00B0",
         "The data must be less than 6 characters"},
        {4, "maybe", "Yes", nullptr},
        {4, "false", "False", nullptr},
        {4, "n", "No", nullptr},
        {4, "T", "True", nullptr},
        {5, "12:30", "12:30", nullptr},
    };
    long row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Moving the active cell can itself tell the parent, so the messages are cleared after
        // this and before the typing.
        grid.SetActiveCell(row, c.col);
        uiClearAnswers();
        parent.messages.clear();
        ugType(grid, c.typed);
        ugPressKey(grid, VK_RETURN);  // commits and moves down
        EXPECT_EQ(grid.GetTextRC(row, c.col), c.kept);
        EXPECT_EQ(ErrorsShown(), c.error != nullptr ? Texts{c.error} : Texts{});
        // The parent hears of the cell that was left, not of the one that Return moved to.
        EXPECT_EQ(parent.messages, Texts{"changed " + std::to_string(row) + "," + std::to_string(c.col)});
        ++row;
    }
    EXPECT_TRUE(grid.GetModifiedFlag());

    // An empty cell is left as it is, but the parent still hears of the move.
    grid.SetActiveCell(20, 3);
    parent.messages.clear();
    ugPressKey(grid, VK_RIGHT);
    EXPECT_EQ(parent.messages, Texts{"changed 20,3"});
}

TEST_F(GridWindowTest, ANotEditableGridStartsNoEditAndChecksNothing) {
    grid.SetColumn(1, GRIDCOL_TEXT, 3, "Code");
    grid.SetEditable(false);
    // Longer than the column's three characters, so a check on leaving the cell would cut it and
    // show an error.
    grid.SetTextRC(1, 1, "longer");
    grid.SetActiveCell(1, 1);
    ugType(grid, "x");
    EXPECT_FALSE(ugIsEditing(grid));
    ugDoubleClick(grid, 0, 0);
    EXPECT_FALSE(ugIsEditing(grid));
    parent.messages.clear();
    ugPressKey(grid, VK_DOWN);
    EXPECT_EQ(grid.GetTextRC(1, 1), "longer");
    // Without editing the move is not reported to the parent at all, unlike the move out of an
    // empty cell in an editable grid.
    EXPECT_TRUE(parent.messages.empty());
    EXPECT_TRUE(ErrorsShown().empty());
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST_F(GridWindowTest, TheReleaseOfTheLeftButtonStartsTheEditNotThePress) {
    grid.SetColumn(2, GRIDCOL_TEXT, 10, "Name");
    ugMouseDown(grid, 1, 3);
    EXPECT_FALSE(ugIsEditing(grid));
    EXPECT_FALSE(grid.GetModifiedFlag());
    ugMouseUp(grid, 1, 3);
    EXPECT_TRUE(ugIsEditing(grid));
    // The flag is set when the edit starts, before any text has changed, and Escape does not
    // matter to it here.
    EXPECT_TRUE(grid.GetModifiedFlag());
    ugPressKey(grid, VK_ESCAPE);

    // Cleared so that the double click has to set it again by itself.
    grid.SetModifiedFlag(false);
    ugDoubleClick(grid, 1, 5);
    EXPECT_TRUE(ugIsEditing(grid));
    EXPECT_TRUE(grid.GetModifiedFlag());
    ugPressKey(grid, VK_ESCAPE);

    // A right click over a cell reaches the parent 1-based; one over a heading does not.
    parent.messages.clear();
    // The input helpers take a column and row counted from 0, so column 1 and row 5 reach the
    // parent as "6,2", row first.
    ugRightClick(grid, 1, 5);
    ugRightClick(grid, 2, -1);
    EXPECT_EQ(parent.messages, Texts{"rbutton 6,2"});
}

TEST_F(GridWindowTest, RowTextsGoInByColumnTypeAndComeOutCutAndBounded) {
    grid.SetMaxCol(3);
    grid.SetColumn(1, GRIDCOL_NUMBER, 8, "Level");
    grid.SetMinMax(1, 0, 100, 2);
    grid.SetColumn(2, GRIDCOL_TEXT, 3, "Code");
    grid.SetColumn(3, GRIDCOL_TIME, 4, "Time");

    // An empty field takes no column: "abcdef" lands in column 2, not 3, and "9:00" is then
    // offered to the time column. The text goes in uncut although the column is three wide.
    grid.SetRowData(3, "1.5,,abcdef,9:00");
    EXPECT_EQ(grid.GetTextRC(3, 1), "1.50");
    EXPECT_EQ(grid.GetTextRC(3, 2), "abcdef");
    EXPECT_EQ(grid.GetTextRC(3, 3), "");  // a time column sets nothing
    // A text without any field leaves the row as it was.
    grid.SetRowData(4, ",,,");
    grid.SetRowData(4, "");
    EXPECT_EQ(grid.GetTextRC(4, 1), "");

    char buffer[64];
    // Filling the buffer with a visible character makes a missing terminator show.
    std::memset(buffer, 'x', sizeof buffer);
    // Cells are cut to their column width on the way out and joined by commas, with none after the
    // last: "1.50", "abc" and an empty time make 4 + 1 + 3 + 1 = 9 characters.
    EXPECT_EQ(grid.GetRowData(3, buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "1.50,abc,");
    grid.SetTextRC(3, 3, "09:00");
    // The time column is four wide, so "09:00" loses its last character and the length becomes 9 +
    // 4 = 13.
    EXPECT_EQ(grid.GetRowData(3, buffer, sizeof buffer), 13);
    EXPECT_STREQ(buffer, "1.50,abc,09:0");
    // The size is honoured: at most size - 1 characters, always terminated.
    char small[6];
    EXPECT_EQ(grid.GetRowData(3, small, sizeof small), 5);
    EXPECT_STREQ(small, "1.50,");
    // A row whose first cell is empty gives nothing, whatever follows.
    grid.SetTextRC(5, 2, "abc");
    EXPECT_EQ(grid.GetRowData(5, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");

    grid.SetMaxRow(4);
    grid.SetTextRC(1, 2, "ab");
    grid.SetTextRC(4, 2, "g");
    // Unlike a row, a column ends with a comma: "ab", an empty row 2, "abcdef" cut to "abc", and
    // "g" make 6 characters and 4 commas.
    EXPECT_EQ(grid.GetColumnData(2, buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "ab,,abc,g,");
    EXPECT_EQ(grid.GetColumnData(2, small, sizeof small), 5);
    // Column 3 has a text in row 3, but its first cell is empty and that alone gives nothing.
    EXPECT_EQ(grid.GetColumnData(3, buffer, sizeof buffer), 0);

    // The new row goes after the last one, so the sheet grows from 4 to 5, and its fields are
    // formatted by column as in SetRowData.
    grid.AddRow("42,xy");
    EXPECT_EQ(grid.GetMaxRow(), 5);
    EXPECT_EQ(grid.GetTextRC(5, 1), "42.00");
    EXPECT_EQ(grid.GetTextRC(5, 2), "xy");
}

TEST_F(GridWindowTest, CellsAreAddressedFromOneAndNumbersFollowTheColumn) {
    grid.SetColumn(1, GRIDCOL_NUMBER, 8, "A");
    grid.SetMinMax(1, -10, 10, 3);
    grid.SetTextRC(1, 1, "first");
    // The RC methods count row and column from 1, while QuickGetText counts from 0 and takes the
    // column first.
    EXPECT_STREQ(grid.QuickGetText(0, 0), "first");
    // The number is outside the column's range of -10 to 10 and is stored all the same, without
    // decimals: SetIntRC neither checks nor formats.
    grid.SetIntRC(2, 1, -42);
    grid.SetNumberRC(3, 1, 2.0);
    // An empty text counts as zero in a number column and gets its three decimals.
    grid.SetFormattedTextRC(4, 1, "");
    EXPECT_EQ(grid.GetTextRC(2, 1), "-42");
    EXPECT_EQ(grid.GetIntRC(2, 1), -42);
    EXPECT_EQ(grid.GetTextRC(3, 1), "2.000");
    EXPECT_DOUBLE_EQ(grid.GetNumberRC(3, 1), 2.0);
    EXPECT_EQ(grid.GetTextRC(4, 1), "0.000");
    EXPECT_EQ(grid.GetIntRC(9, 1), 0);
    CUGCell cell;
    grid.GetCell(0, 1, &cell);
    EXPECT_EQ(cell.GetAlignment() & UG_ALIGNRIGHT, UG_ALIGNRIGHT);

    // Positions below 1 are brought up to the first row and column.
    grid.SetActiveCell(0, -3);
    long row = 0;
    int col = 0;
    grid.GetActiveCell(&row, &col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    grid.SetActiveCell(7, 4);
    grid.GetActiveCell(&row, &col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 4);
    // GetRow and GetCol count from 0, so they are one less than what GetActiveCell reports.
    EXPECT_EQ(grid.GetRow(), 6);
    EXPECT_EQ(grid.GetCol(), 3);

    // ClearCol and ClearRow count from 0 as well: this empties column 1, and ClearRow(1) further
    // down empties row 2.
    grid.ClearCol(0);
    EXPECT_EQ(grid.GetTextRC(1, 1), "");
    EXPECT_EQ(grid.GetTextRC(3, 1), "");
    grid.SetTextRC(2, 2, "b");
    grid.SetTextRC(2, 3, "c");
    grid.ClearRow(1);
    EXPECT_EQ(grid.GetTextRC(2, 2), "");
    EXPECT_EQ(grid.GetTextRC(2, 3), "");

    grid.SetRowTextColor(5, RGB(200, 0, 0));
    // Row 5 counted from 1 is row 4 here. The column is an arbitrary one, since the colour applies
    // to the whole row.
    grid.GetCell(4, 4, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(200, 0, 0));
}

TEST_F(GridWindowTest, HeadingsWidenTheirColumnsAndSetTheHeadingHeightOnce) {
    CClientDC dc(&grid);
    grid.SetColumn(1, GRIDCOL_TEXT, 2, "Invert", "Level (m)");
    EXPECT_STREQ(grid.QuickGetText(0, -1), "Invert\r\nLevel (m)");
    // The longest heading line, with a dot's width on either side, is wider than the two zeros
    // that the column width of 2 asks for, so it decides the width.
    EXPECT_EQ(grid.GetColWidth(0), dc.GetTextExtent(".Level (m).").cx);
    const int twoLines = 2 * 9 * grid.GetRowHeight(1) / 10;
    EXPECT_EQ(grid.GetTH_Height(), twoLines);
    // Fewer lines later leave the height; a narrow heading leaves the width of the zeros.
    grid.SetColumn(2, GRIDCOL_TEXT, 12, "X");
    EXPECT_EQ(grid.GetTH_Height(), twoLines);
    EXPECT_EQ(grid.GetColWidth(1), dc.GetTextExtent("000000000000").cx);
    // Line 3 counts only after line 2.
    grid.SetColumn(3, GRIDCOL_TEXT, 2, "A", nullptr, "C");
    EXPECT_STREQ(grid.QuickGetText(2, -1), "A");

    grid.SetColText(2, "One", "Two", "A much longer third");
    // SetColText joins the lines with a bare newline, where SetColumn puts a carriage return
    // before it.
    EXPECT_STREQ(grid.QuickGetText(1, -1), "One\nTwo\nA much longer third");
    // Here the margin is a zero on either side rather than a dot.
    EXPECT_EQ(grid.GetColWidth(1), dc.GetTextExtent("0A much longer third0").cx);
    // SetColText sets the height from the text height of its three lines, even though an earlier
    // column had already fixed it.
    EXPECT_EQ(grid.GetTH_Height(), 3 * dc.GetTextExtent("Y").cy);
    // Without a first line the call changes nothing, so the old heading stays whole.
    grid.SetColText(2, nullptr, "ignored");
    EXPECT_STREQ(grid.QuickGetText(1, -1), "One\nTwo\nA much longer third");

    // A side heading appears once a row is given a text, as wide as the text.
    grid.SetRowText(2, "MH12");
    EXPECT_EQ(grid.GetSH_Width(), dc.GetTextExtent("MH12").cx);
    char text[4];
    // SetRowText counts rows from 1 and GetRowText from 0, so both mean the same row. A buffer of
    // four holds three characters and the terminator.
    EXPECT_EQ(grid.GetRowText(1, text, sizeof text), 3);
    EXPECT_STREQ(text, "MH1");
}

TEST_F(GridWindowTest, SelectingASheetTabLetsTheNextColumnSetTheHeadingHeightAnew) {
    grid.SetNumberSheets(2);
    grid.AddTab("First", 0);
    grid.AddTab("Second", 1);
    grid.SetTabWidth(200);
    // Three heading lines fix the height on the first sheet. On the second, a single line must be
    // able to set its own lower one.
    grid.SetColumn(1, GRIDCOL_TEXT, 4, "A", "B", "C");
    ASSERT_TRUE(ugClickTab(grid, 1));
    EXPECT_EQ(grid.GetSheetNumber(), 1);
    // The new sheet was set up as the first was.
    EXPECT_EQ(grid.GetMaxRow(), 16384);
    grid.SetColumn(1, GRIDCOL_TEXT, 4, "Only");
    EXPECT_EQ(grid.GetTH_Height(), 9 * grid.GetRowHeight(1) / 10);
}

TEST_F(GridWindowTest, ADropListColumnTakesItsValuesFromTheListOnly) {
    grid.SetColumn(2, GRIDCOL_TEXT, 10, "Material");
    for (const char* entry : {"Concrete", "Clay", "PVC"})
        grid.SetColBuffer(2, entry);
    // The entries gathered by SetColBuffer become the column's drop list with this call.
    grid.SetColBufferDone(2);
    ugClick(grid, 1, 0);
    EXPECT_FALSE(ugIsEditing(grid));
    ugClickButton(grid, 1, 0);
    std::vector<std::string> entries;
    ASSERT_TRUE(ugIsDropListOpen(grid, &entries));
    EXPECT_EQ(entries, (Texts{"Concrete", "Clay", "PVC"}));
    // Two steps down from the first entry reach the third, "PVC".
    ugPressKey(grid, VK_DOWN);
    ugPressKey(grid, VK_DOWN);
    ugPressKey(grid, VK_RETURN);
    EXPECT_EQ(grid.GetTextRC(1, 2), "PVC");
    ugType(grid, "x");
    EXPECT_FALSE(ugIsEditing(grid));
    // Clearing empties texts but keeps the list.
    grid.Clear();
    EXPECT_EQ(grid.GetTextRC(1, 2), "");
    CUGCell cell;
    // Row 7 was never touched, so the type found there shows that the list belongs to the whole
    // column.
    grid.GetCell(1, 7, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_DROPLIST);
}

TEST_F(GridWindowTest, SortingOrdersRowsByANumberColumn) {
    grid.SetMaxRow(5);
    grid.SetColumn(1, GRIDCOL_NUMBER, 6, "Level");
    grid.SetMinMax(1, 0, 1000, 1);
    grid.SetColumn(2, GRIDCOL_TEXT, 6, "Name");
    // The levels are chosen so that text order would differ: as texts "100.0" comes before "20.0"
    // and "9.5", as numbers it comes last.
    grid.SetRowData(1, "100.0,MH1");
    grid.SetRowData(2, "9.5,MH2");
    grid.SetRowData(3, "20.0,MH3");
    grid.SortBy(0);
    EXPECT_EQ(grid.GetTextRC(1, 2), "MH2");
    EXPECT_EQ(grid.GetTextRC(2, 2), "MH3");
    EXPECT_EQ(grid.GetTextRC(3, 2), "MH1");
    // The rows without data have to stay behind the filled ones.
    EXPECT_EQ(grid.GetTextRC(4, 2), "");
}

TEST_F(GridWindowTest, HintsShowTheColumnsTextAndAnEmptyOneWithout) {
    grid.SetColumnHint(1, GRIDCOL_NUMBER, 6, "Invert level in metres", "Level");
    grid.SetColumn(2, GRIDCOL_TEXT, 6, "Name");
    grid.UseHints(TRUE);
    std::string hint;
    EXPECT_TRUE(ugRestOn(grid, 0, 3, &hint));
    EXPECT_EQ(hint, "Invert level in metres");
    // hint still holds the first column's text, so an empty string afterwards proves that it was
    // replaced.
    EXPECT_TRUE(ugRestOn(grid, 1, 3, &hint));
    EXPECT_EQ(hint, "");
}

// ---- The context menu

class GridWindowMenuTest : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        grid.EnableMenu(TRUE);
        grid.SetMaxRow(5);
        grid.SetMaxCol(3);
        for (int col = 1; col <= 3; ++col)
            grid.SetColumn(col, GRIDCOL_TEXT, 10, "Col");
        for (long row = 1; row <= 5; ++row)
            grid.SetRowData(row, ("a" + std::to_string(row) + ",b" + std::to_string(row)).c_str());
        uiClearAnswers();
    }
    // Picks the command from the menu of a right click on the cell; the menu's entries.
    std::string Pick(int col, long row, int command) {
        // The records pile up until uiClearAnswers and the first menu found is returned, so a test
        // has to clear them between two picks when it reads the entries. Command 0 picks nothing.
        uiQueueAnswer(IDOK, std::to_string(command));
        ugRightClick(grid, col, row);
        for (const ModalRecord& record : uiModalRecords()) {
            if (record.kind == "Menu")
                return record.text;
        }
        return "no menu";
    }
    Texts Column(int col) {
        Texts texts;
        for (long row = 1; row <= grid.GetMaxRow(); ++row)
            texts.push_back(grid.GetTextRC(row, col));
        return texts;
    }
};

TEST_F(GridWindowMenuTest, TheEntriesFollowThePermissionsInTheGridAndSideHeadingOnly) {
    // Without further settings only deleting and inserting are offered. AllowDeleteMenu(0) takes
    // both away.
    EXPECT_EQ(Pick(0, 0, 0), "&Delete Entry,&Insert New");
    uiClearAnswers();
    grid.AllowDeleteMenu(0);
    grid.AllowCopyMenu(1);
    grid.AllowIOMenu(1);
    EXPECT_EQ(Pick(0, 0, 0), "Cut,Copy,Paste,Read CSV File,Write CSV File");
    uiClearAnswers();
    EXPECT_EQ(Pick(1, -1, 0), "no menu");
    // The commands do not mark the grid modified.
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST_F(GridWindowMenuTest, InsertKeepsTheRowCountAndDeleteRemovesTheClickedRow) {
    // Row 4 counted from 0 is the last of the five. Inserting keeps the count, so whatever stood
    // in the last row is pushed out.
    Pick(0, 4, CGridWindow::kMenuInsert);
    EXPECT_EQ(grid.GetMaxRow(), 5);
    EXPECT_EQ(Column(1), (Texts{"a1", "a2", "a3", "a4", ""}));  // the last row's a5 is gone
    uiClearAnswers();
    Pick(0, 1, CGridWindow::kMenuInsert);
    EXPECT_EQ(Column(1), (Texts{"a1", "", "a2", "a3", "a4"}));
    uiClearAnswers();
    Pick(1, 0, CGridWindow::kMenuDelete);
    // Deleting, by contrast, makes the sheet one row shorter.
    EXPECT_EQ(Column(2), (Texts{"", "b2", "b3", "b4"}));
    EXPECT_EQ(grid.GetMaxRow(), 4);
}

TEST_F(GridWindowMenuTest, ABlockIsCopiedPastedAndCutThroughTheMenu) {
    grid.AllowCopyMenu(1);
    ugClick(grid, 0, 0);
    // The shift click extends the selection to a block of two by two: a1, b1, a2 and b2.
    ugClick(grid, 1, 1, UG_INPUT_SHIFT);
    Pick(1, 1, CGridWindow::kMenuCopy);
    uiClearAnswers();
    ugClick(grid, 1, 3);
    // The block goes in from the clicked cell, column 2 and row 4 counted from 1. It replaces b4
    // and b5 and fills the empty column 3 beside them.
    Pick(1, 3, CGridWindow::kMenuPaste);
    EXPECT_EQ(Column(2), (Texts{"b1", "b2", "b3", "a1", "a2"}));
    EXPECT_EQ(Column(3), (Texts{"", "", "", "b1", "b2"}));
    uiClearAnswers();
    // A plain click reduces the selection to one cell, so the cut takes a1 and leaves a2.
    ugClick(grid, 0, 0);
    Pick(0, 0, CGridWindow::kMenuCut);
    EXPECT_EQ(grid.GetTextRC(1, 1), "");
    EXPECT_EQ(grid.GetTextRC(2, 1), "a2");
}

}  // namespace
