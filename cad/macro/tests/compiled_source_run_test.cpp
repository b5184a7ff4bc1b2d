// Macro sources compiled and run: the values a program leaves are read from
// the single-step trace of its assignments ("NAME = value" in the warning box).

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/macro/compiled_run.h"
#include "cad/store/pattern_header.h"
#include "compiler_fixture.h"
#include "step_trace.h"
#include "test_paths.h"

namespace {

class CompiledSourceRunTest : public CompilerTest {
protected:
    // Compiles and runs; the run's result.
    int CompileAndRun(const std::string& source) {
        EXPECT_EQ(Compile(source), 0) << Errors();
        cadMacroState().SingleStep = true;
        const int result = cadRunCompiledFile(Engine(), Compiled().string().c_str());
        cadMacroState().SingleStep = false;
        return result;
    }
    static std::map<std::string, std::string> Values() { return step_trace::Values(); }
    static std::vector<std::string> Reports() { return step_trace::Reports(); }
};

TEST_F(CompiledSourceRunTest, ProgramsLeaveTheirValues) {
    struct Case {
        const char* source;
        std::map<std::string, std::string> values;  // a name missing from the trace: ""
    } cases[] = {
        {"I = 0\nS = 0\nWHILE I < 10\n{\nS = S + I * 2\nI = I + 1\n}\n",
         {{"S", "90.000000"}, {"I", "10.000000"}}},
        // Nested loops; BREAK leaves only the inner one.
        {"N = 0\nI = 0\nWHILE I < 3\n{\nJ = 0\nWHILE J < 4\n{\nIF J = 2\nBREAK\nN = N + 1\nJ = J + 1\n}\n"
         "I = I + 1\n}\n",
         {{"N", "6.000000"}, {"I", "3.000000"}}},
        {"IF 0.5\nA = 1\nB = 0\nWHILE 0.5\n{\nB = B + 1\nIF B > 2\nBREAK\n}\n",
         {{"A", ""}, {"B", "3.000000"}}},
        {"IF 0\n{\nA = 1\n}\nELSE\n{\nA = 2\n}\n", {{"A", "2.000000"}}},
        {"A = 0 ^ 0\nB = (-2) ^ 3\nC = 0.5 AND 1\nD = NOT 0.5\nE = 2 ^ -1\n",
         {{"A", "1.000000"}, {"B", "-8.000000"}, {"C", "0.000000"}, {"D", "1.000000"}, {"E", "0.500000"}}},
        {"S$ = SUBSTR$(\"HELLO\", 1, 3)\nT$ = JOIN$(S$, CHR$(33))\nL = LEN(T$)\nV$ = VAL$(3.14159, 6, 2)\n"
         "U$ = STRUPR$(T$)\nP = STRSTR(\"HELLO\", \"LO\")\n",
         {{"T$", "ELL!"}, {"L", "4.000000"}, {"V$", "  3.14"}, {"U$", "ELL!"}, {"P", "3.000000"}}},
        {"PROC FACT(NUMERIC N)\nIF N < 2\nRETURN (1)\nRETURN (N * FACT(N - 1))\nENDPROC\nF = FACT(6)\n",
         {{"F", "720.000000"}}},
        {"PROC TWICE(STRING T, NUMERIC N)\nRETURN (LEN(T) * N)\nENDPROC\nX = TWICE(\"abc\", 2)\n",
         {{"X", "6.000000"}}},
        // Cases run on into the next until a BREAK; no match and no DEFAULT skips the SWITCH.
        {"Y = 0\nSWITCH 1\n{\nCASE 1: Y = Y + 1\nCASE 2:\nY = Y + 10\nBREAK\nDEFAULT: Y = Y + 100\n}\n",
         {{"Y", "11.000000"}}},
        {"Y = 0\nSWITCH 2.7\n{\nCASE 1: Y = Y + 1\nCASE 2:\nY = Y + 10\nBREAK\nDEFAULT: Y = Y + 100\n}\n",
         {{"Y", "10.000000"}}},
        {"Y = 0\nSWITCH 9\n{\nCASE 1: Y = 1\nCASE 2: Y = 2\n}\nZ = 1\n",
         {{"Y", "0.000000"}, {"Z", "1.000000"}}},
        {"ARRAY V[3]\nV[2] = 5\nX = V[2] + V[0]\nAT PTR X = 7\n", {{"V[2]", "5.000000"}, {"X", "7.000000"}}},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(CompileAndRun(c.source), 0) << c.source;
        EXPECT_TRUE(Reports().empty()) << c.source << Reports().front();
        const auto values = Values();
        for (const auto& [name, value] : c.values) {
            const auto found = values.find(name);
            EXPECT_EQ(found == values.end() ? "" : found->second, value) << c.source << " " << name;
        }
    }
}

TEST_F(CompiledSourceRunTest, RunErrorsNameTheSourceAndLine) {
    struct Case {
        const char* source;
        const char* report;
    } cases[] = {
        {"PROC R(NUMERIC N)\nRETURN (R(N + 1))\nENDPROC\nX = R(0)\n", "line 2: Recursion depth exceeds 100"},
        {"X = 1\nY = (-2) ^ 0.5\n", "line 2: Cannot calculate log of -2.000000"},
        {"ARRAY V[3]\nV[3] = 1\n", "line 2: Array bounds violation; array \"V\""},
        {"X = 1\nBREAK\n", "line 2: Attempt to BREAK while not in a WHILE or SWITCH"},
        {"X = EOF(4)\n", "line 1: EOF of file 4, which is not an open macro data file"},
        {"STARTHAT \"WALL\" 7 8\n", "line 1: Expected a statement; found numeric constant"},
        {"STARTHAT \"ROOF\"\nX = 1\n", "line 1: Expected a numeric expression; found line-number record"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(CompileAndRun(c.source), 0) << c.source;
        EXPECT_EQ(Reports(), std::vector<std::string>{m_source + " " + c.report}) << c.source;
    }
}

TEST_F(CompiledSourceRunTest, VerbStatementsMakeTheDrawing) {
    struct Case {
        const char* source;
        const char* name;
        std::uint32_t hatch;
    } cases[] = {
        {"N$ = \"PIPE\"\nSTARTHAT N$ 2 + 3\n", "PIPE", 0x0F000005u},
        // "!" keeps the question's default, 0.
        {"STARTHAT \"DUCT\" !\n", "DUCT", 0x0F000000u},
        {"H = 150\nSTARTHAT \"WALL\" H * 2\n", "WALL", 0x1000012Cu},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(CompileAndRun(c.source), 0) << c.source;
        EXPECT_TRUE(Reports().empty()) << c.source;
        tPatternHeader object(Drawing().CurrentObject());
        EXPECT_STREQ(object.GetName(), c.name);
        EXPECT_EQ(static_cast<std::uint32_t>(object.GetHatch()), c.hatch) << c.source;
    }
}

// A compiled macro in the user folder (the macro folder) that EXECs another
// macro there, run with its steps traced.
class NestedRunTest : public CompiledSourceRunTest {
public:
    void SetUp() override {
        CompiledSourceRunTest::SetUp();
        UseTestPaths(m_folder, m_folder.string());
        users = (m_folder / "users" / "Guest").string();
        GetAllPaths()->macroFolder = users;
        outer = users + "/outer.MAC";
    }
    void TearDown() override {
        cadForgetAllPaths();
        CompiledSourceRunTest::TearDown();
    }
    void RunOuter(const std::string& innerName, const std::string& innerSource,
                  const std::string& outerSource) {
        std::ofstream(users + "/" + innerName, std::ios::binary) << innerSource;
        std::ofstream(outer, std::ios::binary) << outerSource;
        uiQueueAnswer(IDCANCEL);
        ASSERT_EQ(cadCompileMacroFile(Engine(), outer.c_str()), 0);
        uiClearAnswers();
        cadMacroState().SingleStep = true;
        EXPECT_EQ(cadRunCompiledFile(Engine(), (users + "/outer.MBF").c_str()), 0);
        cadMacroState().SingleStep = false;
    }

    std::string users;
    std::string outer;
};

// EXEC inside a compiled macro: the inner compiled run is refused, as one
// compiled macro runs at a time, with the outer macro's file and line, and
// the outer run goes on to its end.
TEST_F(NestedRunTest, CompiledMacroStartedInsideOneIsRefused) {
    RunOuter("inner.MAC", "B = 1\n", "A = 1\nEXEC \"" + users + "/inner.MBF\"\nA = 2\n");
    EXPECT_EQ(Values()["A"], "2.000000");
    EXPECT_EQ(Values().count("B"), 0u);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], outer + " line 2: A compiled macro is running already; " + users +
                              "/inner.MBF cannot start inside it");
}

// EXEC of a text macro inside a compiled macro: the text macro's verbs take
// their answers from its own lines, and the compiled run goes on with its
// data file still open.
TEST_F(NestedRunTest, TextMacroStartedInsideOneAnswersFromItsLines) {
    const std::string log = users + "/log.txt";
    RunOuter("inner.MAC", "STARTHAT INNER 5\n",
             "A = 1\nOPEN 1 \"" + log + "\"\nEXEC \"" + users +
                 "/inner.MAC\"\nWRITE 1 \"after\"\nCLOSE 1\nA = 2\n");
    EXPECT_TRUE(Reports().empty()) << Reports().front();
    EXPECT_EQ(Values()["A"], "2.000000");
    tPatternHeader object(Drawing().CurrentObject());
    EXPECT_STREQ(object.GetName(), "INNER");
    EXPECT_EQ(static_cast<std::uint32_t>(object.GetHatch()), 0x0F000005u);
    std::ifstream written(log);
    std::string line;
    EXPECT_TRUE(std::getline(written, line));
    EXPECT_EQ(line, "after");
}

}  // namespace
