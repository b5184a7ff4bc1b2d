/*
 * Drives the traverse book's new, load, save, list and close commands from outside: a test writes
 * a file or types cells, queues the dialog answers, runs a command, then checks the file, the
 * sheet, the Modified flag and the recorded boxes. The book, its settings and the answer queue are
 * shared state, so an answer must be queued before the command that uses it, and the records are
 * cleared before a command whose dialogs are checked. Failed writes are brought about through
 * SetAtomicFileFault and taken back with nullptr before the next write that has to succeed.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "field_book_fixture.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

// Already in the form Save writes, four decimals for the angles and three for the distance and the
// last column, so a load followed by a save can be compared byte for byte.
constexpr const char* kSmallBook =
    "{,STN1,0.0000,0.0000,0.000,0.0000,0.0000,1.500\n"
    "u,STN2,10.1530,190.1530,123.456,90.0100,269.5900,1.600\n";

// A result of 0 lets a step pass. Only Sync fails, with ENOSPC, so that the tests can check that
// the old file outlives a write that breaks off.
int FailSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

// Counts whole texts that are equal, not texts that contain the words.
int CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Looks through the dialogs recorded since the last uiClearAnswers. Without that call before the
// command under test, the open dialog of an earlier Load would be found too.
bool AskedForFile(const char* caption) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "FileDialog" && record.caption == caption)
            return true;
    return false;
}

TEST_F(FieldBookTest, ABookLoadedAndSavedGivesBackItsFile) {
    const std::string path = WriteBook("round.dat", kSmallBook);
    Load(path);
    ASSERT_TRUE(surveyTraverseBook().Loaded());
    // Filling the cells from the file must not count as an edit, or closing an untouched book
    // would ask to save it.
    EXPECT_EQ(Sheet().Modified(), 0);
    EXPECT_EQ(Sheet().TextRC(2, 2), "STN2");
    // The sheet keeps the angle as booked: 10.1530, which is 10 degrees 15' 30", stays the number
    // 10.153. Turning it into radians is left to the row reader.
    EXPECT_EQ(Sheet().NumberRC(2, 3), 10.153);
    EXPECT_EQ(Sheet().NumberRC(2, 5), 123.456);
    // Raised by hand, with no cell changed, so that the 0 expected after the save can only come
    // from the save.
    Sheet().Modified(1);
    uiClearAnswers();
    surveySaveTraverse();
    // Saved in place, without a dialog.
    EXPECT_FALSE(AskedForFile("Save Traverse As..."));
    EXPECT_EQ(ReadBook("round.dat"), kSmallBook);
    EXPECT_EQ(Sheet().Modified(), 0);
}

// A numeric cell typed as no number ("12,5", "10 15 30") is saved as the
// sheet reads it, and the first of them is said; rows that are no records
// are not looked at.
TEST_F(FieldBookTest, CellsThatAreNoNumbersAreSavedAsReadAndSaid) {
    surveyNewTraverse();
    Sheet().TextRC(1, 1, "{");
    Sheet().TextRC(1, 2, "A");
    // Blanks around a number do no harm: this is saved as 12.500 and is not the cell the message
    // names.
    Sheet().TextRC(1, 5, " 12.5 ");
    Sheet().TextRC(2, 1, "u");
    Sheet().TextRC(2, 2, "B");
    // Reading stops at the comma, so 12.000 is saved.
    Sheet().TextRC(2, 5, "12,5");
    // Read up to the first blank, giving 10.0000. It is typed after column 5 but is the one
    // reported, because the first cell is found by row and column and not by the order of typing.
    Sheet().TextRC(2, 3, "10 15 30");
    // Row 3 has no code, so the word in its numeric column 8 is neither saved nor reported.
    Sheet().TextRC(3, 2, "NOTE");
    Sheet().TextRC(3, 8, "tall");
    uiClearAnswers();
    uiQueueAnswer(IDOK, BookPath("typed.dat"));
    surveySaveTraverse();
    EXPECT_EQ(ReadBook("typed.dat"),
              "{,A,0.0000,0.0000,12.500,0.0000,0.0000,0.000\n"
              "u,B,10.0000,0.0000,12.000,0.0000,0.0000,0.000\n");
    // Two cells are wrong but a single message is shown, naming the first.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fieldbook cells that are not numbers were saved as the number "
                                                   "they begin with, or 0; the first in row 2, column Hor.CL"});
    // The warning does not make the save a failure: the file is written and the flag goes down.
    EXPECT_EQ(Sheet().Modified(), 0);
    // Mended, nothing more is said.
    Sheet().TextRC(2, 3, "10.1530");
    Sheet().TextRC(2, 5, "12.5");
    uiClearAnswers();
    surveySaveTraverse();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FieldBookTest, SaveAfterNewAsksForANameAndForcesTheExtension) {
    surveyNewTraverse();
    // A new book counts as loaded although it has no file yet.
    ASSERT_TRUE(surveyTraverseBook().Loaded());
    Sheet().TextRC(1, 1, "{");
    Sheet().TextRC(1, 2, "A");
    uiClearAnswers();
    uiQueueAnswer(IDOK, BookPath("fresh.txt"));
    surveySaveTraverse();
    EXPECT_TRUE(AskedForFile("Save Traverse As..."));
    EXPECT_EQ(ReadBook("fresh.dat"), "{,A,0.0000,0.0000,0.000,0.0000,0.0000,0.000\n");
    EXPECT_FALSE(std::filesystem::exists(BookPath("fresh.txt")));
    // Cancelled, nothing is written and the book stays modified.
    surveyNewTraverse();
    Sheet().TextRC(1, 1, "u");
    // The save above left the flag at 0, so the second new book came without a question, and this
    // answer goes to the file dialog.
    uiQueueAnswer(IDCANCEL);
    surveySaveTraverse();
    // Typing the cell raised the flag, and a cancelled save must not lower it.
    EXPECT_EQ(Sheet().Modified(), 1);
}

TEST_F(FieldBookTest, YesToTheModifiedQuestionSavesTheOldBookFirst) {
    const std::string path = WriteBook("old.dat", kSmallBook);
    Load(path);
    Sheet().TextRC(2, 2, "EDITED");
    uiClearAnswers();
    // One answer is enough: the old book has a file, so Yes writes it in place and no file dialog
    // follows.
    uiQueueAnswer(IDYES);
    surveyNewTraverse();
    // An ASSERT, because the next lines index the first record and must not run when there is
    // none.
    ASSERT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(uiModalRecords()[0].caption, "Save");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(ReadBook("old.dat").find("u,EDITED,"), std::string::npos);
    // The new book is empty and no longer has a file.
    EXPECT_EQ(Sheet().LastFilledRow(), 0);
    // With the name gone, the next save of the new book has to ask, and cannot overwrite old.dat.
    EXPECT_TRUE(traverseBookSettings().name.empty());
    // No: the old book's file stays as it was.
    Load(path);
    // The Load before this asked nothing, as the new book was not modified, so the flag now comes
    // from this edit alone.
    Sheet().TextRC(1, 2, "LOST");
    uiQueueAnswer(IDNO);
    surveyNewTraverse();
    EXPECT_EQ(ReadBook("old.dat").find("LOST"), std::string::npos);
}

// Yes to the question, but the old book was not written: its name asked for
// and not given, or its file not written. The new book does not replace it.
TEST_F(FieldBookTest, AnOldBookYesSavedButNotWrittenStaysOpen) {
    // The two ways a save after Yes can come to nothing: a book without a name has its file dialog
    // cancelled, and a named one has its write broken by the fault.
    struct Case {
        const char* what;
        bool named;  // loaded from a file, else new without a name
    };
    for (const Case& c : {Case{"name not given", false}, Case{"write failed", true}}) {
        SCOPED_TRACE(c.what);
        if (c.named)
            Load(WriteBook("kept.dat", kSmallBook));
        else
            surveyNewTraverse();
        Sheet().TextRC(1, 1, "{");
        Sheet().TextRC(1, 2, "UNSAVED");
        // Both commands replace the open book, so both have to give up when the old one is not
        // written. The flag left at 1 by the first makes the second ask again.
        for (void (*command)() : {surveyNewTraverse, surveyLoadTraverse}) {
            uiClearAnswers();
            uiQueueAnswer(IDYES);
            // A named book needs no second answer, since it is saved in place. The unnamed one
            // gets Cancel for the file dialog that follows Yes.
            if (c.named)
                SetAtomicFileFault(FailSync);
            else
                uiQueueAnswer(IDCANCEL);
            command();
            SetAtomicFileFault(nullptr);
            EXPECT_EQ(Sheet().TextRC(1, 2), "UNSAVED");
            EXPECT_EQ(Sheet().Modified(), 1);
            EXPECT_TRUE(surveyTraverseBook().Loaded());
            EXPECT_EQ(traverseBookSettings().name, c.named ? BookPath("kept.dat") : "");
            // Load has to stop before it asks for the file to open.
            EXPECT_FALSE(AskedForFile("Select Traverse fieldbook"));
        }
        if (c.named) {
            EXPECT_EQ(ReadBook("kept.dat"), kSmallBook);
        }
        // Lowered by hand so that the next case can open its book without the question about this
        // one.
        Sheet().Modified(0);
    }
}

// Names are cut to 16 bytes between two letters, never inside one.
TEST_F(FieldBookTest, ANameIsCutBetweenLettersOnLoadAndInTheSheet) {
    // One byte for the A and two for each of seven letters make 15. An eighth letter would take
    // bytes 16 and 17, so only half of it fits in 16 bytes and the cut falls back to 15.
    const std::string cut = "A\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xc3\x84";  // 15 bytes
    const std::string longer = cut + "\xc3\x84";                                        // 17 bytes
    Load(WriteBook("letters.dat", "{," + longer + ",1.0000\n"));
    EXPECT_EQ(Sheet().TextRC(1, 2), cut);
    Sheet().TextRC(2, 1, "u");
    // This name is typed and does not pass through Load, so the row reader and Save have to give
    // the cut name by themselves.
    Sheet().TextRC(2, 2, longer.c_str());
    TraverseRow row;
    ASSERT_EQ(surveyTraverseReadRow(row, 2), 1);
    EXPECT_EQ(std::string(row.name), cut);
    surveySaveTraverse();
    // The loaded line had one number only. It comes back in its own column, and the fields that
    // were absent are written as 0.
    EXPECT_EQ(ReadBook("letters.dat"), "{," + cut + ",1.0000,0.0000,0.000,0.0000,0.0000,0.000\n" + "u," + cut +
                                           ",0.0000,0.0000,0.000,0.0000,0.0000,0.000\n");
}

TEST_F(FieldBookTest, ACodelessRowCountsButIsNotSaved) {
    surveyNewTraverse();
    Sheet().TextRC(1, 1, "{");
    Sheet().TextRC(1, 2, "A");
    Sheet().TextRC(2, 2, "NOTE");  // no code
    Sheet().TextRC(3, 1, "x");     // not a record letter
    // A reading does not make the row a record: with the code x it is left out of the file,
    // reading and all.
    Sheet().NumberRC(3, 5, 5.0);
    Sheet().TextRC(4, 1, "u");
    Sheet().TextRC(4, 2, "B");
    uiQueueAnswer(IDOK, BookPath("codeless.dat"));
    surveySaveTraverse();
    EXPECT_EQ(ReadBook("codeless.dat"),
              "{,A,0.0000,0.0000,0.000,0.0000,0.0000,0.000\n"
              "u,B,0.0000,0.0000,0.000,0.0000,0.0000,0.000\n");
    const TraverseSetups setups = surveyTraverseFindSetups();
    // The end row is one past the last row of the walk. Rows 2 and 3 are not saved but hold
    // something, so they do not end it: rows 1 to 4 give 5.
    EXPECT_EQ(setups.endRow, 5);
}

TEST_F(FieldBookTest, ABlankMiddleRowLosesNoRowOnSave) {
    surveyNewTraverse();
    // Rows 3 and 5 stay blank, so the save has to go on past two gaps to reach P6.
    for (int r : {1, 2, 4, 6}) {
        Sheet().TextRC(r, 1, r == 1 ? "{" : "u");
        Sheet().TextRC(r, 2, ("P" + std::to_string(r)).c_str());
    }
    uiQueueAnswer(IDOK, BookPath("gap.dat"));
    surveySaveTraverse();
    const std::string saved = ReadBook("gap.dat");
    EXPECT_EQ(saved.substr(0, 4), "{,P1");
    EXPECT_LT(saved.find("u,P2"), saved.find("u,P4"));
    EXPECT_LT(saved.find("u,P4"), saved.find("u,P6"));
    // One line for each filled row: the blank rows leave no empty lines in the file.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 4);
    // The reductions' walk still ends at the blank row.
    EXPECT_EQ(surveyTraverseFindSetups().endRow, 3);
}

// Each file line and what the sheet holds after loading it.
struct LoadCase {
    // Names the case in the output of a failed check.
    const char* what;
    std::string file;
    int rows;                 // filled rows of the sheet
    // Empty when no record was loaded, since a blank cell reads as an empty text, and as 0 for the
    // distance.
    std::string firstName;    // row 1, column 2
    double firstDistance;     // row 1, column 5
};

TEST_F(FieldBookTest, LoadTakesRecordLinesOnly) {
    // Far longer than the 16 bytes kept. The distance behind it must still reach column 5, and the
    // next line must still start a row of its own.
    const std::string longName(280, 'N');
    // In the first case only the last line is a record: capital U, O and x are no codes, and
    // neither is an empty field. The blank before u is skipped, the two empty fields read as 0 and
    // 7.5 lands in column 5, all in row 1 because dropped lines leave no gap.
    const std::vector<LoadCase> cases = {
        {"unknown letters", "U,A,1,1,1,1,1,1\nO,B\nx,C\n\n,D\n u,E,,,7.5\n", 1, "E", 7.5},
        {"name cut", "{,ABCDEFGHIJKLMNOPQRST,0,0,2\n", 1, "ABCDEFGHIJKLMNOP", 2.0},
        {"few fields", "u,SHORT\n", 1, "SHORT", 0.0},
        {"long line", "u," + longName + ",0,0,3.25\no,NEXT\n", 2, longName.substr(0, 16), 3.25},
        {"windows line ends", "{,W,0,0,4\r\nu,X\r\n", 2, "W", 4.0},
        {"all unknown", "U,A\nO,B\n", 0, "", 0.0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(WriteBook("case.dat", c.file));
        ASSERT_TRUE(surveyTraverseBook().Loaded());
        // The cases follow each other in one book, so this also shows that each load clears the
        // rows of the one before.
        EXPECT_EQ(Sheet().LastFilledRow(), c.rows);
        EXPECT_EQ(Sheet().TextRC(1, 2), c.firstName);
        EXPECT_EQ(Sheet().NumberRC(1, 5), c.firstDistance);
        EXPECT_EQ(Sheet().Modified(), 0);
    }
}

TEST_F(FieldBookTest, MoreLinesThanRowsGrowTheSheet) {
    // Set before the book is made, because the new sheet takes its number of rows from here.
    coreSetDefault("Terrain", "MaxTravObs", "3");
    surveyNewTraverse();
    ASSERT_EQ(Sheet().MaxRow(), 3);
    // Three records fill it; the unknown line after them still takes a row.
    Load(WriteBook("grow.dat", "{,A\nu,B\nu,C\nX,skipped\nu,D\n{,E\n"));
    // Six lines hold five records. They stand in rows 1 to 5 without a gap, so E is in row 5.
    EXPECT_EQ(Sheet().LastFilledRow(), 5);
    EXPECT_EQ(Sheet().TextRC(5, 2), "E");
    // The sheet has grown to the number of lines in the file, 6, and not to the number of records,
    // 5.
    EXPECT_EQ(Sheet().MaxRow(), 6);
    // The settings follow the grown sheet.
    EXPECT_EQ(traverseBookSettings().maxRows, 6);
}

// A row count in the settings that no sheet can have is taken to the nearer
// of one row and the most a book holds; a file still loads whole.
TEST_F(FieldBookTest, ARowCountBeyondReasonInTheSettingsIsBounded) {
    // Twelve records are more than the one row that the two lowest settings give, so loading them
    // has to grow the sheet.
    std::string twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += "u,P" + std::to_string(i) + "\n";
    struct Case {
        const char* setting;
        int rows;
    };
    for (const Case& c : {Case{"-5", 1}, Case{"0", 1}, Case{"2000000000", kFieldBookMostRows}}) {
        SCOPED_TRACE(c.setting);
        coreSetDefault("Terrain", "MaxTravObs", c.setting);
        // The old window goes first, so that each setting meets a sheet made anew. In the first
        // pass there is none.
        if (CSpreadFrame* old = surveyTraverseBook().Window())
            old->DestroyWindow();
        surveyNewTraverse();
        ASSERT_NE(surveyTraverseBook().Window(), nullptr);
        EXPECT_EQ(Sheet().MaxRow(), c.rows);
        Load(WriteBook("bounded.dat", twelve));
        EXPECT_EQ(Sheet().LastFilledRow(), 12);
        EXPECT_EQ(Sheet().TextRC(12, 2), "P12");
    }
}

TEST_F(FieldBookTest, ValuesThatAreNotNumbersLoadAsZeroAndAreSaid) {
    Load(WriteBook("damaged.dat", "{,A,0,0,1.5\nu,B,nan,360.0030,1e999,-inf,-400,2\nu,C,360,-359.5959\n"));
    EXPECT_EQ(Sheet().LastFilledRow(), 3);
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(Sheet().NumberRC(2, column), 0.0) << column;
    // The number behind the refused ones is kept and stays in its own column.
    EXPECT_EQ(Sheet().NumberRC(2, 8), 2.0);
    // A whole turn is still a reading.
    EXPECT_NEAR(std::fabs(Sheet().NumberRC(3, 4)), 359.5959, 1e-9);
    // Five values were refused but one message is shown, with the line counted from 1 in the file.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fieldbook values that are not numbers or angles beyond 360 "
                                                   "degrees were read as 0, the first on line 2"});
}

// A reading of a full turn, booked as 360 or rounding to it, stays a reading
// through Load, the row reader and Save, never the 0 of one not observed.
TEST_F(FieldBookTest, AFullTurnReadingStaysObserved) {
    Load(WriteBook("turn.dat", "u,B,180.0000,360.0000,12.000,-360.0000,0.0000,0.000\n"));
    // Taking a full turn off here would leave 0, which stands for a reading that was not made.
    EXPECT_EQ(Sheet().NumberRC(1, 4), 360.0);
    EXPECT_EQ(Sheet().NumberRC(1, 6), -360.0);
    Sheet().TextRC(2, 1, "u");
    // Written with whole seconds, 59.8 rounds to 60, which carries through the minutes into the
    // degrees. The file therefore gets 360.0000, not a wrapped 0.0000.
    Sheet().NumberRC(2, 3, 359.59598);  // 359 59' 59.8"
    TraverseRow row;
    ASSERT_EQ(surveyTraverseReadRow(row, 1), 1);
    // The row reader gives radians, and the 360 degrees booked in row 1 have to come out as the
    // full 2 pi.
    EXPECT_NEAR(row.horizontalRight, 2 * M_PI, 1e-12);
    surveySaveTraverse();
    EXPECT_EQ(ReadBook("turn.dat"),
              "u,B,180.0000,360.0000,12.000,-360.0000,0.0000,0.000\n"
              "u,,360.0000,0.0000,0.000,0.0000,0.0000,0.000\n");
}

TEST_F(FieldBookTest, AFileThatCannotBeOpenedIsSaidAndLeavesTheEmptyBookOpen) {
    // A folder of the book's name: chosen, but no file to open.
    std::filesystem::create_directories(BookPath("folder.dat"));
    Load(BookPath("folder.dat"));
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Messages().empty());
    // Tests only how the message begins; what follows the prefix is left open.
    EXPECT_EQ(Messages().back().rfind("Error opening :- ", 0), 0u);
    EXPECT_TRUE(surveyTraverseBook().Loaded());
    EXPECT_EQ(Sheet().LastFilledRow(), 0);
}

TEST_F(FieldBookTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag) {
    const std::string path = WriteBook("keep.dat", kSmallBook);
    Load(path);
    Sheet().TextRC(1, 2, "CHANGED");
    uiClearAnswers();
    // The book has a name, so this save asks nothing and goes straight to the write that fails.
    SetAtomicFileFault(FailSync);
    surveySaveTraverse();
    // Taken back here because the close below has to write.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("keep.dat"), kSmallBook);
    EXPECT_EQ(Sheet().Modified(), 1);
    EXPECT_EQ(CountOf(Messages(), "Error saving spreadsheet data"), 1);
    // Closing still offers to save, and then it is written.
    uiQueueAnswer(IDYES);
    // SendMessage returns only when the close has been handled, so the question and the write are
    // over before the file is read.
    Sheet().SendMessage(WM_CLOSE);
    EXPECT_NE(ReadBook("keep.dat").find("{,CHANGED,"), std::string::npos);
}

TEST_F(FieldBookTest, EditsThatCannotBeSavedOnClosingStayInTheWindow) {
    const std::string path = WriteBook("stay.dat", kSmallBook);
    Load(path);
    Sheet().TextRC(1, 2, "CHANGED");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    SetAtomicFileFault(FailSync);
    Sheet().SendMessage(WM_CLOSE);
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(CountOf(Messages(), "Error saving spreadsheet data"), 1);
    // An ASSERT, because Sheet() dereferences this pointer in the checks that follow.
    ASSERT_NE(surveyTraverseBook().Window(), nullptr);
    EXPECT_TRUE(surveyTraverseBook().Loaded());
    EXPECT_EQ(Sheet().TextRC(1, 2), "CHANGED");
    EXPECT_EQ(ReadBook("stay.dat"), kSmallBook);
    // Asked again on the next close, and then written.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Sheet().SendMessage(WM_CLOSE);
    // The whole list is compared: the question is asked once and no error message comes with it.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(surveyTraverseBook().Window(), nullptr);
    EXPECT_NE(ReadBook("stay.dat").find("{,CHANGED,"), std::string::npos);
}

TEST_F(FieldBookTest, AModifiedBookClosingAsksOnce) {
    Load(WriteBook("close.dat", kSmallBook));
    uiClearAnswers();
    // Not modified: nothing is asked.
    Sheet().SendMessage(WM_CLOSE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(surveyTraverseBook().Window(), nullptr);
    // Closing the window lets go of the book as well, so a later save or list finds none.
    EXPECT_FALSE(surveyTraverseBook().Loaded());
    Load(BookPath("close.dat"));
    Sheet().TextRC(1, 2, "X");
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    Sheet().SendMessage(WM_CLOSE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(surveyTraverseBook().Window(), nullptr);
    EXPECT_EQ(ReadBook("close.dat"), kSmallBook);
}

TEST_F(FieldBookTest, WithoutABookSaveAndListSaySoOverTheMainFrame) {
    surveySaveTraverse();
    surveyListTraverse();
    // Each command shows its own box, hence the text twice. With no sheet window, the boxes belong
    // to the main frame.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No fieldbook loaded", "No fieldbook loaded"}));
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_EQ(record.owner, Frame().GetSafeHwnd());
}

TEST_F(FieldBookTest, LoadCancelledLeavesAnEmptyBookLoaded) {
    Load(WriteBook("first.dat", kSmallBook));
    // Rows below a blank row go with the old book too.
    Sheet().TextRC(9, 2, "BELOW A GAP");
    // Lowered by hand: otherwise the load would first ask about the old book, and that question
    // would take the Cancel meant for the file dialog.
    Sheet().Modified(0);
    uiQueueAnswer(IDCANCEL);
    surveyLoadTraverse();
    EXPECT_TRUE(surveyTraverseBook().Loaded());
    // The old book is emptied before the file is chosen, so cancelling does not bring it back.
    EXPECT_EQ(Sheet().LastFilledRow(), 0);
    EXPECT_TRUE(traverseBookSettings().name.empty());
}

TEST_F(FieldBookTest, WithoutAPointDatabaseNothingHappens) {
    // Takes away the database that SetUp opened.
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyNewTraverse();
    surveySaveTraverse();
    EXPECT_EQ(surveyTraverseBook().Window(), nullptr);
    // Not even the box saying that no fieldbook is loaded appears, though Save shows it when a
    // database is open: the missing database ends the command before that.
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
