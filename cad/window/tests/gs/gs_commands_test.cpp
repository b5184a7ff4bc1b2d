// Command lines, macro variables and the auto-perimeter calls of the gs API.
#include <cstring>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/macro/command_history.h"
#include "window_fixture.h"

namespace {

// Runs command lines, macro variables and perimeter calls through a window and checks return
// codes, values and the command history. The tests share state kept outside the window, the macro
// levels and cadPerimeterTolerance, so TearDown puts both back after each test. Tests of variables
// call StartMacro before a variable can be set, and tests of perimeter calls read the command text
// back with LastCommand.
class GsCommands : public WindowTest {
public:
    void TearDown() override {
        cadFreeMacroState();
        cadPerimeterTolerance = 10.0;
        WindowTest::TearDown();
    }
    // A text macro has run: its level holds the variables.
    void StartMacro() { cadMacroState().EnterTextMacro("/tmp/test.mac"); }
    // The read position is reset first, so that ReadNext starts at the newest line whatever was
    // read before.
    std::string LastCommand() {
        std::string line;
        cadCommandHistory().ResetReadPosition();
        cadCommandHistory().ReadNext(line);
        return line;
    }
};

TEST_F(GsCommands, ExecuteMacroRunsTheLineInTheWindow) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsExecuteMacro("LINE [30,20] [60,20] [#]"), 0);
    EXPECT_EQ(w.gsCountPrim(3), 1);
    EXPECT_EQ(w.gsExecuteMacro(std::string(1100, 'A').c_str()), 1);  // refused as too long
}

TEST_F(GsCommands, VariablesNeedARunningMacroLevelAndAName) {
    CCadWindow& w = Window();
    double value = 5;
    EXPECT_EQ(w.gsSetMacVar("DEPTH", 2.5), -1);
    EXPECT_EQ(w.gsGetMacVar("DEPTH", &value), -1);
    EXPECT_EQ(w.gsSetMacStrVar("NAME$", "x"), -1);
    StartMacro();
    EXPECT_EQ(w.gsSetMacVar(nullptr, 1), -1);
    EXPECT_EQ(w.gsGetMacVar(nullptr, &value), -1);
    EXPECT_EQ(w.gsGetMacVar("DEPTH", &value), -1);  // absent
    // A failed read leaves the caller's variable alone: it still holds the 5 set above.
    EXPECT_EQ(value, 5);
    EXPECT_GE(w.gsSetMacVar("DEPTH", 2.5), 0);
    // Set as DEPTH and found as depth: the lookup ignores case.
    EXPECT_EQ(w.gsGetMacVar("depth", &value), 0);
    EXPECT_EQ(value, 2.5);
    // On success the length of the text comes back, 9 for "Main road".
    EXPECT_EQ(w.gsSetMacStrVar("NAME$", "Main road"), 9);
    EXPECT_EQ(w.gsSetMacStrVar(nullptr, "x"), -1);
    EXPECT_EQ(w.gsSetMacStrVar("NAME$", nullptr), -1);
}

struct StringCase {
    long size;
    const char* copied;  // null: the buffer is left alone
};

TEST_F(GsCommands, StringVariableIsCutToTheBufferAndAlwaysTerminated) {
    CCadWindow& w = Window();
    StartMacro();
    ASSERT_EQ(w.gsSetMacStrVar("ROAD$", "Main Road 12"), 12);
    // The size counts the terminating zero: 5 leaves room for four letters, 13 just fits the 12
    // characters, 1 holds the zero alone and 0 writes nothing.
    const StringCase cases[] = {
        {5, "Main"}, {13, "Main Road 12"}, {100, "Main Road 12"}, {1, ""}, {0, nullptr}};
    for (const StringCase& c : cases) {
        char buffer[100];
        std::memset(buffer, '#', sizeof buffer);
        // The full length comes back even for a cut text, so a caller can see the cut by comparing
        // it with the size.
        EXPECT_EQ(w.gsGetMacStrVar("ROAD$", buffer, c.size), 12) << c.size;
        if (c.copied != nullptr)
            EXPECT_STREQ(buffer, c.copied) << c.size;
        else
            EXPECT_EQ(buffer[0], '#');
    }
    char buffer[8];
    EXPECT_EQ(w.gsGetMacStrVar("ROAD$", nullptr, 8), -1);
    EXPECT_EQ(w.gsGetMacStrVar(nullptr, buffer, 8), -1);
    EXPECT_EQ(w.gsGetMacStrVar("NONE$", buffer, 8), -1);
}

TEST_F(GsCommands, LongStringValuesAreHandedBackAsAtMost999Characters) {
    CCadWindow& w = Window();
    StartMacro();
    const std::string value(1500, 'v');
    w.gsSetMacStrVar("LONG$", value.c_str());
    std::string buffer(2000, '\0');
    // The buffer would hold all 1500 characters, so the limit is the call's own, and here the
    // length returned is the cut one.
    EXPECT_EQ(w.gsGetMacStrVar("LONG$", buffer.data(), 2000), 999);
    EXPECT_EQ(std::strlen(buffer.c_str()), 999u);
}

TEST_F(GsCommands, AutoPerimRunsTheTransparentVerbWithThePoint) {
    CCadWindow& w = Window();
    w.gsSetAutoPerimError(false);  // the drawing has no line: the tracer ends at once
    w.gsAutoPerim(1, 2.5, -3);
    EXPECT_EQ(LastCommand(), "#AUTOPERIM 1 [2.500000,-3.000000]");
}

TEST_F(GsCommands, AutoPerimToleranceIsKeptInDrawingUnits) {
    CCadWindow& w = Window();
    w.gsSetAutoPerimError(false);  // the drawing has no line: the tracer ends at once
    w.gsAutoPerimTol(0, 1, 1, 2.0);
    // The world length is converted when stored and converted back when read.
    EXPECT_DOUBLE_EQ(cadPerimeterTolerance, w.Engine().WorldToDrawingLength(2.0));
    EXPECT_NEAR(w.gsGetAutoPerimTol(), 2.0, 1e-12);
    EXPECT_EQ(LastCommand(), "#AUTOPERIM 0 [1.000000,1.000000]");
    const double none[] = {0, 1e-30, -4};
    for (double tolerance : none) {
        // Starting from 1 shows that the call itself writes the 10.0 for zero, nearly zero and
        // negative tolerances.
        cadPerimeterTolerance = 1;
        w.gsAutoPerimTol(0, 1, 1, tolerance);
        EXPECT_EQ(cadPerimeterTolerance, 10.0) << tolerance;
    }
}

}  // namespace
