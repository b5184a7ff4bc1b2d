/*
 * Checks the CSV reader and writer against real files in a temporary folder. The fixture points
 * the user's defaults folder there, and its helpers either put raw text on disk or go through
 * CCSVFile, so that a test can compare the bytes stored with the values read. The cases run from
 * plain round trips through odd or damaged input to replacing a row by its key and deleting files.
 * Failures are seen through return values and recorded modal messages, and a fault hook makes the
 * final replacement of a file fail on demand. The old file must then still be whole.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "core/atomic_file.h"
#include "core/data_folders.h"
#include "map/database/csv_file.h"
#include "platform/ui/modal_answers.h"

namespace {

namespace fs = std::filesystem;
using Values = std::vector<std::string>;

// The user's defaults folder in a folder of the test's own, the data source's
// folder "Survey" below it.
struct CsvFileTest : ::testing::Test {
    // The old defaults path is saved before it is replaced. The process id keeps test programs
    // running at the same time apart, and removing the folder first clears what an earlier process
    // with the same id may have left.
    void SetUp() override {
        uiClearAnswers();
        coreGetDefaultPath(m_savedDefaults);
        m_user = fs::path(testing::TempDir()) / ("csv_user_" + std::to_string(::getpid()));
        fs::remove_all(m_user);
        fs::create_directories(m_user);
        coreSetDefaultPath((m_user.string() + "/").c_str(), FALSE);
    }
    // The fault hook goes first: a test that stopped at a failed ASSERT may have left it set, and
    // it would then spoil the tests that follow.
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        coreSetDefaultPath(m_savedDefaults, FALSE);
        fs::remove_all(m_user);
        uiClearAnswers();
    }
    fs::path PathOf(const std::string& name) const { return m_user / "Survey" / (name + ".csv"); }
    // Binary mode keeps line ends and a missing last newline exactly as the test spells them.
    void Put(const std::string& name, const std::string& text) const {
        fs::create_directories(m_user / "Survey");
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    std::string Text(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every row of the file, as ReadNextRow gives them.
    std::vector<Values> Rows(const std::string& name, Values* header = nullptr) const {
        CCSVFile file;
        EXPECT_EQ(file.OpenForRead("Survey", name.c_str()), 1) << name;
        std::vector<Values> rows;
        // The loop ends at a damaged line just as at the end of the file, so a test that cares
        // which it was has to look at Messages as well.
        while (file.ReadNextRow())
            rows.push_back(file.m_row);
        if (header)
            *header = file.m_header;
        return rows;
    }
    // The header is set before Create. A failed ASSERT in here only leaves this helper; the
    // calling test runs on.
    void Write(const std::string& name, const Values& header, const std::vector<Values>& rows) const {
        CCSVFile file;
        file.m_header = header;
        ASSERT_EQ(file.Create("Survey", name.c_str()), 1);
        for (const Values& row : rows) {
            file.m_row = row;
            ASSERT_EQ(file.WriteNextRow(), 1);
        }
        ASSERT_EQ(file.Close(), 1);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            texts.push_back(r.text);
        return texts;
    }

    char m_savedDefaults[MAX_PATH] = {};
    fs::path m_user;
};

TEST_F(CsvFileTest, RowsWrittenReadBackValueByValue) {
    const Values header = {"RangeTableName", "FieldName", "LegendType", "RangeDescription"};
    const std::vector<Values> rows = {
        {"Zoning", "ZONE", "2", "Zones by use"},
        {"  padded  ", "", " x", "last "},  // blanks trimmed, an empty value kept
        {"short", "row"},                   // fewer values than the header: as many as written
        {""},                               // a row of one empty value
    };
    Write("Ranges", header, rows);
    // The stored text is compared too, which shows that the blanks are already trimmed on writing
    // and not just on reading.
    EXPECT_EQ(Text("Ranges"),
              "RangeTableName,FieldName,LegendType,RangeDescription\n"
              "Zoning,ZONE,2,Zones by use\npadded,,x,last\nshort,row\n\n");
    Values readHeader;
    const std::vector<Values> read = Rows("Ranges", &readHeader);
    EXPECT_EQ(readHeader, header);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(read[r].size(), rows[r].size()) << r;
        for (std::size_t v = 0; v < rows[r].size(); ++v) {
            std::string expected = rows[r][v];
            // Trims the expected value the same way. For "  padded  " the first erase drops two
            // blanks and the second cuts from index 6. For an empty value npos + 1 wraps to 0, and
            // erasing from 0 is harmless.
            expected.erase(0, expected.find_first_not_of(' '));
            expected.erase(expected.find_last_not_of(' ') + 1);
            EXPECT_EQ(read[r][v], expected) << r << "," << v;
        }
    }
}

TEST_F(CsvFileTest, LinesOfOtherProgramsAreReadAsTheyStand) {
    // Windows line ends, a last line without one, blanks around values.
    Put("Marked", "FieldName , Wanted,WantedDraw\r\nNAME,1\r\n  AREA ,0 ,\r\nLAST,1");
    Values header;
    // The comma at the end of the AREA line opens a third, empty value, while the NAME line simply
    // has two. No carriage return may stay on the last value of a line.
    EXPECT_EQ(Rows("Marked", &header),
              (std::vector<Values>{{"NAME", "1"}, {"AREA", "0", ""}, {"LAST", "1"}}));
    EXPECT_EQ(header, (Values{"FieldName", "Wanted", "WantedDraw"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CsvFileTest, TheMarkOfUtf8TextBeforeTheHeaderIsNoPartOfItsFirstName) {
    // A blank follows the mark, so the header name must be trimmed after the mark is taken off.
    // The same three bytes in a later row are data and stay.
    Put("Points", "\xEF\xBB\xBF Lat,Lon\n\xEF\xBB\xBF,2\n");
    Values header;
    EXPECT_EQ(Rows("Points", &header), (std::vector<Values>{{"\xEF\xBB\xBF", "2"}}));  // a value's own bytes
    EXPECT_EQ(header, (Values{"Lat", "Lon"}));
}

TEST_F(CsvFileTest, AFirstNameBeginningWithTheMarkOfUtf8TextReadsBackWithIt) {
    const Values header = {"\xEF\xBB\xBFLat", "Lon"};
    // Reading takes one mark off the start of a file, as the test before shows, so this name
    // survives only if writing allows for that.
    Write("Marked", header, {{"1", "2"}});
    Values read;
    EXPECT_EQ(Rows("Marked", &read), (std::vector<Values>{{"1", "2"}}));
    EXPECT_EQ(read, header);
    // Without a header the first row is the file's first line.
    Write("Rows", {}, {{"\xEF\xBB\xBF", "x"}, {"\xEF\xBB\xBF"}});
    CCSVFile file;
    ASSERT_EQ(file.OpenForRead("Survey", "Rows"), 1);
    EXPECT_EQ(file.m_header, (Values{"\xEF\xBB\xBF", "x"}));
    // The row replaced by its key keeps the header's mark too.
    {
        CCSVFile legend;
        ASSERT_EQ(legend.OpenForRead("Survey", "Marked"), 1);
        legend.m_row = {"1", "3"};
        // Finds the row whose first column is "1" and puts {"1", "3"} in its place, which rewrites
        // the file, header included.
        ASSERT_EQ(legend.WriteLegend("\xEF\xBB\xBFLat", "1"), 1);
    }
    EXPECT_EQ(Rows("Marked", &read), (std::vector<Values>{{"1", "3"}}));
    EXPECT_EQ(read, header);
}

TEST_F(CsvFileTest, WhatPythonsCsvModuleReadsIsWhatWasWritten) {
    const std::vector<Values> rows = {
        {"Roads", "3", "-12.5"}, {"Rail", "", "0"}, {"Water ways", "7", "1e-05"}};
    Write("View_Survey", {"THEMENAME", "DRAWORDER", "VALUE"}, rows);
    // QUOTE_NONE makes Python split at commas alone, and newline='' leaves the line ends to its
    // csv module. Joining with a bar makes an empty value visible, as in "Rail||0".
    const std::string script =
        "import csv,sys\n"
        "for row in csv.reader(open(sys.argv[1], newline=''), quoting=csv.QUOTE_NONE):\n"
        "    print('|'.join(row))\n";
    const std::string scriptPath = (m_user / "read.py").string();
    std::ofstream(scriptPath) << script;
    EXPECT_EQ(CommandOutput("/usr/bin/python3 " + scriptPath + " " + PathOf("View_Survey").string()),
              "THEMENAME|DRAWORDER|VALUE\nRoads|3|-12.5\nRail||0\nWater ways|7|1e-05\n");
}

TEST_F(CsvFileTest, ARowOfThousandsOfCharactersStaysOneRow) {
    Values longRow;
    for (int i = 0; i < 600; ++i)
        longRow.push_back("value" + std::to_string(i));  // some 5,000 characters
    // One name for each of the 600 values, since a row with more values than the header would
    // count as damage.
    Values header(longRow.size(), "C");
    Write("Wide", header, {longRow, {"next"}});
    const std::vector<Values> read = Rows("Wide");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], longRow);
    EXPECT_EQ(read[1], Values{"next"});
    const std::string text = Text("Wide");
    const std::size_t rowStart = text.find('\n') + 1;
    // Measures the second line from just after the header's newline to the next one. The values
    // take 4690 characters and the 599 commas between them bring the line to 5289.
    EXPECT_GT(text.find('\n', rowStart) - rowStart, 4000u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CsvFileTest, CreateMakesTheFolderAndReplacesTheFileOnlyWhenClosed) {
    EXPECT_FALSE(fs::exists(m_user / "Survey"));
    Write("View", {"A"}, {{"old"}});
    CCSVFile file;
    file.m_header = {"A"};
    // The second Create meets an existing file, whose content must stay readable until Close.
    ASSERT_EQ(file.Create("Survey", "View"), 1);
    file.m_row = {"new"};
    ASSERT_EQ(file.WriteNextRow(), 1);
    EXPECT_EQ(Text("View"), "A\nold\n");  // a crash now would leave the old file
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(Text("View"), "A\nnew\n");
    // A single entry in the folder shows that no temporary file is left beside the finished one.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_user / "Survey"), {}), 1);
}

TEST_F(CsvFileTest, AFolderThatCannotBeMadeIsSaid) {
    // A plain file already holds the folder's name, so the folder cannot be created.
    std::ofstream(m_user / "Survey") << "a file where the folder would be";
    CCSVFile file;
    EXPECT_EQ(file.Create("Survey", "View"), 0);
    EXPECT_EQ(Messages(),
              Values{"CCSVFile::Create. Unable to create directory " + (m_user / "Survey").string()});
}

TEST_F(CsvFileTest, NamesThatWouldLeadOutOfTheUsersFolderOpenNothing) {
    Put("Inside", "A\n");
    std::ofstream(m_user / "Outside.csv") << "A\n";
    for (auto [folder, name] : {std::pair{"Survey", "../../Outside"},
                                {"..", "Outside"},
                                {"Survey", "a\\b"},
                                {"Sur/vey", "Inside"},
                                {"Survey", ""}}) {
        CCSVFile file;
        // Reading and creating are both tried for each pair, because a name must be refused on
        // either way in.
        EXPECT_EQ(file.OpenForRead(folder, name), 0) << folder << " " << name;
        file.m_header = {"B"};
        EXPECT_EQ(file.Create(folder, name), 0) << folder << " " << name;
    }
    EXPECT_EQ(Text("Inside"), "A\n");
    // A slash inside the folder name must not create the first part of it as a folder.
    EXPECT_FALSE(fs::exists(m_user / "Sur"));
    CCSVFile missing;
    EXPECT_EQ(missing.OpenForRead("Survey", "Missing"), 0);
}

TEST_F(CsvFileTest, AValueThatWouldSplitTheRowIsRefused) {
    CCSVFile file;
    file.m_header = {"Name", "Label"};
    ASSERT_EQ(file.Create("Survey", "Labels"), 1);
    // The comma would add a value, and the two line-end characters would break the line. Each
    // refusal gives one message, hence the three counted at the end.
    for (const char* value : {"a,b", "two\nlines", "cr\r"}) {
        file.m_row = {"x", value};
        EXPECT_EQ(file.WriteNextRow(), 0) << value;
    }
    // A refused row leaves the file open and nothing of itself in it, so the next good row follows
    // the header directly.
    file.m_row = {"x", "fine"};
    EXPECT_EQ(file.WriteNextRow(), 1);
    file.Close();
    EXPECT_EQ(Text("Labels"), "Name,Label\nx,fine\n");
    EXPECT_EQ(Messages().size(), 3u);
}

TEST_F(CsvFileTest, ALineOfMoreValuesThanTheHeaderNamesIsADamagedFile) {
    Put("Ranges", "Name,Type\nA,1\nB,2,extra\nC,3\n");
    EXPECT_EQ(Rows("Ranges"), (std::vector<Values>{{"A", "1"}}));
    EXPECT_EQ(Messages(), Values{"Damaged file " + PathOf("Ranges").string() +
                                 ": line 3 holds 3 values where the header names 2 columns"});
}

TEST_F(CsvFileTest, ReadLegendFindsTheRowIgnoringCase) {
    Put("Tort", "RangeTableName,FieldName\nZoning,ZONE\nroads,CLASS\nShort\n");
    CCSVFile file;
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    // Both the column name and the value sought differ in case from the file. The match returns
    // the row as stored, "roads" and not "ROADS".
    EXPECT_EQ(file.ReadLegend("rangetablename", "ROADS"), 1);
    EXPECT_EQ(file.m_row, (Values{"roads", "CLASS"}));
    EXPECT_EQ(file.ReadLegend("FieldName", "ZONE"), 0);  // read on from the row found: none after it
    // Opened again because a search goes on from the current row and does not start over.
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    EXPECT_EQ(file.ReadLegend("NoSuchColumn", "Zoning"), 0);
    EXPECT_EQ(file.ReadLegend("FieldName", ""), 0);  // the short row has no field name, not an empty one
}

TEST_F(CsvFileTest, WriteLegendReplacesTheFirstEqualRowAndDropsTheRest) {
    Put("Tort", "Name,Field\nZoning,ZONE\nroads,CLASS\nRail,GAUGE\nROADS,OLD\n");
    CCSVFile file;
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    ASSERT_EQ(file.ReadNextRow(), 1);  // rows read before are copied all the same
    ASSERT_EQ(file.ReadNextRow(), 1);
    file.m_row = {"Roads", "SURFACE"};
    // The key matches both "roads" and "ROADS": the first is replaced where it stands, between
    // Zoning and Rail, and the later one is dropped. The two rows already read must still appear
    // in the result.
    EXPECT_EQ(file.WriteLegend("NAME", "Roads"), 1);
    EXPECT_EQ(file.m_row, (Values{"Roads", "SURFACE"}));
    EXPECT_EQ(file.ReadNextRow(), 0);  // closed
    EXPECT_EQ(Text("Tort"), "Name,Field\nZoning,ZONE\nRoads,SURFACE\nRail,GAUGE\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_user / "Survey"), {}), 1);
}

TEST_F(CsvFileTest, WriteLegendCopiesTheFileAsItStandsNotAsItWasOpened) {
    Put("Tort", "Name,Field\nRoads,CLASS\nRail,GAUGE\n");
    // Two objects have the same file open at once, so that one can replace it behind the other's
    // back.
    CCSVFile first, second;
    ASSERT_EQ(first.OpenForRead("Survey", "Tort"), 1);
    ASSERT_EQ(second.OpenForRead("Survey", "Tort"), 1);
    second.m_row = {"Water", "DEPTH"};
    ASSERT_EQ(second.WriteLegend("Name", "Water"), 1);
    // The first still holds the file it opened, which the second replaced:
    // its copy keeps the second's row.
    first.m_row = {"Rail", "SLEEPER"};
    EXPECT_EQ(first.WriteLegend("Name", "Rail"), 1);
    EXPECT_EQ(Text("Tort"), "Name,Field\nRoads,CLASS\nRail,SLEEPER\nWater,DEPTH\n");

    // A file made anew with other columns since: the key is looked up in its.
    ASSERT_EQ(first.OpenForRead("Survey", "Tort"), 1);
    Write("Tort", {"Theme", "Name"}, {{"Zoning", "Roads"}});
    first.m_row = {"Survey", "Rail"};
    // "Field" was a column when this object opened the file. The lookup uses the header of the
    // file now on disk, finds no such name and leaves that file alone.
    EXPECT_EQ(first.WriteLegend("Field", "Rail"), 0);  // no such column now
    EXPECT_EQ(Text("Tort"), "Theme,Name\nZoning,Roads\n");
}

TEST_F(CsvFileTest, WriteLegendAppendsARowNoneMatched) {
    // The last line has no newline, so the appended row must not run on from "ZONE".
    Put("Tort", "Name,Field\nZoning,ZONE");
    CCSVFile file;
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    file.m_row = {"Water", "DEPTH"};
    EXPECT_EQ(file.WriteLegend("Name", "Water"), 1);
    EXPECT_EQ(Text("Tort"), "Name,Field\nZoning,ZONE\nWater,DEPTH\n");
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    // An unknown column is a failure and not a key without a match, so no row is appended.
    EXPECT_EQ(file.WriteLegend("Colour", "Water"), 0);  // no such column
    EXPECT_EQ(Text("Tort"), "Name,Field\nZoning,ZONE\nWater,DEPTH\n");
}

// A hook for SetAtomicFileFault: it answers with an error number at the Replace step and with 0 at
// the others, so the new content is written in full before the failure comes.
int FailTheRename(AtomicFileStep step) {
    return step == AtomicFileStep::Replace ? EIO : 0;
}

TEST_F(CsvFileTest, AFailedWriteLegendLeavesTheOldFileWhole) {
    const std::string old = "Name,Field\nZoning,ZONE\nRoads,CLASS\n";
    Put("Tort", old);
    CCSVFile file;
    SetAtomicFileFault(FailTheRename);
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    file.m_row = {"Roads", "SURFACE"};
    EXPECT_EQ(file.WriteLegend("Name", "roads"), 0);
    // Taken off here so that the two cases below fail for their own reasons.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Text("Tort"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_user / "Survey"), {}), 1);  // no temporary left

    // A damaged line stops the copy: the rows after it are not lost.
    Put("Tort", "Name,Field\nRoads,CLASS\nA,B,C\nRail,GAUGE\n");
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    file.m_row = {"Roads", "SURFACE"};
    EXPECT_EQ(file.WriteLegend("Name", "Roads"), 0);
    EXPECT_EQ(Text("Tort"), "Name,Field\nRoads,CLASS\nA,B,C\nRail,GAUGE\n");
    // And so does a new row that would not read back as one row.
    Put("Tort", old);
    ASSERT_EQ(file.OpenForRead("Survey", "Tort"), 1);
    file.m_row = {"Roads", "a,b"};
    EXPECT_EQ(file.WriteLegend("Name", "Roads"), 0);
    EXPECT_EQ(Text("Tort"), old);
}

TEST_F(CsvFileTest, ACreatedFileThatCannotBePutInPlaceIsSaidAndTheOldKept) {
    Put("View", "A\nold\n");
    SetAtomicFileFault(FailTheRename);
    {
        CCSVFile file;
        file.m_header = {"A"};
        ASSERT_EQ(file.Create("Survey", "View"), 1);
        file.m_row = {"new"};
        ASSERT_EQ(file.WriteNextRow(), 1);
        // The failure shows up only here, since Close is what puts the new file in place.
        EXPECT_EQ(file.Close(), 0);
    }
    EXPECT_EQ(Text("View"), "A\nold\n");
    // Compared after the object is gone: there is exactly one message, so destroying it adds no
    // second.
    EXPECT_EQ(Messages(), Values{"Unable to write file " + PathOf("View").string()});
}

TEST_F(CsvFileTest, LinesAreCutAtEveryCommaAndTrimmedOfBlanksAndTabs) {
    struct Case {
        const char* text;
        std::vector<Values> rows;
    };
    // A comma at the end of a line opens one more empty value, so "a,b," gives three. An empty
    // line gives a row of one empty value, not a row of none.
    const Case cases[] = {
        {"H\nlast line kept", {{"last line kept"}}},
        {"H\n\t a \t, b\t\n", {{"a", "b"}}},
        {"H\na,,b\n", {{"a", "", "b"}}},
        {"H\nsingle\n", {{"single"}}},
        {"H\na,b,\n", {{"a", "b", ""}}},
        {"H\n\nx\n", {{""}, {"x"}}},
    };
    for (const Case& c : cases) {
        Put("Cases", c.text);
        CCSVFile file;
        ASSERT_EQ(file.OpenPathForRead(PathOf("Cases").c_str()), 1) << c.text;
        std::vector<Values> rows;
        // The header read is a single "H". Widening it after the open keeps rows of two and three
        // values from counting as damaged.
        file.m_header.assign(3, "H");  // rows up to three values
        while (file.ReadNextRow())
            rows.push_back(file.m_row);
        EXPECT_EQ(rows, c.rows) << c.text;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CsvFileTest, AFileNamedByItsPathIsCreatedWhereItSaysAndDeleted) {
    const fs::path elsewhere = m_user / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string path = (elsewhere / "Points.txt").string();
    CCSVFile file;
    file.m_header = {"Lat", "Lon"};
    ASSERT_EQ(file.CreatePath(path.c_str()), 1);
    file.m_row = {" 1.5", "2 "};
    ASSERT_EQ(file.WriteNextRow(), 1);
    // A row without values is written as an empty line, the same as a row of one empty value, so
    // the two cannot be told apart on reading.
    file.m_row = {};
    ASSERT_EQ(file.WriteNextRow(), 1);
    ASSERT_EQ(file.Close(), 1);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Lat,Lon\n1.5,2\n\n");
    // No folder is made for a path.
    EXPECT_EQ(file.CreatePath((m_user / "missing" / "x.csv").c_str()), 0);
    EXPECT_FALSE(fs::exists(m_user / "missing"));

    EXPECT_EQ(mapDeleteCSVPath(path.c_str()), 0);
    EXPECT_FALSE(fs::exists(path));
    // The second delete finds nothing, and errno gives the cause.
    EXPECT_EQ(mapDeleteCSVPath(path.c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(CsvFileTest, DeletingByFolderAndNameStaysInTheUsersFolder) {
    Put("View", "A\n");
    std::ofstream(m_user / "Outside.csv") << "A\n";
    EXPECT_EQ(mapDeleteCSVFile("Survey", "../../Outside"), -1);
    EXPECT_EQ(mapDeleteCSVFile("..", "Outside"), -1);
    EXPECT_TRUE(fs::exists(m_user / "Outside.csv"));
    EXPECT_EQ(mapDeleteCSVFile("Survey", "View"), 0);
    EXPECT_FALSE(fs::exists(PathOf("View")));
    // A file that is already gone gives -1, the same result as a refused name.
    EXPECT_EQ(mapDeleteCSVFile("Survey", "View"), -1);
}

}  // namespace
