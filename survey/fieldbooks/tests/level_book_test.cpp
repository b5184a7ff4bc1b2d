// The level book as a field book: its file read and written in its own
// layout (the name last, constants and sections without readings), saved
// only as a ".dat" file, listed, and closed with one offer to save.

#include <cerrno>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "level_book_fixture.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/level_row.h"

namespace {

// The fields are code, backsight, intermediate, foresight and name. The constant A has only its
// value, in the first number field, and the section has only its name. The text is already in the
// form Save writes, so it can be compared byte for byte.
constexpr const char* kLevelFile =
    "c,1.500,0.000,0.000,BM1\n"
    "i,0.000,2.100,0.000,P1\n"
    "#,,,,100\n"
    "A,3.500,,,\n"
    "c,2.300,0.000,0.850,TP1\n"
    "c,0.000,0.000,1.100,BM2\n";

// Lets the other steps pass with 0 and breaks the write at Sync.
int FailLevelSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

// Covers the dialogs since the last uiClearAnswers, so the open dialog of LoadLevel has to be
// cleared away first.
bool LevelAskedForFile(const char* caption) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "FileDialog" && record.caption == caption)
            return true;
    return false;
}

TEST_F(LevelBookTest, ABookLoadedAndSavedGivesBackItsFileFieldByField) {
    Load(WriteBook("dummy.dat", ""));  // a traverse book open beside it changes nothing
    LoadLevel(WriteBook("line.dat", kLevelFile));
    ASSERT_TRUE(surveyLevelBook().Loaded());
    EXPECT_EQ(LevelSheet().Modified(), 0);
    LevelObservation row;
    // Rows count from 1 and each line of this file is a record, so row 5 is the fifth line.
    ASSERT_EQ(surveyLevelReadRow(row, 5), 1);
    EXPECT_EQ(row.code, 'c');
    EXPECT_STREQ(row.name, "TP1");
    EXPECT_EQ(row.backsight, 2.3);
    EXPECT_EQ(row.foresight, 0.85);
    ASSERT_EQ(surveyLevelReadRow(row, 3), 1);
    EXPECT_EQ(row.code, '#');
    // A section's chainage is kept as a name, thus as text, and not as a number.
    EXPECT_STREQ(row.name, "100");
    ASSERT_EQ(surveyLevelReadRow(row, 4), 1);
    EXPECT_EQ(row.code, 'A');
    // The value of a constant is handed over in the backsight field.
    EXPECT_EQ(row.backsight, 3.5);
    // The file has six records; 0 says that there is no row 7.
    EXPECT_EQ(surveyLevelReadRow(row, 7), 0);
    // Raised without a change to any cell, so that the 0 after the save is the work of the save.
    LevelSheet().Modified(1);
    uiClearAnswers();
    surveySaveLevel();
    EXPECT_FALSE(LevelAskedForFile("Save Level Book as..."));
    EXPECT_EQ(ReadBook("line.dat"), kLevelFile);
    EXPECT_EQ(LevelSheet().Modified(), 0);
}

