/*
 * Drives a grid window inside a fake dialog with scripted keys, clicks and clipboard text, then
 * checks cells, layout, error boxes and the messages that reach the dialog. The fixture creates
 * the parent first, then a grid of five data rows and four columns of mixed types; data cells
 * count from 1 because row 0 and column 0 hold headings. Modal answers and records are shared
 * between tests, so they are cleared before and after each one. An answer has to be queued before
 * the keys that raise a box.
 */
#include "core/grid_wnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/grid/in_place_list.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace {

// Keeps row and column in the types of the message parameters, so grid messages and right-click
// notifications can be recorded and compared alike.
struct Message {
    UINT message;
    WPARAM row;
    LPARAM col;
    // Comparing whole vectors with this checks the number and order of messages as well as their
    // contents.
    bool operator==(const Message& o) const { return message == o.message && row == o.row && col == o.col; }
};

// A settings dialog's stand-in: notes what the grid tells it.
class Parent : public CWnd {
public:
    std::vector<Message> messages;
    std::vector<Message> rightClicks;  // the kit's own NM_RCLICK
    // Zero lets the grid go on to its own NM_RCLICK; a nonzero answer stops that.
    LRESULT rightButtonAnswer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GRIDCELLCHANGED || message == WM_GRIDRBUTTONUP) {
            messages.push_back({message, wParam, lParam});
            return message == WM_GRIDRBUTTONUP ? rightButtonAnswer : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        // Nothing past hdr is read until the code is known to be NM_RCLICK, since other
        // notifications may carry a different record.
        const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (record->hdr.code == NM_RCLICK) {
            rightClicks.push_back({NM_RCLICK, static_cast<WPARAM>(record->iRow), record->iColumn});
        }
        *result = 0;
        return TRUE;
    }
};

struct GridWndTest : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        ASSERT_TRUE(
            parent.Create(nullptr, "Settings", WS_OVERLAPPEDWINDOW, RECT{0, 0, 700, 500}, nullptr, 0));
        parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(grid.Create(RECT{10, 10, 650, 450}, &parent, 1210));
        grid.Initialize(&parent);
        // Counts data rows without the heading, so 5 here makes GetRowCount 6.
        grid.SetMaxRow(5);
        grid.SetMaxCol(4);
        grid.SetColumn(1, GRIDCOL_TEXT, 8, "Name");
        grid.SetColumn(2, GRIDCOL_NUMBER, 6, "Level", "m");
        // The last argument is the number of decimals, which shapes both the cell text and the
        // limits quoted in the error box.
        grid.SetMinMax(2, 1.0, 10.0, 1);
        grid.SetColumn(3, GRIDCOL_YESNO, 3, "Plot");
        grid.SetColumn(4, GRIDCOL_TEXT, 10, "Layer");
        for (const char* layer : {"Roads", "Pipes", "Text"}) {
            // Having entries is what makes a column edit through a drop list. Their order decides
            // how many Down keys reach an entry.
            grid.SetColBuffer(4, layer);
        }
    }
    void TearDown() override { uiClearAnswers(); }

    // Types into a cell as the user does: the first key opens the editor.
    void TypeInto(int row, int col, const char* text) {
        // The cell must be active and the grid focused before the keys arrive. The edit stays open
        // unless the text ends it with a newline or a tab.
        grid.SetActiveCell(row, col);
        grid.SetFocus();
        uiTypeText(&grid, text);
    }
    // A click at the centre of a cell, given where the user clicks: in the dialog.
    void ClickCell(int row, int col, UINT button) {
        RECT cell;
        // A failed assertion here leaves this helper but not the calling test, which goes on
        // without the click.
        ASSERT_TRUE(grid.GetCellRect(row, col, &cell));
        POINT at = CRect(cell).CenterPoint();
        // GetCellRect answers in the grid's client coordinates, while uiClick is given a point in
        // the parent's. The grid sits at (10, 10), so without the trip through the screen the
        // click would land up and left of the cell's centre.
        grid.ClientToScreen(&at);
        parent.ScreenToClient(&at);
        uiClick(&parent, at, button);
    }
    std::vector<std::string> ErrorsShown() const {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords()) {
            if (record.kind == "MessageBox" && record.caption == "Error")
                texts.push_back(record.text);
        }
        return texts;
    }

    Parent parent;
    // Declared after the parent so that it is destroyed first, while the window it was created in
    // still exists.
    CGridWnd grid;
};

