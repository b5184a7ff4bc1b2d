// The macro file verbs on real files in a folder of the test's own, their
// operands typed ahead as a text-macro line gives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "macro_fixture.h"

namespace {

// Runs the file verbs one line at a time on real files and checks the result, the variables, the
// file content and the messages. Put lays out a file, Run executes a line and returns the verb's
// result, Number and Text fetch what it stored, and Content shows what reached the disk. Files
// stay open from one Run to the next, so the lines of a test build on each other, and output is
// compared after the CLOSE.
class MacroFileVerbTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        static int serial = 0;
        // Process id and counter together give each test a folder of its own, also when several
        // test processes run at once.
        m_data = std::filesystem::temp_directory_path() /
                 ("macro_files_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_data);
        // The library's paths (the user folder holds CAD.INI) in the test's folder.
        std::filesystem::create_directories(m_data / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_data.string() + "/", (m_data / "Users").string()));
        GetAllPaths()->macroFolder = m_data.string();
        uiClearAnswers();
        cadMacroState().EnterTextMacro((m_data / "run.mac").string().c_str());
        macRunPosition() = tMacroRunPosition{"RUN.MAC", 3};
    }
    void TearDown() override {
        // The files are closed while their folder still exists; remove_all comes only after that.
        macCloseMacroFiles();
        cadForgetAllPaths();
        std::filesystem::remove_all(m_data);
        MacroTest::TearDown();
    }

    // The verb's result: a "#" line returns what the handler returned.
    int Run(const std::string& line) { return Engine().ExecuteCommandLine(("#" + line).c_str()); }
    void Put(const std::string& name, const std::string& content) {
        // The temporary stream is destroyed at the end of the statement, so the content is on disk
        // before a verb opens the file. An existing file is replaced.
        std::ofstream(m_data / name, std::ios::binary) << content;
    }
    std::string Content(const std::string& name) {
        std::ifstream in(m_data / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static double Number(const char* name) {
        // If the variable is missing the expectation fails and the test goes on with 0.
        double value = 0;
        EXPECT_EQ(macGetNumericVar(name, value), 0) << name;
        return value;
    }
    static std::string Text(const char* name) {
        std::string value;
        EXPECT_EQ(macGetStringVar(name, value), 0) << name;
        return value;
    }

    std::filesystem::path m_data;
};

// What a numeric variable receives when the line, or the file, has no field left for it; a string
// variable receives "<NULL>".
constexpr double kNoNumber = -9.9e10;

TEST_F(MacroFileVerbTest, ReadSplitsFieldsIntoListedVariables) {
    // Expected values are kept apart by type: for "A,B$,C" the texts hold B$ and the numbers hold
    // A, then C.
    struct Case {
        const char* line;
        const char* names;
        std::vector<std::string> texts;  // string variables, in order
        std::vector<double> numbers;     // numeric variables, in order
    } cases[] = {
        {"5, \"x y\"", "A,B$,C", {"x y"}, {5, kNoNumber}},
        {"a,,b", "A$ B$\tC$", {"a", "", "b"}, {}},
        {"\"say \\?hi\\?\", 2.5 7", "Q$, N, M", {"say \"hi\""}, {2.5, 7}},
        {"1,2,3,4", "A B", {}, {1, 2}},
        {"", "E$,F", {"<NULL>"}, {kNoNumber}},
        {"text,12abc", "A,B", {}, {0, 12}},
    };
    // All cases share one file, a line each, so each READ must use up exactly one line. After
    // "1,2,3,4" read into A and B, the fields 3 and 4 are dropped.
    std::string content;
    for (const Case& c : cases)
        content += std::string(c.line) + "\n";
    Put("fields.txt", content);
    ASSERT_EQ(Run("OPEN 1 fields.txt"), 0);
    for (const Case& c : cases) {
        ASSERT_EQ(Run(std::string("READ 1 ") + c.names), 0) << c.line;
        std::size_t text = 0, number = 0;
        std::string names = c.names;
        // READ takes commas, tabs and blanks between names; here they all become blanks so that
        // the string stream can split them.
        for (char& ch : names)
            if (ch == ',' || ch == '\t')
                ch = ' ';
        std::istringstream words(names);
        for (std::string name; words >> name;) {
            if (name.find('$') != std::string::npos)
                EXPECT_EQ(Text(name.c_str()), c.texts.at(text++)) << c.line << " " << name;
            else
                EXPECT_DOUBLE_EQ(Number(name.c_str()), c.numbers.at(number++)) << c.line << " " << name;
        }
    }
    // End of data: every listed variable gets its end-of-data value.
    macSetNumericVar("A", 1);
    // Other values are set beforehand, so the checks below show that READ overwrites the variables
    // and doesn't just leave them.
    macSetStringVar("B$", "kept?");
    macSetNumericVar("C", 1);
    // The end of data is told by the result -2 alone, without a message. An empty line, as in the
    // cases above, is still a line and returns 0.
    EXPECT_EQ(Run("READ 1 A,B$,C"), -2);
    EXPECT_DOUBLE_EQ(Number("A"), kNoNumber);
    EXPECT_EQ(Text("B$"), "<NULL>");
    EXPECT_DOUBLE_EQ(Number("C"), kNoNumber);
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(MacroFileVerbTest, ReadLineTakesWholeLinesAndCutsLongOnes) {
    const std::string longLine(1200, 'x');
    // This covers three line ends: CR LF, whose CR must not reach the variable, a plain LF, and a
    // last line without any.
    Put("lines.txt", "first, \"with\" commas\r\n" + longLine + "\nlast");
    ASSERT_EQ(Run("OPEN 0 lines.txt"), 0);
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    EXPECT_EQ(Text("L$"), "first, \"with\" commas");
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    // One READLN takes at most 998 characters. The other 202 stay in the file for the next READLN,
    // and "last" comes only after them.
    EXPECT_EQ(Text("L$"), longLine.substr(0, 998));
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    EXPECT_EQ(Text("L$"), longLine.substr(998));
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    EXPECT_EQ(Text("L$"), "last");
    // READLN returns 0 even at the end of the file, unlike READ; only "<NULL>" in the variable
    // tells.
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    EXPECT_EQ(Text("L$"), "<NULL>");
}

TEST_F(MacroFileVerbTest, WriteJoinsItemsAndOpenAppendAddsAtTheEnd) {
    macSetNumericVar("N", 2);
    macSetStringVar("S$", "text");
    ASSERT_EQ(Run("OPEN 1 out.txt"), 0);
    EXPECT_EQ(Run("WRITE 1 \"N=\" N"), 0);
    // The unset name and the signed -N each add nothing, which leaves "text||". Comma and blank
    // both separate items.
    EXPECT_EQ(Run("WRITE 1 S$,\"|\" NOTAVARIABLE \"|\" -N"), 0);
    EXPECT_EQ(Run("WRITE 1"), 0);
    EXPECT_EQ(Run("CLOSE 1"), 0);
    EXPECT_EQ(Content("out.txt"), "N=       2.000\ntext||\n\n");

    ASSERT_EQ(Run("OPENA 2 out.txt"), 0);
    // The seek to 0 must not matter: a file opened with OPENA takes its writes at the end, so
    // "tail" follows the old lines.
    EXPECT_EQ(Run("SEEK 2 0"), 0);
    EXPECT_EQ(Run("WRITE 2 \"tail\""), 0);
    // The appending stream reads from wherever it was put.
    EXPECT_EQ(Run("REWIND 2"), 0);
    EXPECT_EQ(Run("READLN 2 L$"), 0);
    EXPECT_EQ(Text("L$"), "N=       2.000");
    EXPECT_EQ(Run("CLOSE 2"), 0);
    EXPECT_EQ(Content("out.txt"), "N=       2.000\ntext||\n\ntail\n");
}

TEST_F(MacroFileVerbTest, WriteTabPadsToItsColumn) {
    macSetNumericVar("X", 4);
    // TAB(n) fills the line up to n characters, dropping the fraction: X*2+0.9 is 8.9, so "A" gets
    // 7 blanks. A column already passed or negative adds nothing, and a huge one stops at 64998
    // characters.
    struct Case {
        const char* items;
        std::string line;
    } cases[] = {
        {"\"A\" TAB(10) \"B\"", "A         B"},
        {"\"A\" tab(X*2+0.9) \"B\"", "A       B"},
        {"\"long text\" TAB(3) \"B\"", "long textB"},
        {"TAB(-5) \"B\"", "B"},
        {"\"A\" TAB(1e300)", "A" + std::string(64997, ' ')},
    };
    std::string expected;
    ASSERT_EQ(Run("OPEN 1 tab.txt"), 0);
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string("WRITE 1 ") + c.items), 0) << c.items;
        expected += c.line + "\n";
    }
    EXPECT_EQ(Run("CLOSE 1"), 0);
    EXPECT_EQ(Content("tab.txt"), expected);
}