// Only the fields a record uses are read: a constant's intermediate and
// foresight and a section's numbers are no part of it.
TEST_F(LevelBookTest, LoadTakesTheFieldsOfEachRecordOnly) {
    // Of the seven lines four are records: the title, the x line and the line with an empty code
    // are dropped. The c line also has blanks around it and one field too many, and neither
    // reaches the sheet.
    LoadLevel(WriteBook("loose.dat",
                        "Level book of the north road\n"
                        "  c,1.5,0.2,0.3,ST,A  \n"
                        "C,2.25,7,8,ignored\n"
                        "#,9,9,9,12.5\n"
                        "x,1,2,3,OTHER\n"
                        ",1,2,3,EMPTY\n"
                        "i,0,1.25,0,A NAME OF TWENTY CHARS\n"));
    EXPECT_EQ(LevelSheet().LastFilledRow(), 4);
    struct Expected {
        const char* code;
        const char* name;
        double bs, is, fs;
    };
    // The constant loses its 7 and 8 but keeps its name, the section loses its three 9s, and the
    // last name is cut to 16 characters.
    const Expected rows[] = {{"c", "ST", 1.5, 0.2, 0.3},
                             {"C", "ignored", 2.25, 0, 0},
                             {"#", "12.5", 0, 0, 0},
                             {"i", "A NAME OF TWENTY", 0, 1.25, 0}};
    for (int r = 1; r <= 4; ++r) {
        const Expected& e = rows[r - 1];
        SCOPED_TRACE(r);
        EXPECT_EQ(LevelSheet().TextRC(r, 1), e.code);
        // The sheet has the name in column 2, right after the code, while the file has it last.
        EXPECT_EQ(LevelSheet().TextRC(r, 2), e.name);
        EXPECT_EQ(LevelSheet().NumberRC(r, 3), e.bs);
        EXPECT_EQ(LevelSheet().NumberRC(r, 4), e.is);
        EXPECT_EQ(LevelSheet().NumberRC(r, 5), e.fs);
    }
    uiQueueAnswer(IDOK, BookPath("written.dat"));
    // Without a name the save has to ask, and so takes the answer queued above instead of writing
    // over loose.dat.
    levelBookSettings().name.clear();
    surveySaveLevel();
    // The name of the constant stood in the sheet but is not written: its line ends in empty
    // fields.
    EXPECT_EQ(ReadBook("written.dat"),
              "c,1.500,0.200,0.300,ST\n"
              "C,2.250,,,\n"
              "#,,,,12.5\n"
              "i,0.000,1.250,0.000,A NAME OF TWENTY\n");
}

TEST_F(LevelBookTest, FourDecimalsWithPrecLevelSet) {
    // Switches the book from three decimals to four, in the file as well as in the listing.
    coreSetDefault("Terrain", "PrecLevel", "1");
    LoadLevel(WriteBook("fine.dat", "c,1.23456,0,0.5,A\nB,2.5\n"));
    uiQueueAnswer(IDOK, BookPath("fine4.dat"));
    levelBookSettings().name.clear();
    surveySaveLevel();
    // 1.23456 is rounded to 1.2346 on writing, and the value of the constant gets four decimals
    // too.
    EXPECT_EQ(ReadBook("fine4.dat"), "c,1.2346,0.0000,0.5000,A\nB,2.5000,,,\n");
    // Emptied first, so that the block read below belongs to this listing.
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the print manager
    surveyListLevel();
    // The third empty line ends the block: the first two stand within the heading, after the title
    // and after the column names. The intermediate reading of 0 is left blank and not printed as
    // 0.0000.
    EXPECT_EQ(ReportBlock("  Field Book Listing", 3),
              (std::vector<std::string>{"  Field Book Listing", "  ==================", "",
                                        "  Point                 B/S        I/S        F/S",
                                        "  =====                 ===        ===        ===", "",
                                        "  A                    1.2346                0.5000",
                                        "  Variable : B = 2.5000"}));
}

TEST_F(LevelBookTest, TheListingLeavesReadingsNotBookedBlank) {
    LoadLevel(WriteBook("list.dat", kLevelFile));
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the print manager
    surveyListLevel();
    const std::vector<std::string> block = ReportBlock("  Field Book Listing", 3);
    // Six lines of heading, two of them empty, and six records, so the records start at index 6.
    // The ASSERT keeps the indexing below within the block.
    ASSERT_EQ(block.size(), 12u);
    // The two readings that are 0.000 in the file are taken as not booked, and their columns are
    // filled with blanks.
    EXPECT_EQ(block[6], "  BM1                   1.500                      ");
    EXPECT_EQ(block[7], "  P1                               2.100           ");
    // Sections and constants have no columns; each is a line of its own wording.
    EXPECT_EQ(block[8], "  Chainage : 100");
    EXPECT_EQ(block[9], "  Variable : A = 3.500");
    EXPECT_EQ(block[11], "  BM2                                         1.100");
}

