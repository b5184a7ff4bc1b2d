// Programs compiled from source and run by the compiled-macro run time: the
// compiler and the run time agree on every record. The values a program
// leaves are read from the single-step trace of its assignments.

#include <map>

#include "cad/base/macro_state.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_data_files.h"
#include "compiler_fixture.h"

namespace {

class CompileAndRunTest : public CompilerTest {
protected:
    void SetUp() override {
        CompilerTest::SetUp();
        cadMacroState().SingleStep = true;
    }
    void TearDown() override {
        macCloseMacroFiles();
        CompilerTest::TearDown();
    }
    // Compiles and runs the source; the last value traced for each name.
    std::map<std::string, std::string> Run(const std::string& source) {
        std::map<std::string, std::string> values;
        if (Compile(source) != 0) {
            ADD_FAILURE() << source << Errors();
            return values;
        }
        uiClearAnswers();
        EXPECT_EQ(cadRunCompiledFile(Engine(), Compiled().c_str()), 0);
        for (const std::string& text : Shown("MessageBox")) {
            const std::size_t at = text.find(" = ");
            if (at != std::string::npos && text.find_first_of(" :") == at)
                values[text.substr(0, at)] = text.substr(at + 3);
            else
                ADD_FAILURE() << "message: " << text;
        }
        return values;
    }
};

double Value(const std::map<std::string, std::string>& values, const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? -12345 : std::stod(found->second);
}

TEST_F(CompileAndRunTest, ProgramsLeaveTheirValues) {
    struct Case {
        const char* source;
        const char* name;
        double value;
    };
    const Case cases[] = {
        // Nested loops and blocks.
        {"S = 0\nI = 0\nWHILE I < 4\n{\nJ = 0\nWHILE J <= I\n{\nIF J # 2\nS = S + J\nJ = J + 1\n}\n"
         "I = I + 1\n}\n",
         "S", 1 + (1) + (1 + 3)},
        // IF with ELSE, both ways.
        {"X = 3\nIF X > 2\n{\nY = 1\n}\nELSE\nY = 2\nIF X < 2\nZ = 1\nELSE\n{\nZ = 2\n}\n", "Z", 2},
        // SWITCH runs on into the next case until BREAK; DEFAULT catches the rest.
        {"R = 0\nSWITCH 2.7\n{\nCASE 1: R = 10\nCASE 2:\nR = R + 1\nCASE 3: R = R + 2\nBREAK\n"
         "DEFAULT: R = 99\n}\n",
         "R", 3},
        {"R = 0\nSWITCH 7\n{\nCASE 1: R = 10\nDEFAULT: R = 99\n}\n", "R", 99},
        // A recursive procedure with a result, and a CALL that drops it.
        {"PROC FACT(NUMERIC N)\nIF N < 2\nRETURN (1)\nRETURN (N * FACT(N - 1))\nENDPROC\n"
         "PROC NOTHING()\nQ = 5\nENDPROC\nF = FACT(5)\nCALL NOTHING()\n",
         "F", 120},
        // Operator levels as written.
        {"A = 2*3^2 + -2^2 - 1e-3\n", "A", 36 + 4 - 1 - 3},
        {"A = 1\nB = 2\nC = 2\nX = A >= B = C\nY = A < B AND B # C OR NOT 0\n", "X", 0},
        // Arrays, AT and PTR, functions and string functions.
        {"ARRAY V[5]\nV[3] = 7\nK = V[3] * 2\nAT PTR K = K + 1\nL = LEN(JOIN$(\"ab\", CHR$('c')))\n"
         "M = STRSTR(STRUPR$(\"xyz\"), \"Z\") + INT(-2.5) + ABS(-3) + ATAN2(1, 1)\n",
         "K", 15},
        {"M = STRSTR(STRUPR$(\"xyz\"), \"Z\") + INT(-2.5) + ABS(-3) + ATAN2(1, 1)\n", "M", 2 - 2 + 3 + 45},
        // Declared initial values, and a string parameter.
        {"NUMERIC G = 4\nSTRING T$ = \"four\"\nPROC SIZE(STRING S)\nRETURN (LEN(S) + G)\nENDPROC\n"
         "N = SIZE(T$)\n",
         "N", 8},
    };
    for (const Case& c : cases) {
        const auto values = Run(c.source);
        EXPECT_DOUBLE_EQ(Value(values, c.name), c.value) << c.source;
        uiClearAnswers();
    }
}

TEST_F(CompileAndRunTest, RunErrorsNameTheSourceAndLineTheCompilerRecorded) {
    const std::string included = Write("part.mac", "\nA[5] = 1\n");
    ASSERT_EQ(Compile("ARRAY A[3]\nY = 1\n#include " + included + "\nZ = \\\n 2\n"), 0);
    uiClearAnswers();
    cadMacroState().SingleStep = false;
    cadRunCompiledFile(Engine(), Compiled().c_str());
    bool named = false;
    for (const std::string& text : Shown("MessageBox"))
        named = named || text == included + " line 2: Array bounds violation; array \"A\"";
    EXPECT_TRUE(named) << (Shown("MessageBox").empty() ? "" : Shown("MessageBox")[0]);
}

}  // namespace
