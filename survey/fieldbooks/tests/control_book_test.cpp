/*
 * Runs the control network book through its commands, with queued answers standing for the user's
 * replies to dialogs, and checks the sheet, the written file, the listing and the messages.
 * Further tests fill the sheet by hand and call the row reader and the set-up search directly.
 * Clearing the answers also clears the recorded messages, so tests do it between steps to see only
 * what the next step says.
 */
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "control_book_fixture.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "survey/entry/survey_settings_books.h"

namespace {

// One second of arc in radians.
constexpr double kControlSecond = M_PI / 180.0 / 3600.0;

// Written exactly as Save writes it, with four decimals for angles and three for distances, so
// that the file can be compared as text after a round trip.
constexpr const char* kNetwork =
    "{,A,0.0000,0.0000,0.000,0.0000,0.0000\n"
    "n,B,10.1530,190.1530,123.456,89.5930,270.0030\n"
    "n,C,275.0000,0.0000,0.000,0.0000,0.0000\n"
    "{,B,0.0000,0.0000,0.000,0.0000,0.0000\n"
    "n,A,0.0000,180.0000,123.450,90.0030,0.0000\n";

// Only the sync step fails, as if the disk were full; the other steps go through.
int FailControlSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

// Drops whatever the report holds before the title. If the title is missing the result is empty,
// so a comparison fails on its contents.
std::vector<std::string> ListingFrom(const std::vector<std::string>& lines) {
    const auto title = std::find(lines.begin(), lines.end(), "  Control Network Data Listing");
    return {title, lines.end()};
}

TEST_F(ControlBookTest, ABookLoadedAndSavedGivesBackItsFile) {
    LoadControl(WriteBook("net.dat", kNetwork));
    ASSERT_TRUE(surveyControlBook().Loaded());
    // Filling the sheet from a file must not count as an edit.
    EXPECT_EQ(ControlSheet().Modified(), 0);
    EXPECT_EQ(ControlSheet().TextRC(2, 2), "B");
    EXPECT_EQ(ControlSheet().NumberRC(2, 3), 10.153);
    EXPECT_EQ(ControlSheet().NumberRC(2, 5), 123.456);
    EXPECT_EQ(ControlSheet().NumberRC(2, 7), 270.003);
    EXPECT_EQ(ControlSheet().MaxCol(), 7);
    // Flagged by hand, so the final check for 0 shows that Save cleared it. No file name is
    // queued, because a loaded book is saved under its own name.
    ControlSheet().Modified(1);
    uiClearAnswers();
    surveySaveControl();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadBook("net.dat"), kNetwork);
    EXPECT_EQ(ControlSheet().Modified(), 0);
}