TEST_F(MacroFileVerbTest, UpdateStreamTurnsBetweenReadingAndWriting) {
    // Reading, then writing: the line goes where the reading stopped.
    Put("turn.txt", "abc\ndef\n");
    ASSERT_EQ(Run("OPEN 0 turn.txt"), 0);
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    // READLN stopped at byte 4, so "XYZ" and its newline replace "def" and its newline, and the
    // position becomes 8.
    EXPECT_EQ(Run("WRITE 0 \"XYZ\""), 0);
    EXPECT_EQ(Run("TELL 0 P"), 8);
    EXPECT_EQ(Run("READLN 0 L$"), 0);
    EXPECT_EQ(Text("L$"), "<NULL>");
    EXPECT_EQ(Run("CLOSE 0"), 0);
    EXPECT_EQ(Content("turn.txt"), "abc\nXYZ\n");

    // Writing, then reading: the read goes on behind the written line.
    Put("turn.txt", "111\n222\n333\n");
    ASSERT_EQ(Run("OPEN 0 turn.txt"), 0);
    EXPECT_EQ(Run("WRITE 0 \"AAA\""), 0);
    EXPECT_EQ(Run("READ 0 V"), 0);
    EXPECT_DOUBLE_EQ(Number("V"), 222);
    EXPECT_EQ(Run("WRITE 0 \"BBB\""), 0);
    EXPECT_EQ(Run("CLOSE 0"), 0);
    EXPECT_EQ(Content("turn.txt"), "AAA\n222\nBBB\n");
}

