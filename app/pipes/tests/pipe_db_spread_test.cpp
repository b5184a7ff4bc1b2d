/*
 * Checks that the pipe sheet shows tables as stored and saves edits whole, from a few rows to five
 * thousand, and that a failed save loses nothing. Tests fill tables with numbered pipes, change
 * cells through TextRC, save with SaveDatabase or by switching databases, and compare the file
 * record by record. Saving changed rows asks first, so an answer is queued before each such step.
 * SaveDatabase returns 0 on success and -1 on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "pipe_db_spread_fixture.h"

namespace {

using PipeSheet = PipeSheetTest;

void ExpectSamePipes(const std::vector<PipeDbRecord>& read, const std::vector<PipeDbRecord>& expected) {
    // Equal sizes are required before the loop, which indexes both lists by the same number.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_TRUE(SamePipe(read[i], expected[i])) << "record " << i + 1 << " " << read[i].name;
}

TEST_F(PipeSheet, OpensOnceWithItsColumnsAndShowsTheFirstDatabase) {
    // The axis labels are stored before the sheet opens, as its headings are built from them.
    // Which pair applies depends on the hemisphere: E and N, or Y and X, giving E-Start or Y-Start
    // in column 2.
    coreSetDefault("Global", "NHAxisLabel", "E,N,Z");
    coreSetDefault("Global", "SHAxisLabel", "Y,X,Z");
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 3);
    ListDatabases({{"Gas", MakeTable("gas", pipes)}, {"Water", MakeTable("water", NumberedPipes(7, 9))}});
    CPipeDbSpread& sheet = Open();
    // Opening again returns the sheet already open instead of making a second one.
    EXPECT_EQ(pipeDbOpenSheet(&Frame()), &sheet);
    std::string title;
    sheet.GetWindowText(title);
    EXPECT_EQ(title, "Pipe Database");
    EXPECT_EQ(sheet.MaxCol(), 11);
    EXPECT_GE(sheet.MaxRow(), 1000);
    const char* letters = dbfGetHemisphere() ? "EN" : "YX";
    const std::vector<std::string> headings = {"Name", std::string(1, letters[0]) + "-Start",
                                               std::string(1, letters[1]) + "-Start", "Inv-Start",
                                               std::string(1, letters[0]) + "-End", std::string(1, letters[1]) + "-End",
                                               "Inv-End", "Type", "Width / Diam", "Height", "No."};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(sheet.ColText(column), headings[column - 1]);
    EXPECT_EQ(BarNames(sheet), (std::vector<std::string>{"Gas", "Water"}));
    EXPECT_EQ(sheet.Bar().List().GetCurSel(), 0);
    EXPECT_TRUE(sheet.Bar().HasActiveDatabase());
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(SamePipe(ShownPipe(sheet, row), pipes[row - 1])) << row;
    EXPECT_TRUE(RowEmpty(sheet, 4));
    // Filling the sheet from a table must not count as a change, or every switch would ask to
    // save.
    EXPECT_EQ(sheet.Modified(), 0);
    // The bar sits above the grid.
    RECT bar{}, grid{};
    sheet.Bar().GetWindowRect(&bar);
    sheet.GetPane()->GetWindowRect(&grid);
    EXPECT_LE(bar.bottom, grid.top);
    EXPECT_GT(bar.bottom, bar.top);
}

TEST_F(PipeSheet, SwitchingSavesTheShownDatabaseAskedAndShowsTheChosenOne) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 3));
    const std::vector<PipeDbRecord> water = NumberedPipes(7, 8);
    ListDatabases({{"Gas", gas}, {"Water", MakeTable("water", water)}});
    CPipeDbSpread& sheet = Open();
    // Only the name in row 2 changes, so the saved table must equal the old one except for its
    // second record.
    sheet.TextRC(2, 1, "Renamed");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Choose(sheet, 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Do you want to save your changes?"}));
    std::vector<PipeDbRecord> saved = NumberedPipes(1, 3);
    std::strcpy(saved[1].name, "Renamed");
    ExpectSamePipes(ReadTable(gas), saved);
    EXPECT_EQ(sheet.Bar().CurrentIndex(), 1);
    // Water has two pipes and Gas three, so row 3 must be cleared when the sheet switches.
    EXPECT_TRUE(SamePipe(ShownPipe(sheet, 2), water[1]));
    EXPECT_TRUE(RowEmpty(sheet, 3));
    // Unchanged, a switch asks nothing; No keeps the table.
    uiClearAnswers();
    Choose(sheet, 0);
    EXPECT_TRUE(Boxes().empty());
    sheet.TextRC(1, 1, "Dropped");
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    Choose(sheet, 1);
    ExpectSamePipes(ReadTable(gas), saved);
}

TEST_F(PipeSheet, ACountBelowTwoShowsAndSavesAsOnePipe) {
    std::vector<PipeDbRecord> pipes = NumberedPipes(1, 2);
    // The stored count of 0 is shown as 1, and the first save writes it back as 1.
    pipes[0].count = 0;
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    EXPECT_EQ(sheet.TextRC(1, 11), "1");
    // Typed counts are cut to whole numbers and kept between 1 and 99999: 7.9 saves as 7, 1e12 as
    // 99999, and empty, zero or negative text as 1.
    const struct {
        const char* typed;
        std::int32_t saved;
    } cases[] = {{"0", 1}, {"", 1}, {"-3", 1}, {"2", 2}, {"7.9", 7}, {"1e12", 99999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        sheet.TextRC(2, 11, c.typed);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        EXPECT_EQ(sheet.SaveDatabase(0), 0);
        const std::vector<PipeDbRecord> read = ReadTable(gas);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].count, 1);
        EXPECT_EQ(read[1].count, c.saved);
        // The sheet has no column for this size, and it is 0 in the saved record.
        EXPECT_EQ(read[1].insideSize1, 0);
    }
}

TEST_F(PipeSheet, FiveThousandPipesAreShownAndSavedWhole) {
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 5000);
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}, {"Small", MakeTable("small", NumberedPipes(1, 2))}});
    CPipeDbSpread& sheet = Open();
    // The sheet grows past its normal length for a large table and still leaves spare rows below
    // the last pipe.
    EXPECT_GE(sheet.MaxRow(), 5000 + CPipeDbSpread::kSpareRows);
    EXPECT_TRUE(SamePipe(ShownPipe(sheet, 5000), pipes.back()));
    EXPECT_TRUE(RowEmpty(sheet, 5001));
    sheet.TextRC(4999, 1, "Changed");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_EQ(sheet.SaveDatabase(0), 0);
    std::vector<PipeDbRecord> saved = pipes;
    // Row 4999 of the sheet is index 4998 here.
    std::strcpy(saved[4998].name, "Changed");
    ExpectSamePipes(ReadTable(gas), saved);
    // A shorter database leaves nothing of the longer one.
    uiQueueAnswer(IDNO);
    Choose(sheet, 1);
    EXPECT_TRUE(RowEmpty(sheet, 3));
    EXPECT_TRUE(RowEmpty(sheet, 5000));
    // The last used row must drop to that of the short table, not stay at a row of the long one.
    EXPECT_EQ(sheet.LastUsedRow(), 2);
}

TEST_F(PipeSheet, RowsBelowAnEmptyRowAreSavedWithTheEmptyRowAsARecord) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 2));
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    // Row 3 is left empty on purpose. Saving keeps row positions, so row 4 becomes record 4 and
    // the gap becomes a blank record with a count of 1.
    sheet.TextRC(4, 1, "Below");
    sheet.TextRC(4, 2, "12.5");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_EQ(sheet.SaveDatabase(0), 0);
    const std::vector<PipeDbRecord> read = ReadTable(gas);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_STREQ(read[2].name, "");
    EXPECT_EQ(read[2].y1, 0);
    EXPECT_EQ(read[2].count, 1);
    EXPECT_STREQ(read[3].name, "Below");
    EXPECT_EQ(read[3].y1, 12.5);
}

TEST_F(PipeSheet, AWriteThatFailsKeepsTheOldTableAndSaysSo) {
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 3);
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    // Rows 4 to 400 are added to the three loaded ones, making a table too large for the limit set
    // below.
    for (int row = 4; row <= 400; ++row)
        sheet.TextRC(row, 1, ("New" + std::to_string(row)).c_str());
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    {
        // Room for the old table's size, not for the new one's.
        const FileSizeLimit disk(static_cast<rlim_t>(std::filesystem::file_size(gas)) + 2000);
        // The limit belongs to an object inside this block, so it ends with the block and the
        // second save is free of it.
        EXPECT_EQ(sheet.SaveDatabase(0), -1);
    }
    const std::vector<std::string> boxes = Boxes();
    // The first box is the save question, the second reports the failure.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("left as it was"), std::string::npos) << boxes[1];
    ExpectSamePipes(ReadTable(gas), pipes);
    // The typed rows stay in the sheet after the failure, which is what lets the later save
    // succeed without typing them again.
    EXPECT_EQ(sheet.TextRC(400, 1), "New400");
    // Nothing is left beside the table.
    int files = 0;
    // Counts files whose names start with gas~, the name of the table followed by a tilde, and
    // expects none after the failed save.
    for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
        files += entry.path().filename().string().starts_with("gas~") ? 1 : 0;
    EXPECT_EQ(files, 0);
    // With room again the same rows save whole.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_EQ(sheet.SaveDatabase(0), 0);
    EXPECT_EQ(ReadTable(gas).size(), 400u);
}

TEST_F(PipeSheet, ATableThatCannotBeOpenedShowsNothingAndSavesNothing) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 3));
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    // Ten bytes are less than the header of a dBASE table, so the file is there but can't be
    // opened. It is cut after the sheet has opened, so the failure comes from ShowDatabase.
    std::filesystem::resize_file(gas, 10);
    EXPECT_EQ(sheet.ShowDatabase(0), -1);
    EXPECT_EQ(sheet.LastUsedRow(), 0);
    sheet.TextRC(1, 1, "Kept");
    // Saving fails as well, keeps the typed text and leaves the damaged file at its ten bytes
    // instead of writing over it.
    EXPECT_EQ(sheet.SaveDatabase(0), -1);
    EXPECT_EQ(sheet.TextRC(1, 1), "Kept");
    EXPECT_EQ(std::filesystem::file_size(gas), 10u);
}

TEST_F(PipeSheet, ClearRowsEmptiesEveryColumnOfTheRowsOnly) {
    ListDatabases({{"Gas", MakeTable("gas", NumberedPipes(1, 4))}});
    CPipeDbSpread& sheet = Open();
    // A range whose end lies before its start clears nothing.
    sheet.ClearRows(3, 2);
    EXPECT_EQ(sheet.LastUsedRow(), 4);
    // Both ends are included: rows 2 and 3 are cleared, rows 1 and 4 stay.
    sheet.ClearRows(2, 3);
    EXPECT_FALSE(RowEmpty(sheet, 1));
    EXPECT_TRUE(RowEmpty(sheet, 2));
    EXPECT_TRUE(RowEmpty(sheet, 3));
    EXPECT_FALSE(RowEmpty(sheet, 4));
}

TEST_F(PipeSheet, RowsComingPastTheEndGrowTheSheet) {
    CPipeDbSpread& sheet = Open();
    const int rows = sheet.MaxRow();
    // Room for exactly the present number of rows changes nothing. One row more makes the sheet
    // grow, and by more than that one row, so rows added one at a time don't resize it each time.
    sheet.MakeRoomFor(rows);
    EXPECT_EQ(sheet.MaxRow(), rows);
    sheet.TextRC(rows, 1, "last");
    sheet.MakeRoomFor(rows + 1);
    EXPECT_GT(sheet.MaxRow(), rows + 1);
    // Growing keeps the text already in the cells.
    EXPECT_EQ(sheet.TextRC(rows, 1), "last");
}

}  // namespace