// Only set-up and observation lines take rows; seconds are rounded to whole
// ones, a missing field is 0 and a long name is cut.
TEST_F(ControlBookTest, LoadTakesTheKindsLettersOnly) {
    struct Case {
        const char* what;
        std::string file;
        int rows;
        std::string firstName;
        double firstReading;  // row 1, column 3
    };
    // A capital N is not the letter n and takes no row. The name of 20 letters is cut to 16, and
    // 10.30154, which is 15.4 seconds, becomes 10.3015.
    const std::vector<Case> cases = {
        {"traverse letters", "{,A\nu,B,10\no,C\n%,D\nn,E,20.3015\n", 2, "A", 0.0},
        {"only other letters", "u,B,10\no,C\nN,D\n\n", 0, "", 0.0},
        {"name cut, seconds rounded", "n,ABCDEFGHIJKLMNOPQRST,10.30154\n", 1, "ABCDEFGHIJKLMNOP", 10.3015},
        {"few fields", "{,SHORT\n", 1, "SHORT", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadControl(WriteBook("case.dat", c.file));
        ASSERT_TRUE(surveyControlBook().Loaded());
        EXPECT_EQ(ControlSheet().LastFilledRow(), c.rows);
        EXPECT_EQ(ControlSheet().TextRC(1, 2), c.firstName);
        EXPECT_NEAR(ControlSheet().NumberRC(1, 3), c.firstReading, 1e-12);
    }
}

// Lines of other letters take no rows, so a book longer than the settings'
// row count grows by its accepted lines only.
TEST_F(ControlBookTest, TheSheetGrowsOnlyForAcceptedLines) {
    // The sheet starts with two rows and the file has six lines, of which A, B and C are accepted;
    // maxRows must therefore end at 3, where counting every line would give 6.
    coreSetDefault("Terrain", "MaxTravObs", "2");
    LoadControl(WriteBook("grow.dat", "{,A\nu,X\nu,Y\nn,B\nu,Z\nn,C\n"));
    EXPECT_EQ(ControlSheet().LastFilledRow(), 3);
    EXPECT_EQ(ControlSheet().TextRC(3, 2), "C");
    EXPECT_EQ(controlBookSettings().maxRows, 3);
}

TEST_F(ControlBookTest, AFaceLeftReadingAloneSavesZeroAndListsABlank) {
    surveyNewControl();
    ControlSheet().TextRC(1, 1, "{");
    ControlSheet().TextRC(1, 2, "S1");
    ControlSheet().TextRC(2, 1, "n");
    // The comma separates fields in the file, so it has to be saved as a blank or the name would
    // split in two.
    ControlSheet().TextRC(2, 2, "T,2");
    ControlSheet().NumberRC(2, 3, 45.3010);
    ControlSheet().NumberRC(2, 5, 87.6543);
    // A new book has no file name yet, so Save asks for one.
    uiQueueAnswer(IDOK, BookPath("left.dat"));
    surveySaveControl();
    EXPECT_EQ(ReadBook("left.dat"),
              "{,S1,0.0000,0.0000,0.000,0.0000,0.0000\n"
              "n,T 2,45.3010,0.0000,87.654,0.0000,0.0000\n");
    m_report.Clear();
    uiClearAnswers();
    surveyListControl();
    const std::vector<std::string> listed = ListingFrom(ReportLines());
    ASSERT_GE(listed.size(), 9u);
    EXPECT_EQ(listed[8], "  NetAdj T 2                45.3010              87.654                    ");
}

TEST_F(ControlBookTest, TheListingPutsEachSetupAfterAnEmptyLine) {
    LoadControl(WriteBook("list.dat", kNetwork));
    uiClearAnswers();
    m_report.Clear();
    surveyListControl();
    // Zero readings are listed as blanks of full width, which is why the set-up lines end in
    // spaces and A's missing face left leaves a gap.
    const std::vector<std::string> expected = {
        "  Control Network Data Listing",
        "  ============================",
        "",
        "",
        "  Type   Name               Hor CL    Hor CR    Dist.     Ver CL    Ver CR",
        "  ====   ====              ========  ========  ========  ========  ========",
        "",
        "  Setup  A                                                                 ",
        "  NetAdj B                  10.1530  190.1530   123.456   89.5930  270.0030",
        "  NetAdj C                 275.0000                                        ",
        "",
        "  Setup  B                                                                 ",
        "  NetAdj A                           180.0000   123.450   90.0030          ",
        "",
    };
    EXPECT_EQ(ListingFrom(ReportLines()), expected);
    EXPECT_TRUE(Messages().empty());
}

// With no book open both commands return quietly: no dialog, no report line, and no window created
// on the way.
TEST_F(ControlBookTest, WithoutABookSaveAndListSayNothing) {
    m_report.Clear();
    surveySaveControl();
    surveyListControl();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(surveyControlBook().Window(), nullptr);
}

// A failed write keeps the old file and the modified flag and is said; the
// close hook then offers the save again.
TEST_F(ControlBookTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag) {
    LoadControl(WriteBook("keep.dat", kNetwork));
    // Changing a cell raises the modified flag by itself, as the check after the failed save
    // relies on.
    ControlSheet().TextRC(1, 2, "CHANGED");
    uiClearAnswers();
    SetAtomicFileFault(FailControlSync);
    surveySaveControl();
    // The fault is taken away before the close, whose own save has to succeed.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("keep.dat"), kNetwork);
    EXPECT_EQ(ControlSheet().Modified(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error saving spreadsheet data"});
    uiClearAnswers();
    // Answers the question asked on closing; it must be queued before WM_CLOSE is sent, since the
    // message is handled before SendMessage returns.
    uiQueueAnswer(IDYES);
    ControlSheet().SendMessage(WM_CLOSE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(surveyControlBook().Window(), nullptr);
    EXPECT_FALSE(surveyControlBook().Loaded());
    // Finding the text at position 0 means that the file starts with the changed name, so the
    // second save did reach it.
    EXPECT_EQ(ReadBook("keep.dat").rfind("{,CHANGED,", 0), 0u);
}

TEST_F(ControlBookTest, TheRowReaderGivesRadiansATrimmedNameAndNoRowForAnEmptyOne) {
    surveyNewControl();
    ControlSheet().TextRC(1, 1, "n");
    // The outer blanks go, the comma becomes a blank, and the rest is cut to 16 characters: P, a
    // blank and 14 digits.
    ControlSheet().TextRC(1, 2, "  P,12345678901234567890 ");
    ControlSheet().NumberRC(1, 4, 270.3016);
    ControlSheet().NumberRC(1, 5, 99.5);
    ControlSheet().NumberRC(1, 6, 89.5959);
    ControlSheet().NumberRC(2, 5, 1e-13);  // within 1e-12 of zero: nothing
    // A single second of arc, even a negative one, is enough to make a row, though it has neither
    // code nor name.
    ControlSheet().NumberRC(3, 7, -0.0001);
    ControlObservation row;
    ASSERT_EQ(surveyControlReadRow(row, 1), 1);
    EXPECT_EQ(row.code, 'n');
    EXPECT_STREQ(row.name, "P 12345678901234");
    EXPECT_EQ(row.horizontalLeft, 0.0);
    EXPECT_NEAR(row.horizontalRight, (270 * 3600 + 30 * 60 + 16) * kControlSecond, 1e-9);
    EXPECT_DOUBLE_EQ(row.distance, 99.5);
    EXPECT_NEAR(row.verticalLeft, (89 * 3600 + 59 * 60 + 59) * kControlSecond, 1e-9);
    EXPECT_EQ(surveyControlReadRow(row, 2), 0);
    EXPECT_EQ(surveyControlReadRow(row, 3), 1);
    EXPECT_EQ(row.code, '\0');
    // Row 0 lies before the first row of the sheet, and row 4 was never filled; both give no row.
    EXPECT_EQ(surveyControlReadRow(row, 0), 0);
    EXPECT_EQ(surveyControlReadRow(row, 4), 0);
}

TEST_F(ControlBookTest, TheSetupTableEndsWhereTheWalkStopped) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> rows;  // sheet row, code
        std::vector<int> table;
        int first, last;
    };
    // In the second case row 3 is blank, so the set-up in row 4 is not found and the table is 1,
    // 3. With no set-up the table holds only the stopping row, and first and last keep their
    // starting values.
    const std::vector<Case> cases = {
        {"two set-ups", {{1, "n"}, {2, "{"}, {3, "n"}, {4, "{"}, {5, "n"}}, {2, 4, 6}, 2, 4},
        {"a blank row ends the book", {{1, "{"}, {2, "n"}, {4, "{"}}, {1, 3}, 1, 1},
        {"no set-up", {{1, "n"}, {2, "n"}}, {3}, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surveyNewControl();
        for (const auto& [r, code] : c.rows) {
            ControlSheet().TextRC(r, 1, code);
            ControlSheet().TextRC(r, 2, ("P" + std::to_string(r)).c_str());
        }
        const ControlSetups setups = surveyControlFindSetups();
        EXPECT_EQ(setups.rows, c.table);
        // The closing entry is no set-up, so the count is one less than the table's size.
        EXPECT_EQ(setups.Count(), static_cast<int>(c.table.size()) - 1);
        EXPECT_EQ(setups.firstRow, c.first);
        EXPECT_EQ(setups.lastRow, c.last);
        // Leaves no unsaved change behind when the next case starts a new book.
        ControlSheet().Modified(0);
    }
}

}  // namespace
