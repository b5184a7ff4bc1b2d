// The macro file verbs in a compiled macro: their operands are the compiled
// statement's, the values read go to its variables, and what the macro wrote
// shows what they received.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "compiler_fixture.h"

namespace {

// Compiles short macros that use the file verbs, runs them and compares the files they write byte
// for byte. A test puts its input into the test folder, RunMacro compiles and runs the source and
// returns the message boxes shown, and Content reads the output back. Open data files, paths and
// recorded messages live outside the fixture, so SetUp and TearDown must reset them around each
// test.
class CompiledFileVerbTest : public CompilerTest {
protected:
    void SetUp() override {
        CompilerTest::SetUp();
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        // The macro folder is the test folder, so a bare name such as "in.txt" in an OPEN means
        // the file that Write made and Content reads.
        GetAllPaths()->macroFolder = m_folder.string();
        uiClearAnswers();
    }
    void TearDown() override {
        // Closed first, so that a stream left open by a macro that stopped early does not outlast
        // its folder or reach the next test.
        macCloseMacroFiles();
        cadForgetAllPaths();
        CompilerTest::TearDown();
    }
    // Compiles and runs the macro; the messages it showed.
    std::vector<std::string> RunMacro(const std::string& source) {
        // A fatal ASSERT cannot stand in a function that returns a value, so the run is tried even
        // after a failed compile.
        EXPECT_EQ(Compile(source), 0) << Errors();
        EXPECT_EQ(cadRunCompiledFile(Engine(), Compiled().string().c_str()), 0);
        return Shown("MessageBox");
    }
    std::string Content(const std::string& name) {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CompiledFileVerbTest, ReadFieldsAndLinesIntoVariablesAndWriteThemOut) {
    Write("in.txt", "5, \"x y\"\nsecond, line\n");
    const std::vector<std::string> shown = RunMacro(
        "OPEN 1 \"in.txt\"\n"
        "OPEN 2 \"out.txt\"\n"
        "READ 1 A B$ C\n"
        "WRITE 2 \"A=\" A TAB(16.7) B$ \"|\" C\n"
        "READLN 1 L$ M$\n"
        "WRITE 2 L$ \"|\" M$\n"
        "TELL 1 P\n"
        "WRITE 2 P\n"
        "READ 1 A B$\n"
        "WRITE 2 A \"|\" B$\n"
        "READLN 1 L$\n"
        "WRITE 2 L$ TAB(2 + 1) \"<\"\n"
        "CLOSE 1\n"
        "CLOSE 2\n");
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(shown.empty()) << shown.front();
    // "A=" and the 12 wide number fill 14 columns, and TAB(16.7) counts as 16, so two blanks
    // follow. TELL gives 22: 9 bytes for the first line and 13 for the second.
    EXPECT_EQ(Content("out.txt"),
              "A=       5.000  x y|-99000000000.000\n"
              "second, line|second, line\n"
              "      22.000\n"
              "-99000000000.000|<NULL>\n"
              "<NULL><\n");
    for (int n = 0; n < kMacroDataFiles; ++n)
        EXPECT_EQ(macDataFile(n)->stream, nullptr) << n;
}

// The same lines compiled and run as a text macro write the same file.
TEST_F(CompiledFileVerbTest, CompiledAndTextFormsAgree) {
    // The lines take 24 and 11 bytes, so P is 35, and TAB(P+30) pads the 23 characters before it
    // with 42 blanks.
    Write("in.txt", "7,\"a \\?b\\?\",-2.5 , last\nplain line\n");
    const auto source = [](const std::string& out) {
        return "OPEN 1 \"in.txt\"\n"
               "OPEN 2 \"" +
               out +
               "\"\n"
               "READ 1 A B$ C D$ E\n"
               "WRITE 2 A TAB(14) \"[\" B$ \"]\" C D$ E\n"
               "READLN 1 L$\n"
               "TELL 1 P\n"
               "WRITE 2 L$ \"@\" P TAB(P+30) \"|\"\n"
               "REWIND 1\n"
               "SEEK 1 2\n"
               "READLN 1 L$\n"
               "WRITE 2 L$\n"
               "READ 2 X\n"
               "CLOSE 1\n"
               "CLOSE 2\n";
    };
    EXPECT_TRUE(RunMacro(source("compiled.txt")).empty());
    cadMacroState().EnterTextMacro("same.mac");
    ASSERT_EQ(cadRunMacro(Engine(), Write("same.mac", source("text.txt")).c_str(), false), 0);
    EXPECT_EQ(Content("text.txt"), Content("compiled.txt"));
    // A blank before a comma ends the field, and the comma then gives an empty one.
    EXPECT_EQ(Content("compiled.txt"),
              "       7.000  [a \"b\"]      -2.500       0.000\n"
              "plain line@      35.000" +
                  std::string(42, ' ') +
                  "|\n"
                  "\"a \\?b\\?\",-2.5 , last\n");
}

TEST_F(CompiledFileVerbTest, FieldsAreCutAndOperandsThatAreNoVariablesReported) {
    // S$ keeps 255 of the 300 characters; the rest of the field is dropped, so N still gets 2.
    Write("in.txt", std::string(300, 'f') + ",2\n1\n");
    const std::vector<std::string> shown = RunMacro(
        "OPEN 0 \"in.txt\"\n"
        "OPEN 3 \"out.txt\"\n"
        "READ 0 S$ N\n"
        "WRITE 3 LEN(S$) \" \" N\n"
        "READ 0 5\n"
        "WRITE 3 \"not reached\"\n");
    // The READ into the constant 5 stops the macro before its last WRITE, though the run itself
    // still returns 0.
    EXPECT_EQ(Content("out.txt"), "     255.000        2.000\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("line 5: Attempt to assign numeric value to numeric constant"), std::string::npos)
        << shown[0];
}

}  // namespace