TEST_F(GridWndTest, InitializeGivesOneHeadingRowAndAHiddenRowHeadingColumn) {
    CGridWnd fresh;
    EXPECT_EQ(fresh.GetRowCount(), 0);
    EXPECT_EQ(fresh.GetColumnCount(), 0);

    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    // Zero width hides the column without removing it, so four data columns give a column count of
    // 5.
    EXPECT_EQ(grid.GetColumnWidth(0), 0);
    EXPECT_TRUE(grid.IsEditable());
    EXPECT_TRUE(grid.IsSelectable());
    EXPECT_FALSE(grid.GetListMode());
    EXPECT_EQ(grid.GetTextBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetMaxRow(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetMaxCol(), 4);
}

TEST_F(GridWndTest, ColumnsAreAsWideAsTheirCharactersOrTheirFramedHeadingLines) {
    // The column takes the wider of two measures: its character limit in zeros, here eight, and
    // its heading with a zero on either side as a margin.
    const int zeros = grid.GetTextExtent("00000000").cx;
    const int framed = grid.GetTextExtent("0Name0").cx;
    EXPECT_EQ(grid.GetColumnWidth(1), std::max(zeros, framed));
    EXPECT_EQ(grid.GetItemText(0, 2), "Level\nm");
    // Two heading lines need word breaking to show the newline; a one-line heading is centred
    // vertically instead.
    EXPECT_EQ(grid.GetItemFormat(0, 2), static_cast<UINT>(DT_CENTER | DT_WORDBREAK));
    EXPECT_EQ(grid.GetRowHeight(0), 2 * grid.GetTextExtent("Y").cy);

    // A limit of 40 characters is wider than the framed heading, so the zeros alone set the width.
    grid.SetColumn(1, GRIDCOL_TEXT, 40, nullptr);
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetTextExtent(std::string(40, '0').c_str()).cx);
    EXPECT_EQ(grid.GetItemText(0, 1), "Name");  // no heading given: the cell keeps its text

    // SetColText widens from the present width, never narrows, and a third line heightens the row.
    grid.SetColText(3, "A much longer heading", "of", "three lines");
    EXPECT_EQ(grid.GetColumnWidth(3), grid.GetTextExtent("0A much longer heading0").cx);
    EXPECT_EQ(grid.GetItemText(0, 3), "A much longer heading\nof\nthree lines");
    EXPECT_EQ(grid.GetRowHeight(0), 3 * grid.GetTextExtent("Y").cy);
    const int wide = grid.GetColumnWidth(3);
    grid.SetColText(3, "x");
    EXPECT_EQ(grid.GetColumnWidth(3), wide);
    EXPECT_EQ(grid.GetRowHeight(0), 3 * grid.GetTextExtent("Y").cy);
    grid.SetColText(3, nullptr);
    EXPECT_EQ(grid.GetItemText(0, 3), "x");
}

