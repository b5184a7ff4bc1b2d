// Compiled macros run by name: a source newer than its compiled file, or a
// compiled file older than the program, is compiled first; a failing compile
// runs nothing; .MBF names and the CompileMacro setting choose the compiled
// form; COMPILEMAC compiles a chosen source.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "macro_fixture.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

class CompiledRunnerTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        static int serial = 0;
        m_root = fs::temp_directory_path() /
                 ("cad_compiled_runner_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::create_directories(m_root / "program");
        UseTestPaths(m_root, (m_root / "program").string());
        GetAllPaths()->macroFolder = Folder();
        macRunPosition() = tMacroRunPosition();
    }
    void TearDown() override {
        cadMacroState().SingleStep = false;
        cadForgetAllPaths();
        fs::remove_all(m_root);
        MacroTest::TearDown();
    }
    std::string Folder() const { return (m_root / "users" / "Guest").string(); }
    std::string Source(const std::string& text) {
        std::ofstream(Folder() + "/calc.MAC", std::ios::binary) << text;
        return Folder() + "/calc.MAC";
    }
    std::string CompiledFile() const { return Folder() + "/calc.MBF"; }
    static void Age(const std::string& path, std::chrono::hours age) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }
    // Runs with the assignments traced; the value traced last for A ("" when none).
    std::string RunTraced(const std::string& path, int* result = nullptr) {
        uiClearAnswers();
        // A failing compile asks whether to look at its errors: no.
        uiQueueAnswer(IDCANCEL);
        cadMacroState().SingleStep = true;
        const int r = cadRunCompiledMacro(Engine(), path.c_str());
        cadMacroState().SingleStep = false;
        if (result != nullptr)
            *result = r;
        std::string value;
        for (const std::string& text : Shown("MessageBox"))
            if (text.rfind("A = ", 0) == 0)
                value = text.substr(4);
        return value;
    }

    fs::path m_root;
};

TEST_F(CompiledRunnerTest, StaleCompiledFilesAreCompiledBeforeTheyRun) {
    const std::string source = Source("A = 1\n");
    EXPECT_EQ(RunTraced(source), "1.000000");  // no compiled file yet
    ASSERT_TRUE(fs::exists(CompiledFile()));

    // A newer source is compiled again.
    Source("A = 2\n");
    Age(CompiledFile(), std::chrono::hours(1));
    EXPECT_EQ(RunTraced(source), "2.000000");

    // A source older than a compiled file newer than the program is not.
    Source("A = 3\n");
    Age(source, std::chrono::hours(2));
    EXPECT_EQ(RunTraced(source), "2.000000");

    // A compiled file older than the program is compiled again.
    Age(CompiledFile(), std::chrono::hours(24 * 365 * 30));
    EXPECT_EQ(RunTraced(source), "3.000000");

    // The compiled file named itself never is.
    Source("A = 4\n");
    EXPECT_EQ(RunTraced(CompiledFile()), "3.000000");
}

TEST_F(CompiledRunnerTest, AFailingCompileRunsNothing) {
    const std::string source = Source("A = 1\n");
    EXPECT_EQ(RunTraced(source), "1.000000");
    Source("A = (\n");
    Age(CompiledFile(), std::chrono::hours(1));
    int result = 0;
    EXPECT_EQ(RunTraced(source, &result), "");
    EXPECT_LT(result, 0);
    EXPECT_FALSE(fs::exists(CompiledFile()));
}

TEST_F(CompiledRunnerTest, ExtensionAndSettingChooseTheCompiledForm) {
    Source("A = 5\n");
    // With the setting off a name without extension runs the text macro,
    // whose line "A = 5" is an assignment of the text-macro level.
    EXPECT_EQ(cadRunMacro(Engine(), "calc", false), 0);
    double a = 0;
    EXPECT_EQ(macGetNumericVar("A", a), 0);
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(fs::exists(CompiledFile()));

    // With the setting on the same name is compiled and run.
    cadSystemSettings().CompileMacro = 1;
    uiClearAnswers();
    cadMacroState().SingleStep = true;
    EXPECT_EQ(cadRunMacro(Engine(), "calc", false), 0);
    EXPECT_TRUE(fs::exists(CompiledFile()));
    cadSystemSettings().CompileMacro = 0;

    // A .MBF name runs the compiled file with the setting off.
    Source("A = 6\n");
    Age(Folder() + "/calc.MAC", std::chrono::hours(1));
    uiClearAnswers();
    cadMacroState().SingleStep = true;
    EXPECT_EQ(cadRunMacro(Engine(), "calc.mbf", false), 0);
    bool traced = false;
    for (const std::string& text : Shown("MessageBox"))
        traced = traced || text == "A = 5.000000";
    EXPECT_TRUE(traced);
}

// Stored names are found whatever the case of the file on disk and with
// '\\' between folders, as the text macros are.
TEST_F(CompiledRunnerTest, CompiledFilesAreFoundAsStoredNamesAre) {
    EXPECT_EQ(RunTraced(Source("A = 7\n")), "7.000000");
    fs::rename(CompiledFile(), Folder() + "/calc.mbf");
    fs::remove(Folder() + "/calc.MAC");
    const std::string names[] = {Folder() + "/calc.mbf", Folder() + "/CALC.MBF", Folder() + "\\calc.MBF"};
    for (const std::string& name : names) {
        int result = -1;
        EXPECT_EQ(RunTraced(name, &result), "7.000000") << name;
        EXPECT_EQ(result, 0) << name;
    }
}

TEST_F(CompiledRunnerTest, CompileMacAsksForTheSourceAndReportsSuccess) {
    const std::string source = Source("A = 1\n");
    EXPECT_EQ(Commands().ExecuteCommandLine(("COMPILEMAC " + source).c_str()), 0);
    EXPECT_TRUE(fs::exists(CompiledFile()));
    EXPECT_EQ(Shown("MessageBox"),
              std::vector<std::string>{"Macro file " + source + "\ncompiled successfully"});

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadCompileMacroCommand(Engine()), -1);
}

}  // namespace