TEST_F(MacroFileVerbTest, TellSeekAndRewindMoveInTheFile) {
    Put("pos.txt", "0123\nabcdef\n");
    ASSERT_EQ(Run("OPEN 3 pos.txt"), 0);
    EXPECT_EQ(Run("TELL 3 P"), 0);
    EXPECT_DOUBLE_EQ(Number("P"), 0);
    EXPECT_EQ(Run("READLN 3 L$"), 0);
    // TELL returns the position as well as storing it, so a result other than 0 is no failure
    // here.
    EXPECT_EQ(Run("TELL 3 P"), 5);
    EXPECT_DOUBLE_EQ(Number("P"), 5);
    // 7.9 is cut to 7; the first line takes bytes 0 to 4, so byte 7 is the "c".
    EXPECT_EQ(Run("SEEK 3 7.9"), 0);
    EXPECT_EQ(Run("READLN 3 L$"), 0);
    EXPECT_EQ(Text("L$"), "cdef");
    EXPECT_EQ(Run("REWIND 3"), 0);
    EXPECT_EQ(Run("TELL 3 P"), 0);
    // A negative or too large position is refused and the file stays where it was, as the TELL
    // below shows.
    EXPECT_NE(Run("SEEK 3 -5"), 0);
    EXPECT_NE(Run("SEEK 3 1e30"), 0);
    EXPECT_EQ(Run("TELL 3 P"), 0);
}