TEST_F(GridWndTest, AnEditIsCorrectedByItsColumnWhenItEnds) {
    struct Case {
        const char* name;
        int col;
        const char* before;
        const char* keys;  // typed; '\b' is Backspace, '\n' Enter
        const char* after;
        const char* error;  // the message shown, or none
    } cases[] = {
        {"number above the range", 2, "", "15\n", "10.0", "The value must be between 1.0 and 10.0"},
        {"number below the range", 2, "", "0.5\n", "1.0", "The value must be between 1.0 and 10.0"},
        {"number rewritten with its decimals", 2, "", "7.26\n", "7.3", nullptr},
        {"number emptied", 2, "5.0", "\b\b\b\n", "1.0", "The value must be between 1.0 and 10.0"},
        {"text too long", 1, "", "abcdefghij\n", "abcdefgh", "The data must be less than 9 characters"},
        {"text at its limit", 1, "", "abcdefgh\n", "abcdefgh", nullptr},
        // Limits count characters: eight of two bytes each fit.
        {"accented text at its limit", 1, "", "\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4\u00F6\n",
         "\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4\u00F6", nullptr},
        {"accented text too long", 1, "", "\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4\u00F6\u00FC\u00DF\n",
         "\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4\u00F6", "The data must be less than 9 characters"},
        {"text cut back to what it was", 1, "abcdefgh", "ij\n", "abcdefgh",
         "The data must be less than 9 characters"},
        {"yes/no takes any text", 3, "", "maybe\n", "maybe", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        parent.messages.clear();
        // The marks are cleared before the start text is set, and the check on the cell's own mark
        // below relies on SetTextRC not setting it.
        grid.SetModified(FALSE);
        grid.SetTextRC(2, c.col, c.before);
        // The box opens while the keys are being typed, so its answer has to be waiting
        // beforehand.
        if (c.error != nullptr)
            uiQueueAnswer(IDOK);
        // F2 keeps the old text and types at its end: "abcdefgh" and "ij" make ten characters,
        // which are cut back to eight.
        if (*c.before != '\0') {
            grid.SetActiveCell(2, c.col);
            grid.SetFocus();
            uiPressKey(&grid, VK_F2);
            uiTypeText(&grid, c.keys);
        } else {
            TypeInto(2, c.col, c.keys);
        }
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(grid.GetTextRC(2, c.col), c.after);
        EXPECT_EQ(ErrorsShown(),
                  c.error != nullptr ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // A correction marks the grid modified even when the cell ends as it was.
        EXPECT_EQ(grid.GetModified(2, c.col) != FALSE, std::string(c.before) != c.after);
        if (c.error != nullptr) {
            EXPECT_TRUE(grid.GetModified());
        }
        // One edit sends one message, whether or not its text was corrected.
        EXPECT_EQ(parent.messages, (std::vector<Message>{{WM_GRIDCELLCHANGED, 2, c.col}}));
    }
}

TEST_F(GridWndTest, EscapeCancelsTheEditWithoutACheckOrAMessage) {
    grid.SetNumberRC(3, 2, 4.0);
    // 99 is out of range, but no answer is queued because cancelling must not raise a box.
    TypeInto(3, 2, "99");
    uiPressKey(&grid, VK_ESCAPE);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetTextRC(3, 2), "4.0");
    EXPECT_TRUE(ErrorsShown().empty());
    EXPECT_TRUE(parent.messages.empty());
}

TEST_F(GridWndTest, TabEndsTheEditAndTheNextCellIsCheckedByItsOwnColumn) {
    // Tab moves the active cell from (1, 1) to (1, 2) and leaves the focus with the grid, so the
    // next keys need no new SetActiveCell or SetFocus.
    TypeInto(1, 1, "a\t");
    int row = 0;
    int col = 0;
    grid.GetActiveCell(row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_EQ(grid.GetCol(), 2);
    uiQueueAnswer(IDOK);
    uiTypeText(&grid, "20\n");
    EXPECT_EQ(grid.GetTextRC(1, 1), "a");
    EXPECT_EQ(grid.GetTextRC(1, 2), "10.0");
    EXPECT_EQ(parent.messages,
              (std::vector<Message>{{WM_GRIDCELLCHANGED, 1, 1}, {WM_GRIDCELLCHANGED, 1, 2}}));
}

TEST_F(GridWndTest, ADropListColumnEditsThroughAnInPlaceList) {
    grid.SetActiveCell(1, 4);
    grid.SetFocus();
    uiPressKey(&grid, VK_F2);
    // List and plain field share one control id, so the type of the control tells which editor was
    // opened.
    auto* list = dynamic_cast<CInPlaceList*>(grid.GetDlgItem(IDC_INPLACE_CONTROL));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 3);
    // The empty cell matches no entry, so the list starts before the first: one Down gives Roads,
    // two give Pipes and three give Text.
    EXPECT_EQ(list->GetCurSel(), CB_ERR);
    uiPressKey(&grid, VK_DOWN);
    uiPressKey(&grid, VK_DOWN);
    uiPressKey(&grid, VK_RETURN);
    EXPECT_EQ(grid.GetTextRC(1, 4), "Pipes");

    // Chosen from the dropped list with the mouse's stand-in, the keys of the open list.
    grid.SetActiveCell(2, 4);
    uiPressKey(&grid, VK_F2);
    uiPressKey(&grid, VK_F4);
    uiPressKey(&grid, VK_DOWN);
    uiPressKey(&grid, VK_DOWN);
    uiPressKey(&grid, VK_DOWN);
    uiPressKey(&grid, VK_RETURN);
    // Handles the messages still waiting before the end of the edit is checked.
    PeekAndPump();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetTextRC(2, 4), "Text");
    EXPECT_EQ(parent.messages,
              (std::vector<Message>{{WM_GRIDCELLCHANGED, 1, 4}, {WM_GRIDCELLCHANGED, 2, 4}}));
    // Other columns edit in a plain field.
    grid.SetActiveCell(1, 1);
    uiPressKey(&grid, VK_F2);
    EXPECT_EQ(dynamic_cast<CInPlaceList*>(grid.GetDlgItem(IDC_INPLACE_CONTROL)), nullptr);
    EXPECT_NE(grid.GetDlgItem(IDC_INPLACE_CONTROL), nullptr);
}

