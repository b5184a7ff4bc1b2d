/*
 * Tests the spreadsheet frame through the interface its callers use: cells, formats, row counts,
 * sheets, selection, hooks and help. Most tests act through the frame and then look at the grid
 * view behind it, which shows where the two number things differently: the frame's cell calls
 * count rows and columns from one with the row first, the grid counts from zero with the column
 * first. Tables of cases run on one frame, so each pass has to put back the contents it relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/grid_input.h"
#include "platform/ui/paint_dc.h"
#include "spread/spread_app.h"
#include "spread_fixture.h"
#include "spread_view.h"

namespace {

using SpreadFrame = SpreadTest;

CSpreadView& ViewOf(CSpreadFrame& frame) {
    return *dynamic_cast<CSpreadView*>(frame.GetPane());
}

// Column 1 of rows 1..n.
std::vector<std::string> FirstColumn(CSpreadFrame& frame) {
    std::vector<std::string> texts;
    for (int row = 1; row <= frame.MaxRow(); ++row) {
        texts.push_back(frame.TextRC(row, 1));
    }
    return texts;
}

std::vector<std::string> SideHeadings(CSpreadView& view) {
    std::vector<std::string> texts;
    for (long row = 0; row < view.GetNumberRows(); ++row) {
        // Column -1 is the grid's side heading, so this reads the row labels and not cell text.
        texts.push_back(view.QuickGetText(-1, row));
    }
    return texts;
}

TEST_F(SpreadFrame, IsAChildOfTheMainFrameWithANumberedSheet) {
    CSpreadFrame& frame = Frame("Traverse Field Book");
    EXPECT_EQ(main.MDIGetActive(), &frame);
    std::string title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Traverse Field Book");
    EXPECT_EQ(frame.GetIcon(TRUE), 17000);
    EXPECT_EQ(frame.m_nIDHelp, 101u);
    EXPECT_FALSE(frame.GetStyle() & FWS_ADDTOTITLE);
    EXPECT_FALSE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
    CSpreadView& view = ViewOf(frame);
    EXPECT_EQ(view.GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(frame.NumSheets(), 1);
    EXPECT_EQ(frame.Sheet(), 1);
    EXPECT_EQ(frame.MaxRow(), 10);
    EXPECT_EQ(frame.MaxCol(), 10);
    EXPECT_EQ(SideHeadings(view),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    for (int column = 1; column <= 10; ++column) {
        EXPECT_EQ(frame.ColText(column), std::to_string(column));
    }
    // The view fills the frame.
    RECT client, placed;
    frame.GetClientRect(&client);
    view.GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates; they must be turned into the frame's own before
    // the two rectangles can be compared.
    frame.ScreenToClient(&placed);
    EXPECT_EQ(CRect(placed), CRect(client));
}

TEST_F(SpreadFrame, NoFrameBeforeTheInterfaceIsStarted) {
    initSpreadAPI(nullptr);
    // Calls createSpreadFrame directly because the fixture's Frame expects a window. Without a
    // main frame to attach to, the answer is null.
    EXPECT_EQ(createSpreadFrame("Book", "Tevan6", "x.htm"), nullptr);
}

TEST_F(SpreadFrame, CellsAreAddressedRowFirstAndReadAsNumbers) {
    CSpreadFrame& frame = Frame();
    frame.TextRC(2, 3, "12.5");
    // Row 2, column 3 of the frame is column index 2, row index 1 of the grid.
    EXPECT_STREQ(ViewOf(frame).QuickGetText(2, 1), "12.5");
    EXPECT_EQ(frame.TextRC(2, 3), "12.5");
    // Only a truly empty cell reads as the invalid value; a single space already reads as 0. Text
    // is read as far as it makes a number, so "7 m" gives 7 and "abc" gives 0.
    const struct {
        const char* text;
        double number;
        double blankInvalid;
    } cases[] = {
        {"", 0.0, -2147483647.0}, {" ", 0.0, 0.0},          {"abc", 0.0, 0.0},
        {"12.5", 12.5, 12.5},     {"-3e2", -300.0, -300.0}, {"7 m", 7.0, 7.0},
    };
    for (const auto& c : cases) {
        frame.TextRC(4, 2, c.text);
        EXPECT_EQ(frame.NumberRC(4, 2), c.number) << '"' << c.text << '"';
        EXPECT_EQ(frame.NumberRCBlancInvalid(4, 2), c.blankInvalid) << '"' << c.text << '"';
    }
    // A number set keeps every digit; the column's format only shows it rounded.
    frame.NumberFormat(5, 5, "0.000");
    frame.NumberRC(1, 5, 12.3456789);
    EXPECT_EQ(frame.NumberRC(1, 5), 12.3456789);
}

TEST_F(SpreadFrame, NumberColumnsShowTheirDecimals) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    const struct {
        const char* format;
        const char* text;
        const char* shown;
    } cases[] = {
        {"0.000", "2", "2.000"},   {"0.000", "12.3456", "12.346"},
        {"0.000", "", ""},         {"0.0", "-0.04", "-0.0"},
        {"0", "3.7", "4"},         {"#,##0.00", "1234.5", "1234.50"},
        {"0.000", "abc", "0.000"}, {"0.", "2.5", "2"},
    };
    // The places after the point in the format set the decimals shown. "#,##0.00" shows 1234.5
    // without a thousands separator, "0." shows 2.5 as "2", and -0.04 keeps its sign as "-0.0".
    // Text that is no number shows as zero, but an empty cell stays empty.
    for (const auto& c : cases) {
        // Columns 2 to 3 are formatted, and the cell looked at is in column 3, so the end of the
        // range is included.
        frame.NumberFormat(2, 3, c.format);
        frame.TextRC(1, 3, c.text);
        CUGCell cell;
        ASSERT_EQ(view.GetCell(2, 0, &cell), UG_SUCCESS);
        EXPECT_EQ(cell.GetAlignment() & (UG_ALIGNLEFT | UG_ALIGNRIGHT | UG_ALIGNCENTER), UG_ALIGNRIGHT);
        EXPECT_EQ(cell.GetDataType(), UGCELLDATA_NUMBER);
        EXPECT_EQ(cell.GetFormatClass(), &view.NumberFormat());
        EXPECT_EQ(ugShownText(view, 2, 0), c.shown) << c.format << " " << c.text;
        EXPECT_EQ(frame.TextRC(1, 3), c.text);  // the cell keeps what it holds
    }
    // Columns outside the range keep the plain look; so do rows added later in a formatted column.
    CUGCell plain;
    view.GetCell(0, 0, &plain);
    EXPECT_EQ(plain.GetFormatClass(), nullptr);
    // Grows the sheet from 10 rows to 20; row index 19 below is the last one added and must take
    // its look from the column.
    frame.MaxRow(20);
    CUGCell added;
    view.GetCell(2, 19, &added);
    EXPECT_EQ(added.GetFormatClass(), &view.NumberFormat());
    // The one-argument form and the reader do nothing.
    frame.NumberFormat("0.00");
    EXPECT_EQ(frame.NumberFormat(), "");
}

TEST_F(SpreadFrame, ChangesMarkTheSheetAndCallTheEditHook) {
    CSpreadFrame& frame = Frame();
    // Filling a cell marks the sheet, so the mark is cleared before the hook is set and counting
    // starts from zero.
    frame.TextRC(1, 1, "filled before the hook");
    frame.Modified(0);
    EXPECT_EQ(frame.Modified(), 0);
    frame.SetEditHook(&HookCalls::Edit);
    frame.TextRC(1, 1, "a");
    frame.NumberRC(1, 2, 4.0);
    EXPECT_EQ(HookCalls::edits, 2);
    EXPECT_EQ(frame.Modified(), 1);
    // Clearing the mark does not call the hook; setting it with Modified(1) does, even though no
    // cell changed.
    frame.Modified(0);
    EXPECT_EQ(HookCalls::edits, 2);
    EXPECT_EQ(frame.Modified(), 0);
    frame.Modified(1);
    EXPECT_EQ(HookCalls::edits, 3);
    frame.SetEditHook(nullptr);
    frame.TextRC(1, 1, "b");
    EXPECT_EQ(HookCalls::edits, 3);
}

TEST_F(SpreadFrame, LastRowCountsTheRowsBeforeTheFirstEmptyOneAndIsKeptUntilAChange) {
    CSpreadFrame& frame = Frame();
    EXPECT_EQ(frame.LastRow(1), 0);
    for (int row = 1; row <= 5; ++row) {
        // Puts one text in each of rows 1 to 5, each in a different column, so a row counts as
        // used whichever column is filled. Row 6 is empty and ends the count at 5, whatever row 9
        // holds.
        frame.TextRC(row, row, "x");
    }
    frame.TextRC(9, 1, "after a gap");
    EXPECT_EQ(frame.LastRow(1), 5);
    // A change behind the frame's back is not seen until the next change or sheet switch.
    CSpreadView& view = ViewOf(frame);
    // Writes straight to the grid, bypassing the frame, so the count kept from the last call stays
    // at 5. Turning to a sheet, even the one already shown, drops the kept count, and so does
    // Modified(0) further down.
    view.QuickSetText(4, 5, "row 6");
    EXPECT_EQ(frame.LastRow(1), 5);
    frame.Sheet(1, 1);
    EXPECT_EQ(frame.LastRow(1), 6);
    view.QuickSetText(0, 6, "row 7");
    frame.Modified(0);
    EXPECT_EQ(frame.LastRow(1), 7);
    // A full sheet counts every row; a new row count is counted again.
    frame.MaxRow(3);
    EXPECT_EQ(frame.LastRow(1), 3);
}

TEST_F(SpreadFrame, LastFilledRowIsTheLowestRowHoldingTextGapsIncluded) {
    CSpreadFrame& frame = Frame();
    EXPECT_EQ(frame.LastFilledRow(), 0);
    frame.TextRC(1, 1, "first");
    // The last column is used here so that a search stopping short of it would miss the row.
    frame.TextRC(4, 10, "below a gap");
    EXPECT_EQ(frame.LastFilledRow(), 4);
    EXPECT_EQ(frame.LastRow(1), 1);
    frame.TextRC(10, 3, "last row");
    EXPECT_EQ(frame.LastFilledRow(), 10);
    // Emptied again, the count falls back to the lowest text left.
    frame.TextRC(10, 3, "");
    frame.TextRC(4, 10, "");
    EXPECT_EQ(frame.LastFilledRow(), 1);
    // Rows cut off by a smaller row count no longer count.
    frame.TextRC(8, 2, "x");
    // Row 8 is cut off together with its text, leaving row 1 as the lowest filled one.
    frame.MaxRow(5);
    EXPECT_EQ(frame.LastFilledRow(), 1);
    frame.TextRC(1, 1, "");
    EXPECT_EQ(frame.LastFilledRow(), 0);
}

TEST_F(SpreadFrame, InsertedRowsPushTheRowsBelowDownAndOffTheEnd) {
    // First and last are inclusive and count from one. Inserting 3-4 moves r3 to row 5 and drops
    // r9 and r10 off the end; 9-30 is cut to the two rows left. A reversed range or a first row
    // below 1 changes nothing.
    const struct {
        int first;
        int last;
        std::vector<std::string> column;
    } cases[] = {
        {3, 4, {"r1", "r2", "", "", "r3", "r4", "r5", "r6", "r7", "r8"}},
        {4, 3, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        {0, 2, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        {10, 10, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", ""}},
        {9, 30, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "", ""}},
        {11, 12, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
    };
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    for (const auto& c : cases) {
        for (int row = 1; row <= 10; ++row) {
            frame.TextRC(row, 1, ("r" + std::to_string(row)).c_str());
            // A heading that still reads "stale" afterwards was not numbered again, which shows
            // where the renumbering began.
            view.QuickSetText(-1, row - 1, "stale");
        }
        frame.Modified(0);
        frame.InsertRows(c.first, c.last);
        EXPECT_EQ(FirstColumn(frame), c.column) << c.first << "-" << c.last;
        EXPECT_EQ(frame.MaxRow(), 10);
        // Looks at the arguments alone: 11-12 lies past the end and moves no row, yet the sheet
        // still counts as modified.
        const bool acted = c.first > 0 && c.last >= c.first;
        EXPECT_EQ(frame.Modified(), acted ? 1 : 0);
        // Row c.first has index c.first - 1, so c.first - 2 is the heading just above it. For 3-4
        // that is row 2, which must be untouched.
        if (acted) {
            // Headings from the first row given are numbered again.
            EXPECT_EQ(view.QuickGetText(-1, c.first - 2), std::string(c.first > 1 ? "stale" : ""));
            EXPECT_EQ(view.QuickGetText(-1, 9), std::string(c.first <= 10 ? "10" : "stale"));
        }
    }
}

TEST_F(SpreadFrame, ANewRowTakesTheDropListOfTheRowBelow) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    // Drop lists count columns from zero, so column index 1 here is column 2 in the TextRC calls.
    frame.AddDropList(1, "Kerb\nChannel\nFootpath\n");
    frame.TextRC(3, 2, "Kerb");
    frame.InsertRows(3, 3);
    CUGCell inserted;
    view.GetCell(1, 2, &inserted);
    EXPECT_EQ(inserted.GetCellType(), UGCT_DROPLIST);
    EXPECT_STREQ(inserted.GetLabelText(), "Kerb\nChannel\nFootpath\n");
    // Only the cell type and its list are copied to the new row; the text "Kerb" moves down to row
    // 4 with its own row.
    EXPECT_EQ(frame.TextRC(3, 2), "");
    EXPECT_EQ(frame.TextRC(4, 2), "Kerb");
    CUGCell plain;
    view.GetCell(0, 2, &plain);
    EXPECT_EQ(plain.GetCellType(), UGCT_NORMAL);
}

TEST_F(SpreadFrame, DeletedRowsCloseUpAndBlankRowsFillTheEnd) {
    // Deleting 3-4 moves r5 up to row 3 and leaves two blank rows at the end. 9-25 is cut to the
    // last two rows, while a reversed range or a negative first row leaves the sheet as it was.
    const struct {
        int first;
        int last;
        std::vector<std::string> column;
    } cases[] = {
        {3, 4, {"r1", "r2", "r5", "r6", "r7", "r8", "r9", "r10", "", ""}},
        {2, 1, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        {-1, 3, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        {9, 25, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "", ""}},
    };
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    for (const auto& c : cases) {
        for (int row = 1; row <= 10; ++row) {
            frame.TextRC(row, 1, ("r" + std::to_string(row)).c_str());
        }
        frame.DeleteRows(c.first, c.last);
        EXPECT_EQ(FirstColumn(frame), c.column) << c.first << "-" << c.last;
        EXPECT_EQ(frame.MaxRow(), 10);
        EXPECT_EQ(SideHeadings(view),
                  (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
}

TEST_F(SpreadFrame, DropListColumnsCountFromZeroAndHeadingsFromOne) {
    CSpreadFrame& frame = Frame();
    frame.MaxRow(4);
    // Index 0 for the drop list and column 1 for the heading mean the same column; both are
    // checked at grid column 0.
    frame.AddDropList(0, "Yes\nNo\n");
    frame.ColText(1, "Chainage");
    CSpreadView& view = ViewOf(frame);
    for (long row = 0; row < 4; ++row) {
        CUGCell cell;
        view.GetCell(0, row, &cell);
        EXPECT_EQ(cell.GetCellType(), UGCT_DROPLIST);
        EXPECT_STREQ(cell.GetLabelText(), "Yes\nNo\n");
    }
    EXPECT_STREQ(view.QuickGetText(0, -1), "Chainage");
    EXPECT_EQ(frame.ColText(1), "Chainage");
}

TEST_F(SpreadFrame, ColumnWidthsAreGivenInCharactersAndReadInPixels) {
    CSpreadFrame& frame = Frame();
    CClientDC dc(&ViewOf(frame));
    for (short characters : {1, 10, 25}) {
        // The width goes in as a number of characters and comes back as the pixel width of that
        // many X's in the view's device context. A value read back must therefore not be passed in
        // again as a width.
        frame.ColWidth(2, characters);
        EXPECT_EQ(frame.ColWidth(2),
                  dc.GetTextExtent(std::string(static_cast<std::size_t>(characters), 'X')).cx);
    }
    EXPECT_GT(frame.ColWidth(2), 25);
    frame.HdrHeight(40);
    EXPECT_EQ(frame.HdrHeight(), 40);
}

TEST_F(SpreadFrame, ReadOnlyBlocksStopAtTheFirstCellRefused) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    auto readOnly = [&](int row, int column) {
        // Takes the frame's row and column from one and turns them into grid indexes.
        CUGCell cell;
        view.GetCell(column - 1, row - 1, &cell);
        return cell.GetReadOnly() != FALSE;
    };
    EXPECT_EQ(frame.SetReadOnly(2, 2, 3, 4, 1), 1);
    EXPECT_TRUE(readOnly(2, 2));
    EXPECT_TRUE(readOnly(3, 4));
    EXPECT_FALSE(readOnly(4, 4));
    // Clears only part of the block set before, so cell (3, 4) has to stay read-only.
    EXPECT_EQ(frame.SetReadOnly(2, 2, 2, 3, 0), 1);
    EXPECT_FALSE(readOnly(2, 3));
    EXPECT_TRUE(readOnly(3, 3));
    // Past the last column: the cells before it are marked, then 0.
    EXPECT_EQ(frame.SetReadOnly(5, 9, 5, 11, 1), 0);
    EXPECT_TRUE(readOnly(5, 9));
    EXPECT_TRUE(readOnly(5, 10));
}

TEST_F(SpreadFrame, SheetsHaveTabsAndSwitchWithoutTakingTheFocus) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    frame.NumSheets(3);
    EXPECT_EQ(frame.NumSheets(), 3);
    EXPECT_EQ(view.GetTabWidth(), 250);
    frame.SheetName(1, "Stations");
    frame.SheetName(2, "Readings");
    // Three sheets exist but only two are named: a tab comes with its name, not with its sheet.
    EXPECT_EQ(view.GetNumberTabs(), 2);
    frame.Sheet(2, 0);
    EXPECT_EQ(frame.Sheet(), 2);
    EXPECT_EQ(frame.MaxRow(), 10);  // each new sheet is set up
    EXPECT_EQ(frame.ColText(10), "10");
    frame.TextRC(1, 1, "second sheet");
    frame.Sheet(1, 1);
    // Cell (1, 1) is read on another sheet than the one just written, so an empty text shows that
    // sheets keep separate cells.
    EXPECT_EQ(frame.TextRC(1, 1), "");
    frame.Sheet(2, 1);
    EXPECT_EQ(frame.TextRC(1, 1), "second sheet");
    frame.SetTabWidth(120);
    EXPECT_EQ(view.GetTabWidth(), 120);
}

TEST_F(SpreadFrame, TheFocusGoesToTheViewAndStaysPutWhileSheetsAreFilled) {
    CSpreadFrame& first = Frame("First");
    first.NumSheets(2);
    CSpreadFrame& second = Frame("Second");
    first.SetFocus();
    // Focus may take several rounds of messages to arrive, so the test waits for it. It stops here
    // if that fails, as the later checks would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &ViewOf(first); }));
    // A caller fills the other frame's sheets while the user works in the first.
    second.NumSheets(3);
    // Turning sheets in the second frame is what could pull the focus over; it must stay with the
    // view of the first.
    second.Sheet(3, 0);
    second.TextRC(1, 1, "filled");
    second.Sheet(1, 0);
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), &ViewOf(first));
    first.Sheet(2, 0);
    Pump();
    EXPECT_EQ(first.Sheet(), 2);
    EXPECT_EQ(CWnd::GetFocus(), &ViewOf(first));
}

TEST_F(SpreadFrame, ARefusedSheetCountIsReported) {
    CSpreadFrame& frame = Frame();
    // The error box takes its answer from this queue, so the answer has to be there before the
    // refused call. Afterwards the frame still has its one sheet.
    uiQueueAnswer(IDOK);
    frame.NumSheets(0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Unable to add required views");
    EXPECT_EQ(uiModalRecords().back().caption, "Error");
    EXPECT_EQ(uiModalRecords().back().type & MB_ICONERROR, MB_ICONERROR);
    EXPECT_EQ(frame.NumSheets(), 1);
    EXPECT_EQ(ViewOf(frame).GetTabWidth(), 250);
}

TEST_F(SpreadFrame, SelectedCellsAndTheCurrentCellAreHandedOut) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    view.GotoCell(2, 4);
    // The current cell is handed out with the grid's zero-based indexes, unlike the selected cells
    // below. Grid columns 1-2 and rows 2-3 come out there as columns 2-3 and rows 3-4.
    EXPECT_EQ(frame.GetCurrentRow(), 4);
    EXPECT_EQ(frame.GetCurrentCol(), 2);
    view.SelectRange(1, 2, 2, 3);
    long row = 0;
    int column = 0;
    std::vector<std::pair<long, int>> cells;
    // A result of 0 means a cell was delivered; any other value ends the loop. The cells come row
    // by row.
    for (int more = frame.EnumFirstSelected(&row, &column); more == 0;
         more = frame.EnumNextSelected(&row, &column)) {
        cells.emplace_back(row, column);
    }
    EXPECT_EQ(cells, (std::vector<std::pair<long, int>>{{3, 2}, {3, 3}, {4, 2}, {4, 3}}));
    // Positions the sheet interface has no use for read 0.
    frame.SelStartRow(5);
    EXPECT_EQ(frame.SelStartRow(), 0);
    EXPECT_EQ(frame.SelEndCol(), 0);
}

TEST_F(SpreadFrame, EditCommandsOfTheMainWindowReachTheSheet) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = ViewOf(frame);
    frame.TextRC(1, 1, "a");
    frame.TextRC(1, 2, "b");
    frame.Modified(0);
    view.SelectRange(0, 0, 1, 0);
    // Sent to the main window, not to the view, so the command has to be routed through the active
    // child frame. Copying leaves the sheet unmarked.
    main.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
    EXPECT_EQ(frame.Modified(), 0);
    // The copied block must no longer be selected; the paste then starts at the current cell,
    // column index 2 and row index 5, which is row 6, column 3.
    view.ClearSelections();
    view.GotoCell(2, 5);
    main.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    EXPECT_EQ(frame.TextRC(6, 3), "a");
    EXPECT_EQ(frame.TextRC(6, 4), "b");
    EXPECT_EQ(frame.Modified(), 1);
    frame.Modified(0);
    view.SelectRange(0, 0, 0, 0);
    view.GotoCell(0, 0);
    main.SendMessage(WM_COMMAND, ID_EDIT_CUT, 0);
    EXPECT_EQ(frame.TextRC(1, 1), "");
    EXPECT_EQ(frame.Modified(), 1);
}

TEST_F(SpreadFrame, AFrameTheUserClosesCallsItsCloseHookTwice) {
    CSpreadFrame& frame = Frame();
    frame.SetCloseHook(&HookCalls::Close);
    frame.SendMessage(WM_CLOSE);
    // A close by the user calls the hook twice and a teardown by the main window once, so a hook
    // has to bear being called again for the same frame.
    EXPECT_EQ(HookCalls::closes, 2);
    EXPECT_EQ(main.MDIGetActive(), nullptr);
    // One the main window takes down is only destroyed.
    HookCalls::Reset();
    Frame().SetCloseHook(&HookCalls::Close);
    main.DestroyWindow();
    EXPECT_EQ(HookCalls::closes, 1);
}

// A close hook that could not keep the sheet's data asks for the window to
// stay.
struct KeepingHook {
    static inline CSpreadFrame* frame = nullptr;
    // Records what KeepOpen answered at each call: true when the window will stay, false when it
    // is going down regardless.
    static inline std::vector<bool> answers;
    static void Close() { answers.push_back(frame->KeepOpen()); }
};

TEST_F(SpreadFrame, AHookThatCouldNotKeepTheDataKeepsTheWindowOpenUntilDestroyed) {
    CSpreadFrame& frame = Frame();
    KeepingHook::frame = &frame;
    KeepingHook::answers.clear();
    frame.SetCloseHook(&KeepingHook::Close);
    frame.SendMessage(WM_CLOSE);
    // The frame refused to close and still exists, so the reference stays usable for the second
    // half of the test.
    EXPECT_EQ(main.MDIGetActive(), &frame);
    EXPECT_EQ(KeepingHook::answers, std::vector<bool>{true});
    // Taken down with the main window it cannot stay, and the hook is told.
    main.DestroyWindow();
    EXPECT_EQ(KeepingHook::answers, (std::vector<bool>{true, false}));
}

TEST_F(SpreadFrame, HelpOpensTheTopicOfTheHelpFileBesideTheLibrary) {
    CSpreadFrame& frame = Frame();
    // The application object is shared by all tests in the process, so its path is put back at the
    // end.
    const std::string saved = spreadApp().m_helpFilePath;
    spreadApp().m_helpFilePath = Path("lib/libSpread.chm");
    std::filesystem::create_directories(Path("lib/Tevan6/Survey/Reductions_Menu"));
    // Only the topic page is written, under a folder named like the help file. The record still
    // names Tevan6.chm in the library's folder, which comes from m_helpFilePath with the file name
    // replaced.
    env.folder.Write("lib/Tevan6/Survey/Reductions_Menu/Levelling_Menu.htm", "<html></html>");
    uiClearAnswers();
    ugPressKey(ViewOf(frame), VK_F1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].caption, Path("lib/Tevan6.chm"));
    EXPECT_EQ(uiModalRecords()[0].text, "Survey/Reductions_Menu/Levelling_Menu.htm");

    uiClearAnswers();
    frame.SetHelpFile("Missing", "Survey/Reductions_Menu/Levelling_Menu.htm");
    EXPECT_TRUE(frame.SendMessage(WM_HELP));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // rfind with position 0 matches at the start only, so this checks how the message begins and
    // leaves the rest open.
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Unable to open help file " + Path("lib/Missing.chm") + "\n", 0),
              0u);
    spreadApp().m_helpFilePath = saved;
}

TEST_F(SpreadFrame, VersionComesFromTheLibrary) {
    EXPECT_EQ(spreadGetAppVersion(), "6.5.0.0");
}

}  // namespace
