// Macro programs that mean the same in both forms of the language run once as
// a text macro and once compiled from the same source: each writes what it
// computed into a data file, and the two files must say the same.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/base/system_settings.h"
#include "cad/macro/macro_runner.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "compiler_fixture.h"

namespace {

struct Program {
    const char* name;
    const char* body;      // the statements between opening and closing file 1
    const char* expected;  // what they write into it
    const char* typed;     // what the user types when a verb asks, or null
};

const Program kPrograms[] = {
    {"nested blocks in a loop",
     "I=0\nT=0\nWHILE I<5\n{\nI=I+1\nIF I=3\n{\nT=T+100\n}\nELSE\n{\nT=T+I\n}\n}\n"
     "WRITE 1 \"T=\" T \" I=\" I\n",
     "T=     112.000 I=       5.000\n", nullptr},
    {"BREAK from a block inside the loop",
     "I=0\nWHILE 1\n{\nI=I+1\nIF I>6\n{\nBREAK\n}\n}\nWRITE 1 \"I=\" I\n", "I=       7.000\n", nullptr},
    {"loops nested in loops",
     "N=0\nI=0\nWHILE I<3\n{\nI=I+1\nJ=0\nWHILE J<4\n{\nJ=J+1\nN=N+I*J\n}\n}\nWRITE 1 N\n", "      60.000\n",
     nullptr},
    {"arithmetic and number functions",
     "A=(2+3)*4-10/4\nB=INT(7.9)+ABS(-3)\nC=SQRT(16)+2^10\nD=SIN(30)+COS(60)\nE=NOT 0\n"
     "WRITE 1 A B C D\n",
     "      17.500      10.000    1028.000       1.000\n", nullptr},
    {"string functions",
     "A$=\"HELLO\"\nB$=\"WORLD\"\nC$=\"LL\"\nL=LEN(A$)\nP=STRSTR(A$,C$)\nS=STRCMP(A$,B$)<0\n"
     "J$=JOIN$(A$,B$)\nU$=SUBSTR$(J$,1,3)\nWRITE 1 J$ \" \" U$ L P S\n",
     "HELLOWORLD ELL       5.000       2.000       1.000\n", nullptr},
    {"a data file written, read back and told",
     "CREATE \"@data\"\nOPEN 2 \"@data\"\nWRITE 2 \"5,\" \"abc\" \",\" \"7.5\"\nREWIND 2\nREAD 2 A B$ C D$\n"
     "TELL 2 P\nCLOSE 2\nWRITE 1 B$ \" \" D$ A C P\n",
     "abc <NULL>       5.000       7.500      10.000\n", nullptr},
    {"an enquiry of the drawing", "ENQUIRE \"SCALE\" SC\nENQUIRE \"LAYER\" LY$\nWRITE 1 LY$ SC\n",
     "0     250.000\n", nullptr},
    {"a question to the user", "W=2.5\nENTER \"Width\" W\nWRITE 1 W\n", "       7.000\n", "7"},
};

class MacroProgramsTest : public CompilerTest {
public:
    // Runs the program in one form and returns what it wrote.
    std::string Run(const Program& program, bool compiled) {
        const std::string out = (m_folder / (compiled ? "compiled.txt" : "text.txt")).string();
        const std::string data = (m_folder / "data.txt").string();
        // OPEN keeps what an existing file holds.
        std::filesystem::remove(out);
        std::filesystem::remove(data);
        std::string body = program.body;
        for (std::size_t at = body.find("@data"); at != std::string::npos; at = body.find("@data"))
            body.replace(at, 5, data);
        const std::string source = "OPEN 1 \"" + out + "\"\n" + body + "CLOSE 1\n";
        const std::string path = Write(compiled ? "compiled.MAC" : "text.MAC", source);
        cadSystemSettings().CompileMacro = compiled ? 1 : 0;
        if (program.typed != nullptr)
            uiQueueAnswer(IDOK, program.typed);
        EXPECT_EQ(cadRunMacro(Engine(), path.c_str(), false), 0) << program.name;
        for (const ModalRecord& shown : uiModalRecords())
            EXPECT_TRUE(program.typed != nullptr && shown.kind != "MessageBox")
                << program.name << ": " << shown.text;
        uiClearAnswers();
        std::ifstream file(out, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(MacroProgramsTest, TextAndCompiledFormsWriteTheSame) {
    std::filesystem::create_directories(m_folder / "Users" / "Guest");
    cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    cadPut(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, 250.0);
    for (const Program& program : kPrograms) {
        const std::string text = Run(program, false);
        const std::string compiled = Run(program, true);
        EXPECT_EQ(text, program.expected) << program.name;
        EXPECT_EQ(compiled, text) << program.name;
    }
}

}  // namespace