TEST_F(GridWndTest, RightClicksOnCellsGoToTheParentAndOnHeadingsDoNot) {
    // A row heading also widens column 0 from nothing, which gives the click on (3, 0) below a
    // cell to hit.
    grid.SetRowText(3, "Third");
    ClickCell(3, 2, MK_RBUTTON);
    EXPECT_EQ(parent.messages, (std::vector<Message>{{WM_GRIDRBUTTONUP, 3, 2}}));
    EXPECT_EQ(parent.rightClicks.size(), 1u);  // the kit's own handling ran too

    parent.messages.clear();
    parent.rightClicks.clear();
    parent.rightButtonAnswer = 1;
    ClickCell(4, 3, MK_RBUTTON);
    EXPECT_EQ(parent.messages, (std::vector<Message>{{WM_GRIDRBUTTONUP, 4, 3}}));
    EXPECT_TRUE(parent.rightClicks.empty());

    parent.messages.clear();
    // The parent's answer is still 1, yet NM_RCLICK comes through: a heading click does not ask
    // the parent first.
    ClickCell(0, 2, MK_RBUTTON);
    ClickCell(3, 0, MK_RBUTTON);
    EXPECT_TRUE(parent.messages.empty());
    EXPECT_EQ(parent.rightClicks, (std::vector<Message>{{NM_RCLICK, 0, 2}, {NM_RCLICK, 3, 0}}));
}

TEST_F(GridWndTest, HiddenColumnsGoWithTheirCellsAndComeBackEmptyWithHeadingsAndWidths) {
    grid.SetTextRC(1, 1, "keep");
    grid.SetNumberRC(1, 2, 5.0);
    grid.SetTextRC(1, 4, "Roads");
    // Hiding takes the columns out of the count instead of making them narrow, so the width must
    // be noted now to compare it later.
    const int levelWidth = grid.GetColumnWidth(2);
    grid.SetColHidden(2, 4, TRUE);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetTextRC(1, 1), "keep");
    grid.SetColHidden(2, 4, FALSE);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetTextRC(0, 2), "Level\nm");
    EXPECT_EQ(grid.GetTextRC(0, 4), "Layer");
    EXPECT_EQ(grid.GetItemFormat(0, 3), static_cast<UINT>(DT_CENTER | DT_VCENTER));
    EXPECT_EQ(grid.GetColumnWidth(2), levelWidth);
    EXPECT_EQ(grid.GetTextRC(1, 2), "");
    EXPECT_EQ(grid.GetTextRC(1, 4), "");
}

