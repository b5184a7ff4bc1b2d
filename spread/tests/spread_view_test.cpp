/*
 * Drives the grid view as a user would, with keys, clicks, tabs and the context menu, and checks
 * the results through the frame. Menus and dialogs take their answers from a queue in the order
 * they open, so a test queues the whole sequence before the click that starts it. Mouse helpers
 * and view calls use the grid's zero-based column and row, with -1 for a heading, while the
 * frame's cell calls count from one, row first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "platform/grid/grid_input.h"
#include "spread_fixture.h"
#include "spread_view.h"

namespace {

struct SpreadView : SpreadTest {
    CSpreadView& View(CSpreadFrame& frame) { return *dynamic_cast<CSpreadView*>(frame.GetPane()); }
    // Opens the context menu over the cell and picks the command (0: none).
    std::string Menu(CSpreadView& view, int col, long row, int pick = 0) {
        // Drops the records of earlier menus as well, so the text returned below belongs to this
        // click.
        uiClearAnswers();
        // A queued IDCANCEL closes the menu without a command, which lets a test read the entries
        // alone.
        uiQueueAnswer(pick != 0 ? IDOK : IDCANCEL, pick != 0 ? std::to_string(pick) : "");
        ugRightClick(view, col, row);
        for (const ModalRecord& record : uiModalRecords()) {
            if (record.kind == "Menu") {
                return record.text;
            }
        }
        return "no menu";
    }
    static inline bool s_editingAtHook = false;
    // Hooks get no argument, so the view to look at is left here; a test must set it before it
    // installs NoteEdit.
    static inline CSpreadView* s_view = nullptr;
    static void NoteEdit() {
        ++HookCalls::edits;
        s_editingAtHook = ugIsEditing(*s_view) != FALSE;
    }
};

TEST_F(SpreadView, TypingOrF2StartsAnEditAfterTheEditHook) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    s_view = &view;
    frame.TextRC(2, 2, "old");
    frame.Modified(0);
    frame.SetEditHook(&SpreadView::NoteEdit);
    view.GotoCell(1, 1);

    // A typed character opens the editor and replaces the old text. The hook has already run by
    // then, and it saw no edit in progress.
    ugType(view, "7");
    std::string text;
    ASSERT_TRUE(ugIsEditing(view, &text));
    EXPECT_EQ(text, "7");
    EXPECT_EQ(HookCalls::edits, 1);
    EXPECT_FALSE(s_editingAtHook);
    ugType(view, "5");
    ugPressKey(view, VK_RETURN);
    EXPECT_FALSE(ugIsEditing(view));
    EXPECT_EQ(frame.TextRC(2, 2), "75");
    EXPECT_EQ(frame.Modified(), 1);

    frame.Modified(0);
    view.GotoCell(1, 1);
    // F2 opens the editor on the text the cell holds, so nothing is replaced.
    ugPressKey(view, VK_F2);
    ASSERT_TRUE(ugIsEditing(view, &text));
    EXPECT_EQ(text, "75");
    // The sheet is marked as soon as an edit starts; leaving with Escape restores the text but
    // does not prevent the mark.
    EXPECT_EQ(frame.Modified(), 1);
    ugPressKey(view, VK_ESCAPE);
    EXPECT_EQ(frame.TextRC(2, 2), "75");

    ugDoubleClick(view, 3, 4);
    EXPECT_TRUE(ugIsEditing(view));
    ugPressKey(view, VK_ESCAPE);
    // One call for each of the three edits started, by typing, F2 and double click; the second
    // character and the Return key add none.
    EXPECT_EQ(HookCalls::edits, 3);
}

TEST_F(SpreadView, HeadingClicksSelectWholeColumnsAndRows) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    // Row -1 is the top heading, so the click selects column index 2 over all ten rows.
    ugClick(view, 2, -1);
    for (long row = 0; row < 10; ++row) {
        EXPECT_TRUE(view.IsSelected(2, row)) << row;
        EXPECT_FALSE(view.IsSelected(3, row)) << row;
    }
    ugClick(view, -1, 4);
    for (int col = 0; col < 10; ++col) {
        EXPECT_TRUE(view.IsSelected(col, 4)) << col;
        EXPECT_FALSE(view.IsSelected(col, 5)) << col;
    }
    // Cell (2, 0) belonged to the column chosen first, so the row click has replaced that
    // selection instead of adding to it.
    EXPECT_FALSE(view.IsSelected(2, 0));
}

TEST_F(SpreadView, TheMenuOffersTheClipboardAndFilesOnCellsOnly) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    // A separator, added as item 0 without text, appears as # in the recorded menu.
    EXPECT_EQ(Menu(view, 1, 1),
              "Cu&t,&Copy,&Paste,#,&Insert Rows,&Delete Rows,#,&Read CSV File,&Write CSV File");
    EXPECT_EQ(Menu(view, -1, 1), "&Insert Rows,&Delete Rows");
    EXPECT_EQ(Menu(view, 1, -1), "no menu");
}

TEST_F(SpreadView, TheKerbSelectorIsOfferedFromItsSheetOnAndNotInTheFirstColumn) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.NumSheets(5);
    frame.AllowKerbsMenu(4, &HookCalls::Kerb);
    // Sheets count from one here and columns from zero. Sheet 3 comes before the one allowed,
    // column 0 is left out, and column -1 is the side heading, whose menu is shorter.
    const struct {
        int sheet;
        int col;
        long row;
        bool offered;
    } cases[] = {
        {3, 1, 0, false}, {4, 1, 0, true}, {5, 2, 3, true}, {4, 0, 0, false}, {4, -1, 0, false},
    };
    for (const auto& c : cases) {
        frame.Sheet(c.sheet, 1);
        const std::string menu = Menu(view, c.col, c.row);
        EXPECT_EQ(menu.find("&Kerb Selector") != std::string::npos, c.offered)
            << "sheet " << c.sheet << " column " << c.col << ": " << menu;
    }
    frame.Sheet(5, 1);
    Menu(view, 2, 3, kSpreadKerbSelector);
    // The click at column index 2, row index 3 reaches the callback as row 4, column 3.
    EXPECT_EQ(HookCalls::kerbRow, 4);
    EXPECT_EQ(HookCalls::kerbColumn, 3);
    frame.AllowKerbsMenu(-1, nullptr);
    EXPECT_EQ(Menu(view, 2, 3).find("&Kerb Selector"), std::string::npos);
}

TEST_F(SpreadView, ABlockIsCopiedAndPastedThroughTheMenuAndTheKeys) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.TextRC(1, 1, "a1");
    frame.TextRC(1, 2, "b1");
    frame.TextRC(2, 1, "a2");
    frame.TextRC(2, 2, "b2");
    frame.Modified(0);
    ugClick(view, 0, 0);
    // The shift click stretches the selection from the first cell to this one, giving a block of
    // two by two.
    ugClick(view, 1, 1, UG_INPUT_SHIFT);
    Menu(view, 1, 1, static_cast<int>(ID_EDIT_COPY));
    EXPECT_EQ(frame.Modified(), 0);
    ugClick(view, 3, 5);
    Menu(view, 3, 5, static_cast<int>(ID_EDIT_PASTE));
    // Column index 3, row index 5 is row 6, column 4; the block's far corner lands in row 7,
    // column 5.
    EXPECT_EQ(frame.TextRC(6, 4), "a1");
    EXPECT_EQ(frame.TextRC(7, 5), "b2");
    EXPECT_EQ(frame.Modified(), 1);
    // Rows 6 and 7 hold text now, but row 3 is empty and ends the count at 2.
    EXPECT_EQ(frame.LastRow(1), 2);

    // The keys: Ctrl+X takes the block away, Ctrl+V puts it elsewhere; both mark the sheet.
    frame.Modified(0);
    ugClick(view, 3, 5);
    ugClick(view, 4, 6, UG_INPUT_SHIFT);
    ugPressKey(view, 'X', UG_INPUT_CONTROL);
    EXPECT_EQ(frame.TextRC(6, 4), "");
    EXPECT_EQ(frame.Modified(), 1);
    frame.Modified(0);
    // Row index 8 leaves just the two rows the block needs, 9 and 10.
    ugClick(view, 0, 8);
    ugPressKey(view, 'V', UG_INPUT_CONTROL);
    EXPECT_EQ(frame.TextRC(9, 1), "a1");
    EXPECT_EQ(frame.TextRC(10, 2), "b2");
    EXPECT_EQ(frame.Modified(), 1);
}

TEST_F(SpreadView, RowsAreInsertedAndDeletedAtTheSelectedRows) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    auto fill = [&] {
        for (int row = 1; row <= 10; ++row) {
            frame.TextRC(row, 1, ("r" + std::to_string(row)).c_str());
        }
    };
    auto column = [&] {
        std::vector<std::string> texts;
        for (int row = 1; row <= frame.MaxRow(); ++row) {
            texts.push_back(frame.TextRC(row, 1));
        }
        return texts;
    };
    fill();
    frame.Modified(0);
    // Rows 5 and then 4 chosen: the span runs from the smaller row.
    ugClick(view, 0, 4);
    ugClick(view, 0, 3, UG_INPUT_CONTROL);
    // The span is rows 4 to 5, so two blank rows go in at row 4, r4 moves to row 6, and r9 and r10
    // drop off the end.
    Menu(view, -1, 3, kSpreadInsertRows);
    EXPECT_EQ(column(), (std::vector<std::string>{"r1", "r2", "r3", "", "", "r4", "r5", "r6", "r7", "r8"}));
    EXPECT_EQ(frame.Modified(), 1);
    EXPECT_STREQ(view.QuickGetText(-1, 9), "10");

    // The insert lost two rows, so the column is filled again before the delete.
    fill();
    ugClick(view, 1, 2);
    ugClick(view, 2, 3, UG_INPUT_SHIFT);
    // The block covers only columns 2 and 3, yet whole rows 3 and 4 go, as the change in column 1
    // shows.
    Menu(view, 2, 3, kSpreadDeleteRows);
    EXPECT_EQ(column(), (std::vector<std::string>{"r1", "r2", "r5", "r6", "r7", "r8", "r9", "r10", "", ""}));
    EXPECT_EQ(frame.MaxRow(), 10);
    EXPECT_EQ(frame.LastRow(1), 8);
}

TEST_F(SpreadView, ADropListChoiceMarksTheSheetButKeepsTheCountedRows) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    for (int row = 1; row <= 5; ++row) {
        frame.TextRC(row, 2, "data");
    }
    frame.AddDropList(0, "Kerb\nChannel\nFootpath\n");
    frame.Modified(0);
    frame.SetEditHook(&HookCalls::Edit);
    EXPECT_EQ(frame.LastRow(1), 5);

    // Row index 5 is row 6, the first empty one, so a choice made there could raise the count.
    ugClickButton(view, 0, 5);
    std::vector<std::string> entries;
    ASSERT_TRUE(ugIsDropListOpen(view, &entries));
    EXPECT_EQ(entries, (std::vector<std::string>{"Kerb", "Channel", "Footpath"}));
    // The list opens on its first entry, and one step down picks the second.
    ugPressKey(view, VK_DOWN);
    ugPressKey(view, VK_RETURN);
    EXPECT_FALSE(ugIsDropListOpen(view));
    EXPECT_EQ(frame.TextRC(6, 1), "Channel");
    EXPECT_EQ(frame.Modified(), 1);
    // A drop list choice marks the sheet without calling the edit hook or dropping the kept row
    // count. LastRow stays at 5 until the sheet is turned to again, and then gives 6.
    EXPECT_EQ(HookCalls::edits, 0);
    EXPECT_EQ(frame.LastRow(1), 5);
    frame.Sheet(1, 1);
    EXPECT_EQ(frame.LastRow(1), 6);
}

TEST_F(SpreadView, ATabClickShowsItsSheet) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.NumSheets(2);
    frame.SheetName(1, "Alignment");
    frame.SheetName(2, "Kerbs");
    frame.Sheet(2, 0);
    frame.TextRC(1, 1, "kerb sheet");
    // Tabs count from zero, so tab 0 is sheet 1.
    ASSERT_TRUE(ugClickTab(view, 0));
    EXPECT_EQ(frame.Sheet(), 1);
    int current = -1;
    EXPECT_EQ(ugTabs(view, &current), (std::vector<std::string>{"Alignment", "Kerbs"}));
    EXPECT_EQ(current, 0);
    ASSERT_TRUE(ugClickTab(view, 1));
    EXPECT_EQ(frame.TextRC(1, 1), "kerb sheet");
}

TEST_F(SpreadView, TheRowsInUseAreThoseOfTheSheetATabClickShows) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.NumSheets(2);
    frame.SheetName(1, "Crossfalls");
    frame.SheetName(2, "Widths");
    frame.Sheet(2, 0);
    for (int row : {1, 2, 3, 4, 7}) {
        frame.TextRC(row, 2, "w");
    }
    frame.Sheet(1, 0);
    frame.TextRC(1, 1, "c");
    frame.TextRC(2, 1, "c");
    // Counted on the first sheet, then the user turns to the other by its tab.
    ASSERT_EQ(frame.LastRow(1), 2);
    ASSERT_EQ(frame.LastFilledRow(), 2);
    ASSERT_TRUE(ugClickTab(view, 1));
    ASSERT_EQ(frame.Sheet(), 2);
    EXPECT_EQ(frame.LastRow(1), 4);
    EXPECT_EQ(frame.LastFilledRow(), 7);
    ASSERT_TRUE(ugClickTab(view, 0));
    EXPECT_EQ(frame.LastFilledRow(), 2);
    EXPECT_EQ(frame.LastRow(1), 2);
}

TEST_F(SpreadView, CsvFilesRoundTripThroughTheMenu) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.MaxRow(6);
    frame.MaxCol(3);
    frame.TextRC(1, 1, "Ch 0+000");
    frame.TextRC(1, 2, "12.345");
    frame.TextRC(1, 3, "kerb, left");
    frame.TextRC(3, 1, "say \"hi\"");  // row 2 is empty and kept
    frame.TextRC(3, 3, std::string(300, 'z').c_str());
    frame.Modified(0);
    const std::string path = Path("sheet.csv");

    uiClearAnswers();
    // The first answer picks the menu command, the second names the file in the dialog that
    // follows.
    uiQueueAnswer(IDOK, std::to_string(kSpreadWriteCsv));
    uiQueueAnswer(IDOK, path);
    ugRightClick(view, 0, 0);
    // The comma and the quotes force quoting, with inner quotes doubled. Empty row 2 becomes a
    // bare line end and the empty cell in row 3 leaves two commas together, while the unused rows
    // 4 to 6 are not written.
    EXPECT_EQ(env.folder.Read("sheet.csv"), "Ch 0+000,12.345,\"kerb, left\"\r\n\r\n\"say \"\"hi\"\"\",," +
                                                std::string(300, 'z') + "\r\n");
    EXPECT_EQ(frame.Modified(), 0);
    char folder[MAX_PATH] = "";
    coreGetJobDefault("File Paths", "csv", "", folder, MAX_PATH);
    // The folder chosen is remembered as a job default, with a slash at its end.
    EXPECT_EQ(std::string(folder), env.folder.Path() + "/");

    for (int row = 1; row <= 6; ++row) {
        // Text in each row of column 2 shows that reading also empties cells the file has no value
        // for: row 2 is blank in the file and row 4 lies past its end.
        frame.TextRC(row, 2, "stale");
    }
    frame.Modified(0);
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(kSpreadReadCsv));
    uiQueueAnswer(IDOK, path);
    ugRightClick(view, 0, 0);
    EXPECT_EQ(frame.TextRC(1, 3), "kerb, left");
    EXPECT_EQ(frame.TextRC(2, 2), "");
    EXPECT_EQ(frame.TextRC(3, 1), "say \"hi\"");
    EXPECT_EQ(frame.TextRC(3, 3), std::string(300, 'z'));
    EXPECT_EQ(frame.TextRC(4, 2), "");
    EXPECT_EQ(frame.MaxRow(), 6);
    EXPECT_EQ(frame.Modified(), 1);
    // Row 2 is empty again after reading, so the count ends at row 1.
    EXPECT_EQ(frame.LastRow(1), 1);
}

TEST_F(SpreadView, ACsvFileLongerOrWiderThanTheSheetFillsWhatFits) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.MaxRow(2);
    frame.MaxCol(2);
    // Four lines of up to three fields meet a sheet of two by two: the third field and the last
    // two lines are dropped, and the short line "d" leaves its second cell empty. The sheet does
    // not grow.
    env.folder.Write("wide.csv", "a,b,c\nd\ne,f\ng,h\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(kSpreadReadCsv));
    uiQueueAnswer(IDOK, Path("wide.csv"));
    ugRightClick(view, 0, 0);
    EXPECT_EQ(frame.TextRC(1, 1), "a");
    EXPECT_EQ(frame.TextRC(1, 2), "b");
    EXPECT_EQ(frame.TextRC(2, 1), "d");
    EXPECT_EQ(frame.TextRC(2, 2), "");
    EXPECT_EQ(frame.MaxRow(), 2);
}

TEST_F(SpreadView, ACancelledOrFailedCsvFileLeavesEverything) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.TextRC(1, 1, "kept");
    frame.Modified(0);
    env.folder.Write("old.csv", "old contents\r\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(kSpreadReadCsv));
    uiQueueAnswer(IDCANCEL);
    ugRightClick(view, 0, 0);
    EXPECT_EQ(frame.TextRC(1, 1), "kept");
    EXPECT_EQ(frame.Modified(), 0);

    // A write that fails on the way keeps the old file and says so.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? 28 : 0; });
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(kSpreadWriteCsv));
    uiQueueAnswer(IDOK, Path("old.csv"));
    uiQueueAnswer(IDYES);  // replace it
    // Acknowledges the error message, the last box to open.
    uiQueueAnswer(IDOK);
    ugRightClick(view, 0, 0);
    // The fault is global and would also hit later file writes, so it is taken out right after the
    // click.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(env.folder.Read("old.csv"), "old contents\r\n");
    EXPECT_EQ(uiModalRecords().back().text, "Error writing to selected file");
}

}  // namespace

TEST_F(SpreadView, UpdateDataTakesTheTextBeingTypedIntoTheSheet) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.TextRC(1, 1, "old");
    view.GotoCell(0, 0);
    ugType(view, "42.5");
    ASSERT_TRUE(ugIsEditing(view));
    // Until the edit ends the sheet holds the old text.
    EXPECT_EQ(frame.TextRC(1, 1), "old");
    // Ends the edit and stores its text, so a caller should do this before reading cells the user
    // may still be typing in.
    EXPECT_TRUE(frame.UpdateData());
    EXPECT_FALSE(ugIsEditing(view));
    EXPECT_EQ(frame.TextRC(1, 1), "42.5");
    EXPECT_DOUBLE_EQ(frame.NumberRC(1, 1), 42.5);
    EXPECT_EQ(frame.Modified(), 1);
    // Nothing being edited: nothing changes.
    EXPECT_TRUE(frame.UpdateData());
    EXPECT_TRUE(frame.UpdateData(FALSE));
    EXPECT_EQ(frame.TextRC(1, 1), "42.5");
}

TEST_F(SpreadView, TurningToTheSheetShownTakesTheTextBeingTypedIntoIt) {
    CSpreadFrame& frame = Frame();
    CSpreadView& view = View(frame);
    frame.TextRC(1, 1, "old");
    view.GotoCell(0, 0);
    ugType(view, "7.25");
    ASSERT_TRUE(ugIsEditing(view));
    // Sheet 1 is already shown, so no sheet changes, but the edit is still finished and its text
    // kept.
    frame.Sheet(1, 0);
    EXPECT_FALSE(ugIsEditing(view));
    EXPECT_EQ(frame.TextRC(1, 1), "7.25");
}