// A name is asked for also when the book's file is not a ".dat" file; the
// answer is forced to ".dat" and kept.
TEST_F(LevelBookTest, SaveAsksForADatNameUnlessTheBookHasOne) {
    struct Case {
        const char* file;
        bool asks;
    };
    // The extension is compared without regard to letter case, so BOOK.DAT is saved in place just
    // as book.dat is.
    for (const Case& c : {Case{"book.txt", true}, Case{"BOOK.DAT", false}, Case{"book.dat", false}}) {
        SCOPED_TRACE(c.file);
        LoadLevel(WriteBook(c.file, kLevelFile));
        LevelSheet().TextRC(2, 2, "EDITED");
        uiClearAnswers();
        // Queued in each pass but used only where the dialog appears. The clearing at the end of
        // the pass removes an unused answer, which the next LoadLevel would otherwise take for its
        // open dialog.
        uiQueueAnswer(IDOK, BookPath("asked.txt"));
        surveySaveLevel();
        EXPECT_EQ(LevelAskedForFile("Save Level Book as..."), c.asks);
        const std::string written = c.asks ? "asked.dat" : c.file;
        EXPECT_NE(ReadBook(written).find("i,0.000,2.100,0.000,EDITED"), std::string::npos);
        // The book goes on under the name that was written, with the forced extension and not the
        // one that was answered.
        EXPECT_EQ(levelBookSettings().name, BookPath(written));
        uiClearAnswers();
    }
}

TEST_F(LevelBookTest, AFailedWriteKeepsTheOldFileTheModifiedFlagAndSaysSo) {
    LoadLevel(WriteBook("keep.dat", kLevelFile));
    LevelSheet().TextRC(1, 2, "CHANGED");
    uiClearAnswers();
    // The book has a .dat name, so no dialog comes before the write that fails.
    SetAtomicFileFault(FailLevelSync);
    surveySaveLevel();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("keep.dat"), kLevelFile);
    EXPECT_EQ(LevelSheet().Modified(), 1);
    // The complete list: a direct save asks no question and reports the failure once.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error saving spreadsheet data"});
    // Closing still offers to save, and then it is written.
    uiQueueAnswer(IDYES);
    LevelSheet().SendMessage(WM_CLOSE);
    EXPECT_EQ(surveyLevelBook().Window(), nullptr);
    // The edit outlived the failed save and reaches the file once the write goes through.
    EXPECT_NE(ReadBook("keep.dat").find("c,1.500,0.000,0.000,CHANGED"), std::string::npos);
}

TEST_F(LevelBookTest, ClosingAModifiedBookAsksOnce) {
    LoadLevel(WriteBook("close.dat", kLevelFile));
    uiClearAnswers();
    LevelSheet().SendMessage(WM_CLOSE);
    EXPECT_TRUE(Messages().empty());
    // The book is let go together with its window.
    EXPECT_FALSE(surveyLevelBook().Loaded());
    LoadLevel(BookPath("close.dat"));
    LevelSheet().TextRC(1, 2, "X");
    uiClearAnswers();
    // No drops the edit: the window closes and the file keeps its old text.
    uiQueueAnswer(IDNO);
    LevelSheet().SendMessage(WM_CLOSE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(surveyLevelBook().Window(), nullptr);
    EXPECT_FALSE(surveyLevelBook().Loaded());
    EXPECT_EQ(ReadBook("close.dat"), kLevelFile);
}

TEST_F(LevelBookTest, NewMakesTheLevelSheetAndResetsTheBendPoint) {
    // Values other than the defaults, so that the reset to B1 and 0 can be seen.
    levelBookSettings().startStation = "T9";
    levelBookSettings().bendElevation = 12;
    surveyNewLevel();
    ASSERT_NE(surveyLevelBook().Window(), nullptr);
    // Code, name and the three readings.
    EXPECT_EQ(LevelSheet().MaxCol(), 5);
    EXPECT_EQ(LevelSheet().MaxRow(), 1000);
    EXPECT_EQ(levelBookSettings().startStation, "B1");
    EXPECT_EQ(levelBookSettings().bendElevation, 0);
    EXPECT_TRUE(levelBookSettings().name.empty());
}

TEST_F(LevelBookTest, NumericNames) {
    // A sign, a decimal point and even a blank between digits are allowed.
    for (const char* name : {"2.5", "-4", "+1.0", "12 5", "0"})
        EXPECT_EQ(surveyIsNumericName(name), 1) << name;
    // An empty name is not numeric, and one letter at either end is enough to make a name not
    // numeric.
    for (const char* name : {"", "X1", "2.5A", "A"})
        EXPECT_EQ(surveyIsNumericName(name), 0) << name;
}

}  // namespace