TEST_F(GridWndTest, RowDataIsSplitAtCommasByTheColumnsTypes) {
    // Commas in a row count as one separator. The empty field after Main is skipped, and 2.25
    // lands in column 2, not column 3.
    grid.SetRowData(1, "Main,,2.25,yes,Roads");
    EXPECT_EQ(grid.GetTextRC(1, 1), "Main");
    // 2.25 is exact in binary, so rounding to one decimal goes to the even digit, 2.2.
    EXPECT_EQ(grid.GetTextRC(1, 2), "2.2");  // a number column writes its decimals
    EXPECT_EQ(grid.GetItemFormat(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(grid.GetTextRC(1, 3), "");  // a yes/no column sets nothing
    EXPECT_EQ(grid.GetTextRC(1, 4), "Roads");
    // Commas alone yield no fields, so even the number column stays empty instead of getting
    // "0.0".
    grid.SetRowData(2, ",,,");
    grid.SetRowData(2, "");
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.GetTextRC(2, col), "");

    grid.AddRow("Extra,3");
    EXPECT_EQ(grid.GetMaxRow(), 6);
    EXPECT_EQ(grid.GetTextRC(6, 1), "Extra");
    EXPECT_EQ(grid.GetTextRC(6, 2), "3.0");
    // Empty text given directly to a number column is written as zero. The 1.0 minimum is not
    // applied, as it is to typed input.
    grid.SetFormattedTextRC(3, 2, "");
    EXPECT_EQ(grid.GetTextRC(3, 2), "0.0");
}

TEST_F(GridWndTest, RowAndColumnDataAreCutToTheColumnsLimits) {
    grid.SetTextRC(1, 1, "Mainstreet");
    grid.SetNumberRC(1, 2, 2.5);
    grid.SetTextRC(1, 3, "Yes");
    grid.SetTextRC(1, 4, "Roads");
    grid.SetTextRC(2, 1, "Side");
    char buffer[64];
    // The cell's ten characters are cut to the column's 8 on reading: 8 + 3 + 3 + 5 characters and
    // three commas make 22.
    EXPECT_EQ(grid.GetRowData(1, buffer, sizeof buffer), 22);
    EXPECT_STREQ(buffer, "Mainstre,2.5,Yes,Roads");
    EXPECT_EQ(grid.GetRowData(3, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // Each of the five rows is followed by a comma, the last one too: 8 + 4 characters and five
    // commas make 17. A column with nothing in it gives an empty string without commas.
    EXPECT_EQ(grid.GetColumnData(1, buffer, sizeof buffer), 17);
    EXPECT_STREQ(buffer, "Mainstre,Side,,,,");
    EXPECT_EQ(grid.GetColumnData(3, buffer, sizeof buffer), 8);
    EXPECT_EQ(grid.GetColumnData(2, buffer, sizeof buffer), 8);
    grid.SetTextRC(1, 2, "");
    EXPECT_EQ(grid.GetColumnData(2, buffer, sizeof buffer), 0);
    char small[6];
    EXPECT_EQ(grid.GetRowData(1, small, sizeof small), 5);  // the buffer's size bounds the copy
    EXPECT_STREQ(small, "Mains");
}

TEST_F(GridWndTest, NumbersAreReadFromTheFirstNineteenCharacters) {
    struct Case {
        const char* text;
        int whole;
        double number;
    } cases[] = {
        {"", 0, 0.0},         {"12.75", 12, 12.75},
        {"-3e2", -3, -300.0}, {"12345678901234567890", INT_MAX, 1234567890123456789.0},
        {"x5", 0, 0.0},
    };
    for (const Case& c : cases) {
        // Column 1 is text, so nothing is reformatted, and SetTextRC stores these twenty digits
        // although the column's limit is 8.
        grid.SetTextRC(4, 1, c.text);
        EXPECT_EQ(grid.GetIntRC(4, 1), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(grid.GetNumberRC(4, 1), c.number) << c.text;
    }
}

TEST_F(GridWndTest, RowHeadingsWidenTheHiddenColumnAndAreReadBackBounded) {
    grid.SetRowText(2, "Chainage 120");
    EXPECT_EQ(grid.GetColumnWidth(0), grid.GetTextExtent("Chainage 120").cx);
    // Left alignment has no bit of its own, so it shows as the absence of the other two.
    EXPECT_EQ(grid.GetItemFormat(2, 0) & (DT_CENTER | DT_RIGHT), 0u);
    grid.SetRowText(3, "C");
    EXPECT_EQ(grid.GetColumnWidth(0), grid.GetTextExtent("Chainage 120").cx);
    // Room for eight characters and the terminator, which cuts the heading after "Chainage".
    char buffer[9];
    EXPECT_EQ(grid.GetRowText(2, buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "Chainage");
    EXPECT_EQ(grid.GetRowText(4, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(GridWndTest, ClearEmptiesTheDataCellsOnly) {
    grid.SetRowText(1, "First");
    grid.SetTextRC(1, 1, "a");
    grid.SetTextRC(5, 4, "b");
    grid.ClearRow(5);
    EXPECT_EQ(grid.GetTextRC(5, 4), "");
    EXPECT_EQ(grid.GetTextRC(1, 1), "a");
    grid.Clear();
    EXPECT_EQ(grid.GetTextRC(1, 1), "");
    EXPECT_EQ(grid.GetTextRC(0, 1), "Name");
    EXPECT_EQ(grid.GetTextRC(1, 0), "First");
}

TEST_F(GridWndTest, APastedBlockIsCheckedCellByCellInItsOwnColumns) {
    ASSERT_TRUE(OpenClipboard(grid.m_hWnd));
    EmptyClipboard();
    // A tab parts the cells and a line break ends the row, so the block fills (2, 1) and (2, 2)
    // from the active cell onwards.
    SetClipboardData(CF_TEXT, "far too long a name\t50\r\n");
    CloseClipboard();
    grid.SetActiveCell(2, 1);
    grid.SetFocus();
    // Both pasted values break their column's rule, so two boxes open, one after the other in cell
    // order.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiPressKey(&grid, 'V', MK_CONTROL);
    // The first eight characters include the space after "too".
    EXPECT_EQ(grid.GetTextRC(2, 1), "far too ");
    EXPECT_EQ(grid.GetTextRC(2, 2), "10.0");
    EXPECT_EQ(ErrorsShown(), (std::vector<std::string>{"The data must be less than 9 characters",
                                                       "The value must be between 1.0 and 10.0"}));
    EXPECT_EQ(parent.messages,
              (std::vector<Message>{{WM_GRIDCELLCHANGED, 2, 1}, {WM_GRIDCELLCHANGED, 2, 2}}));
}

}  // namespace
