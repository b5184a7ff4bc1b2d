// The coordinate table's list helpers and its text file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cad/window/coord_table_list.h"

namespace {

// Checks the helpers behind the coordinate table with no window involved: which titles mean a
// diameter, how a label prefix counts up, how value formats are filled in, and how a list is
// written to a text file and read back. The file tests work in a folder made for each test and
// removed after it. Writing and reading report through one result type, and the read failures
// tested here must leave the caller's table as it was.
TEST(CoordTableTitle, OnlyTheDiameterSignOrDiaOrDiameterInAnyCaseMakeADiameterColumn) {
    // The whole title has to match, so a leading blank, a trailing dot or an added letter is
    // enough to refuse it. The sign is accepted as the single byte D8 and as its two-byte UTF-8
    // form.
    const struct {
        const char* title;
        bool diameter;
    } cases[] = {{"\xD8", true},     {"\xC3\x98", true}, {"DIA", true},       {"dia", true},
                 {"Diameter", true}, {"Dia.", false},    {"Diam", false},     {" DIA", false},
                 {"", false},        {"Comment", false}, {"\xD8\xD8", false}, {"DIAMETERS", false}};
    for (const auto& c : cases)
        EXPECT_EQ(cadIsDiameterTitle(c.title), c.diameter) << c.title;
}

TEST(CoordTablePrefix, TheLastLetterOrDigitGoesUpAndNinesAndZsWrapIntoTheOnesBefore) {
    // A wrap carries to the next letter or digit on the left and skips other signs: in "7-9" the 9
    // becomes 0 and the 7 becomes 8. A carry past the front is dropped, so "Z9" gives "A0" and the
    // length never grows. Case is kept, and a prefix with no letter or digit comes back unchanged.
    const struct {
        const char* prefix;
        const char* next;
    } cases[] = {{"P1", "P2"}, {"A9", "B0"}, {"AZ", "BA"}, {"Z9", "A0"}, {"7-9", "8-0"},
                 {"az", "ba"}, {"zz", "aa"}, {"", ""},     {"P-", "Q-"}, {"--", "--"}};
    for (const auto& c : cases)
        EXPECT_EQ(cadIncrementCoordPrefix(c.prefix), c.next) << c.prefix;
}

TEST(CoordTableValue, PlaceholdersAreReplacedAsTextAndPrintfDirectivesStayAsTyped) {
    EXPECT_EQ(cadFormatCoordValue("{X},{Y}", 1.5, -2.25, 3), "1.500,-2.250");
    EXPECT_EQ(cadFormatCoordValue("N{Y},E{X} ({X})", 10, 20, 0), "N20,E10 (10)");
    // Only {X} and {Y} in capitals with both braces are replaced. The format is not handed to
    // printf, so %n and %s are plain text.
    EXPECT_EQ(cadFormatCoordValue("%s%n%d {x} {X", 1, 2, 1), "%s%n%d {x} {X");
    EXPECT_EQ(cadFormatCoordValue("", 1, 2, 3), "");
}

class CoordTableFile : public ::testing::Test {
public:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("coord_table_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    void Write(const char* name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_folder;
};

TEST_F(CoordTableFile, CommentsAndIdsWithCommasQuotesAndLineBreaksReadBackAsSaved) {
    tCoordTableFile table;
    table.titles = {"ID", "East, m", "North \"grid\"", "Comment"};
    table.entries = {{"P1,a", 1.25, -2.5, 0, "manhole, \"old\" cover"},
                     {"\"Q\"", 100, 200, 0, "two\r\nlines"},
                     {"", 0, 0, 0, ""}};
    ASSERT_EQ(cadWriteCoordTableFile(Path("t.csv"), table, 3), tCoordTableFileResult::Written);
    // The first 45 characters cover the heading line and the first identifier, enough to show both
    // quoting rules.
    EXPECT_EQ(Read("t.csv").substr(0, 45), "ID,\"East, m\",\"North \"\"grid\"\"\",Comment\r\n\"P1,a\"");
    tCoordTableFile back;
    ASSERT_EQ(cadReadCoordTableFile(Path("t.csv"), back), tCoordTableFileResult::Read);
    EXPECT_EQ(back.titles, table.titles);
    // The line break inside the quoted comment must not end the record, and the entry with empty
    // texts and zeros still counts as one.
    ASSERT_EQ(back.entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.entries[i].identifier, table.entries[i].identifier);
        EXPECT_EQ(back.entries[i].x, table.entries[i].x);
        EXPECT_EQ(back.entries[i].y, table.entries[i].y);
        EXPECT_EQ(back.entries[i].comment, table.entries[i].comment);
    }
}

TEST_F(CoordTableFile, ADiameterColumnKeepsNumbersWithTheDecimalPlaces) {
    tCoordTableFile table;
    table.titles = {"ID", "X", "Y", "DIA"};
    // The fourth column holds either a diameter or a comment. With "DIA" the number is written and
    // "ignored" is lost; 1.23456 is cut to the two decimals asked for.
    table.entries = {{"H1", 1.23456, 2, 0.6, "ignored"}};
    ASSERT_EQ(cadWriteCoordTableFile(Path("d.txt"), table, 2), tCoordTableFileResult::Written);
    EXPECT_EQ(Read("d.txt"), "ID,X,Y,DIA\r\nH1,1.23,2.00,0.60\r\n");
    tCoordTableFile back;
    ASSERT_EQ(cadReadCoordTableFile(Path("d.txt"), back), tCoordTableFileResult::Read);
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(back.entries[0].diameter, 0.6);
    EXPECT_DOUBLE_EQ(back.entries[0].x, 1.23);
    EXPECT_EQ(back.entries[0].comment, "");
}

TEST_F(CoordTableFile, OldPlainFilesLoadWithTheirCommentsWholeAndGapsFilledByDefaults) {
    // Blank lines are skipped and missing titles become Col2 and Col3. P2 has no third field, so
    // its y is 0. The fourth field runs to the end of the line, which keeps the comma in "pipe,
    // 300mm", and quotes that do not open a field are plain text.
    Write("old.txt", "Name\n\nP1,10.000,20.000,pipe, 300mm\nP2,5\n\nP3,1,2,say \"hi\"\n");
    tCoordTableFile back;
    ASSERT_EQ(cadReadCoordTableFile(Path("old.txt"), back), tCoordTableFileResult::Read);
    EXPECT_EQ(back.titles, (std::array<std::string, 4>{"Name", "Col2", "Col3", ""}));
    ASSERT_EQ(back.entries.size(), 3u);
    EXPECT_EQ(back.entries[0].comment, "pipe, 300mm");
    EXPECT_EQ(back.entries[1].x, 5);
    EXPECT_EQ(back.entries[1].y, 0);
    EXPECT_EQ(back.entries[2].comment, "say \"hi\"");
}

TEST_F(CoordTableFile, EmptyMissingAndUnwritableFilesChangeNothing) {
    tCoordTableFile table;
    table.titles = {"kept", "", "", ""};
    Write("empty.txt", "");
    EXPECT_EQ(cadReadCoordTableFile(Path("empty.txt"), table), tCoordTableFileResult::Empty);
    EXPECT_EQ(cadReadCoordTableFile(Path("missing.txt"), table), tCoordTableFileResult::CannotOpen);
    EXPECT_EQ(table.titles[0], "kept");

    // With no entries the write stops before it creates a file. The two reads above tell a file
    // without content from one that is not there.
    EXPECT_EQ(cadWriteCoordTableFile(Path("none.txt"), table, 3), tCoordTableFileResult::Empty);
    EXPECT_FALSE(std::filesystem::exists(Path("none.txt")));
    table.entries.push_back({"P", 1, 2, 0, ""});
    EXPECT_EQ(cadWriteCoordTableFile(Path("no/such/folder.txt"), table, 3),
              tCoordTableFileResult::CannotOpen);
}

TEST_F(CoordTableFile, ACoordinateThatIsNoNumberRefusesTheFile) {
    // Each line has one value that is not a finite number; 1e999 is too large for a double. The
    // third case fails in the fourth field, which is numeric because of the "Diameter" title. The
    // good P0 line does not help: one bad value refuses the whole file.
    for (const char* line : {"P1,nan,2", "P1,1,inf", "P1,1,2,-inf", "P1,1e999,2"}) {
        SCOPED_TRACE(line);
        Write("odd.txt", std::string("Name,X,Y,Diameter\nP0,1,2,3\n") + line + "\n");
        tCoordTableFile table;
        table.titles = {"kept", "", "", ""};
        EXPECT_EQ(cadReadCoordTableFile(Path("odd.txt"), table), tCoordTableFileResult::NotNumbers);
        EXPECT_EQ(table.titles[0], "kept");
    }
}

}  // namespace
