// CSV files of a grid window through its context menu and the file dialogs.

#include "core/grid_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "grid_window_fixture.h"

namespace {

// Sets up a text sheet of 8 rows and 4 columns with the CSV commands allowed in the menu. The
// column width of 400 leaves room for the 300-character text used below.
class GridCsvTest : public GridWindowTestOf<CGridWindow> {
protected:
    void SetUp() override {
        // The base class creates the window and the test folder, so it has to run before the grid
        // is touched.
        GridWindowTestOf<CGridWindow>::SetUp();
        grid.EnableMenu(TRUE);
        grid.AllowIOMenu(1);
        grid.SetMaxRow(8);
        grid.SetMaxCol(4);
        for (int col = 1; col <= 4; ++col)
            grid.SetColumn(col, GRIDCOL_TEXT, 400, "Col");
    }
    // The menu command on the first cell, the file dialog answered with path.
    void Command(int command, const std::string& path, bool replace = false) {
        // Clearing also drops the records of earlier boxes, so ErrorsShown afterwards reports this
        // command only.
        uiClearAnswers();
        // The answers are used up in the order they are queued: the menu choice, the file name,
        // then the consent to overwrite. Pass replace when the file to be written already exists.
        uiQueueAnswer(IDOK, std::to_string(command));
        uiQueueAnswer(IDOK, path);
        if (replace)
            uiQueueAnswer(IDYES);
        ugRightClick(grid, 0, 0);
    }
    std::string Path(const char* name) const { return env.folder.Path(name); }
};

TEST_F(GridCsvTest, ASheetWrittenAndReadBackKeepsEveryCellExactly) {
    const std::string longText(300, 'z');
    // Column 4 stays empty and is written all the same.
    grid.SetTextRC(1, 1, "Pipe, main");
    grid.SetTextRC(1, 2, "6\" dia");
    grid.SetTextRC(1, 3, "line one\r\nline two");
    grid.SetTextRC(2, 1, "MH1");
    // Row 3 is empty; rows after it still count.
    grid.SetTextRC(4, 2, longText.c_str());
    grid.SetTextRC(5, 1, "end");
    Command(CGridWindow::kMenuWriteCsv, Path("table.csv"));
    // A row with any text is written with all four columns, the wholly empty row 3 as a bare line
    // end, and rows 6 to 8 after the last text not at all.
    EXPECT_EQ(env.folder.Read("table.csv"),
              "\"Pipe, main\",\"6\"\" dia\",\"line one\r\nline two\",\r\n"
              "MH1,,,\r\n"
              "\r\n"
              "," +
                  longText +
                  ",,\r\n"
                  "end,,,\r\n");
    EXPECT_EQ(grid.GetLastCsvPath(), Path("table.csv"));
    char folder[MAX_PATH] = "";
    coreGetDefault("File Paths", "csv", "", folder, MAX_PATH);
    EXPECT_EQ(std::string(folder), env.folder.Path() + "/");
    // Writing leaves the modified flag alone, while reading, further down, sets it.
    EXPECT_FALSE(grid.GetModifiedFlag());

    grid.Clear();
    // This cell lies beyond the last row of the file, so it shows whether reading also empties
    // what the file does not cover.
    grid.SetTextRC(8, 4, "stale");
    Command(CGridWindow::kMenuReadCsv, "table.csv");  // a name alone is found in the remembered folder
    EXPECT_EQ(grid.GetTextRC(1, 1), "Pipe, main");
    EXPECT_EQ(grid.GetTextRC(1, 2), "6\" dia");
    EXPECT_EQ(grid.GetTextRC(1, 3), "line one\r\nline two");
    EXPECT_EQ(grid.GetTextRC(2, 1), "MH1");
    EXPECT_EQ(grid.GetTextRC(3, 1), "");
    EXPECT_EQ(grid.GetTextRC(4, 2), longText);
    EXPECT_EQ(grid.GetTextRC(5, 1), "end");
    EXPECT_EQ(grid.GetTextRC(8, 4), "");
    EXPECT_TRUE(grid.GetModifiedFlag());
    EXPECT_TRUE(ErrorsShown().empty());
}

TEST_F(GridCsvTest, AnEmptySheetWritesAnEmptyFileAndTrailingEmptyRowsAreNotWritten) {
    Command(CGridWindow::kMenuWriteCsv, Path("empty.csv"));
    EXPECT_EQ(env.folder.Read("empty.csv"), "");
    // The empty row 1 has to be written as an empty line, or the text would come back one row too
    // high.
    grid.SetTextRC(2, 1, "only");
    Command(CGridWindow::kMenuWriteCsv, Path("empty.csv"), true);
    EXPECT_EQ(env.folder.Read("empty.csv"), "\r\nonly,,,\r\n");
}

TEST_F(GridCsvTest, AFileLongerOrWiderThanTheSheetFillsWhatFits) {
    grid.SetMaxRow(2);
    grid.SetMaxCol(2);
    // Three rows of up to three fields meet a sheet of two by two: "c" and the row "e,f" are
    // dropped, the sheet does not grow, and the short row "d" leaves its second cell empty. Lines
    // ending in a bare newline are read too.
    env.folder.Write("wide.csv", "a,b,c\nd\ne,f\n");
    Command(CGridWindow::kMenuReadCsv, Path("wide.csv"));
    EXPECT_EQ(grid.GetTextRC(1, 1), "a");
    EXPECT_EQ(grid.GetTextRC(1, 2), "b");
    EXPECT_EQ(grid.GetTextRC(2, 1), "d");
    EXPECT_EQ(grid.GetTextRC(2, 2), "");
    EXPECT_EQ(grid.GetMaxRow(), 2);
    EXPECT_EQ(grid.GetMaxCol(), 2);
}

TEST_F(GridCsvTest, ACancelledDialogChangesNothingAndAFailedWriteKeepsTheOldFile) {
    grid.SetTextRC(1, 1, "kept");
    // Queued by hand because Command always confirms the file dialog.
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::to_string(CGridWindow::kMenuReadCsv));
    uiQueueAnswer(IDCANCEL);
    ugRightClick(grid, 0, 0);
    EXPECT_EQ(grid.GetTextRC(1, 1), "kept");
    EXPECT_FALSE(grid.GetModifiedFlag());
    EXPECT_EQ(grid.GetLastCsvPath(), "");

    // A path that opens but cannot be read (a folder) shows the failure and keeps the sheet.
    std::filesystem::create_directory(Path("folder.csv"));
    Command(CGridWindow::kMenuReadCsv, Path("folder.csv"));
    EXPECT_EQ(grid.GetTextRC(1, 1), "kept");
    EXPECT_FALSE(grid.GetModifiedFlag());
    EXPECT_EQ(ErrorsShown(), std::vector<std::string>{"Unable to open selected file"});

    env.folder.Write("old.csv", "old contents\r\n");
    // Makes the Sync step of the write fail with a non-zero error number and lets the other steps
    // through. The old contents must still be there afterwards.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? 28 : 0; });
    Command(CGridWindow::kMenuWriteCsv, Path("old.csv"), true);
    // The hook is set through a free function and would outlast this test, so it is removed as
    // soon as the command has run.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(env.folder.Read("old.csv"), "old contents\r\n");
    EXPECT_EQ(ErrorsShown(), std::vector<std::string>{"Error writing to selected file"});
}

}  // namespace