TEST_F(MacroFileVerbTest, FileNumbersAreClampedAndClosedSlotsReported) {
    Put("a.txt", "a\n");
    // Numbers outside 0 to 3 move to the nearest end: 7 opens file 3 and -1 opens file 0. CLOSE 99
    // and CLOSE -40 reach the same two.
    ASSERT_EQ(Run("OPEN 7 a.txt"), 0);
    ASSERT_EQ(Run("OPEN -1 a.txt"), 0);
    EXPECT_NE(macDataFile(3)->stream, nullptr);
    EXPECT_NE(macDataFile(0)->stream, nullptr);
    EXPECT_EQ(Run("CLOSE 99"), 0);
    EXPECT_EQ(Run("CLOSE -40"), 0);

    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"CLOSE 3", "RUN.MAC line 3: Unable to close macro file 3 (it was not open)"},
        {"READ 1 A", "RUN.MAC line 3: Unable to read macro file 1 (it was not open)"},
        {"READLN 2 A$", "RUN.MAC line 3: Unable to read macro file 2 (it was not open)"},
        {"WRITE 0 \"x\"", "RUN.MAC line 3: Unable to write macro file 0 (it was not open)"},
        {"REWIND 5", "RUN.MAC line 3: Unable to rewind macro file 3 (it was not open)"},
        {"SEEK 1 0", "RUN.MAC line 3: Unable to seek macro file 1 (it was not open)"},
        {"TELL 1 P", "RUN.MAC line 3: Unable to tell macro file 1 (it was not open)"},
    };
    for (const Case& c : cases) {
        // Messages and the stop flag stay from one line to the next, so both are reset to let each
        // case prove its own.
        uiClearAnswers();
        macRunPosition().stop = false;
        EXPECT_EQ(Run(c.line), -1) << c.line;
        EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{c.message}) << c.line;
        EXPECT_TRUE(macRunPosition().stop) << c.line;
    }
}

TEST_F(MacroFileVerbTest, OpenAndCreateMakeFilesOrReportTheName) {
    // A new name is made and open for writing only: reading finds no line.
    ASSERT_EQ(Run("OPEN 1 new.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists(m_data / "new.txt"));
    EXPECT_EQ(Run("READ 1 A"), -2);

    // A second OPEN of the number closes the first file, even when it fails.
    const std::string missing = (m_data / "no folder" / "x.txt").string();
    // The name needs its quotes because the folder contains a blank.
    EXPECT_EQ(Run("OPEN 1 \"" + missing + "\""), -1);
    EXPECT_EQ(macDataFile(1)->stream, nullptr);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"RUN.MAC line 3: Can't open file " + missing});

    Put("old.txt", "old content\n");
    EXPECT_EQ(Run("CREATE old.txt"), 0);
    // Content also gives "" for a file that is not there, so this shows the emptying only because
    // Put has just made the file.
    EXPECT_EQ(Content("old.txt"), "");
    EXPECT_EQ(Run("CREATE made.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists(m_data / "made.txt"));
    uiClearAnswers();
    EXPECT_EQ(Run("CREATE \"" + missing + "\""), -1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"RUN.MAC line 3: Can't create file " + missing});
}

TEST_F(MacroFileVerbTest, EndOfMacroClosesEveryFile) {
    Put("a.txt", "a\n");
    // All four numbers are in use, through both verbs and with existing and new files.
    for (const char* line : {"OPEN 0 a.txt", "OPENA 1 a.txt", "OPEN 2 b.txt", "OPENA 3 c.txt"})
        ASSERT_EQ(Run(line), 0) << line;
    macCloseMacroFiles();
    for (int n = 0; n < kMacroDataFiles; ++n)
        EXPECT_EQ(macDataFile(n)->stream, nullptr) << n;
    // Unlike the verbs, macDataFile does not clamp: a number out of range gives null, which a
    // caller has to check before using the result.
    EXPECT_EQ(macDataFile(4), nullptr);
    EXPECT_EQ(macDataFile(-1), nullptr);
}

}  // namespace
