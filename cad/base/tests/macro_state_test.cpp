// The macro state: variable names and kinds, the execution level, the limits
// of the variable store and the typed-ahead buffer, the assignment trace.

#include <gtest/gtest.h>

#include <string>

#include "cad/base/macro_state.h"
#include "platform/ui/modal_answers.h"

namespace {

// The macro state behind cadMacroState() is shared by the whole process, so it is freed on both
// sides of a test; otherwise a level or variable left by one test would be seen by the next. The
// recorded boxes are cleared because a test counts them.
class MacroStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        cadFreeMacroState();
        uiClearAnswers();
    }
    void TearDown() override { cadFreeMacroState(); }
};

// Names are folded to upper case and end at the first character that cannot continue them, so
// COUNT+1 gives COUNT. After a $ a letter still continues the name (a$b gives A$B), but a second $
// or an underscore ends it. A name with nothing usable, or null, gives an empty key.
TEST(MacroVariableName, NormalisesNames) {
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {
        {"x1", "X1"},   {"COUNT+1", "COUNT"},   {"X1+2", "X1"}, {"a$b", "A$B"}, {"A$$", "A$"},
        {"A$_B", "A$"}, {"my_var$", "MY_VAR$"}, {"+1", ""},     {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(macVariableName(c.name), c.key) << c.name;
    EXPECT_EQ(macVariableName(nullptr), "");
}

TEST(VariableMap, KindFollowsTheNameAndValuesConvert) {
    tVariableMap variables;
    // The setter returns 0 for a new variable and 1 when an existing one takes a new value. The
    // second call returns 1 because a$ and A$ share a key.
    EXPECT_EQ(variables.SetNumber("a$", 1.5), 0);
    EXPECT_EQ(variables.SetNumber("A$", 1.5), 1);
    std::string text;
    ASSERT_EQ(variables.GetString("A$", text), 0);
    // A number kept under a $ name reads back as text, right-aligned in twelve characters with
    // three decimals.
    EXPECT_EQ(text, "       1.500");

    EXPECT_EQ(variables.SetString("A", "abc"), 0);
    // Starting from -1 shows that the read really writes the 0 which a text without a number
    // converts to.
    double number = -1;
    ASSERT_EQ(variables.GetNumber("a", number), 0);
    EXPECT_EQ(number, 0);
    variables.SetString("count", "12.5");
    // The name is cut at the plus sign, not evaluated: the result is 12.5 and not 13.5.
    ASSERT_EQ(variables.GetNumber("COUNT+1", number), 0);
    EXPECT_EQ(number, 12.5);
    ASSERT_EQ(variables.GetString("count", text), 0);
    EXPECT_EQ(text, "      12.500");

    // A failed read also overwrites its output, with 0 or an empty text, so the previous value
    // does not survive.
    EXPECT_EQ(variables.GetNumber("missing", number), -1);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(variables.GetString("missing$", text), -1);
    EXPECT_EQ(text, "");
}

TEST_F(MacroStateTest, VariableStoreIsBounded) {
    tVariableMap variables;
    for (int i = 0; i < kMaxMacroVariables; ++i)
        ASSERT_EQ(variables.SetNumber(("V" + std::to_string(i)).c_str(), i), 0);
    EXPECT_EQ(variables.SetNumber("ONEMORE", 1), -1);
    EXPECT_EQ(variables.Count(), kMaxMacroVariables);
    // The refused variable is reported in one box; the additions that fitted showed none.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // Variables that exist still take new values.
    EXPECT_EQ(variables.SetNumber("V7", 70), 1);
    double value = 0;
    variables.GetNumber("V7", value);
    EXPECT_EQ(value, 70);
}

TEST_F(MacroStateTest, VariablesNeedALevelAndOutliveEachMacro) {
    EXPECT_EQ(macSetNumericVar("A", 1), -1);
    double value = 0;
    EXPECT_EQ(macGetNumericVar("A", value), -1);

    cadMacroState().EnterTextMacro("/macros/first.mac");
    EXPECT_EQ(macSetNumericVar("A", 2), 0);
    EXPECT_EQ(macSetStringVar("N$", "kept"), 0);
    // The second macro becomes the top of the call stack, yet A and N$ set under the first stay
    // readable.
    cadMacroState().EnterTextMacro("/macros/second.mac");
    EXPECT_EQ(cadMacroState().callStack.GetTop()->name, "/macros/second.mac");
    EXPECT_EQ(macGetNumericVar("a", value), 0);
    EXPECT_EQ(value, 2);
    std::string text;
    EXPECT_EQ(macGetStringVar("n$", text), 0);
    EXPECT_EQ(text, "kept");
}

TEST_F(MacroStateTest, TraceShowsNewestFirstAndStaysShort) {
    tMacroState& state = cadMacroState();
    state.EnterTextMacro("m.mac");
    macSetNumericVar("A", 1);
    // Assignments are traced only while SingleStep is on, so the first one leaves no entry.
    EXPECT_EQ(state.GetTrace(), "");
    state.SingleStep = true;
    macSetNumericVar("A", 1);
    macSetStringVar("B$", "x");
    EXPECT_EQ(state.GetTrace(), "B$<-'x' : A<-1.000000 : ");
    for (int i = 0; i < 50; ++i)
        macSetStringVar("LONG$", "0123456789");
    // One LONG$ entry takes 22 characters, so fifty would need 1100. The trace is cut to its limit
    // at the old end, which leaves the newest entry whole at the front.
    EXPECT_EQ(state.GetTrace().size(), static_cast<std::size_t>(kMacroTraceLength));
    EXPECT_EQ(state.GetTrace().rfind("LONG$<-'0123456789' : ", 0), 0u);
}

TEST_F(MacroStateTest, TypedAheadBufferRefusesWhatDoesNotFit) {
    tMacroState& state = cadMacroState();
    // The buffer size includes the terminator, so one character less is the longest text that
    // fits. A refused text leaves the earlier one in place.
    const std::string fits(kMacroTextSize - 1, 'x');
    EXPECT_TRUE(state.SetTypedAhead(fits.c_str()));
    EXPECT_EQ(std::string(state.TextPos), fits);
    const std::string longer(kMacroTextSize, 'y');
    EXPECT_FALSE(state.SetTypedAhead(longer.c_str()));
    EXPECT_EQ(std::string(state.Text), fits);
}

TEST_F(MacroStateTest, InputIsPendingWhileAnySourceAnswers) {
    tMacroState& state = cadMacroState();
    EXPECT_FALSE(state.InputPending());
    state.SetTypedAhead("10");
    // Typed-ahead text counts only while TextActive is set, and TextActive alone does not count
    // once the text is empty. MacroLineVerb or CompiledRunning is enough by itself.
    EXPECT_FALSE(state.InputPending());
    state.TextActive = 1;
    EXPECT_TRUE(state.InputPending());
    state.SetTypedAhead("");
    EXPECT_FALSE(state.InputPending());
    state.MacroLineVerb = 1;
    EXPECT_TRUE(state.InputPending());
    state.MacroLineVerb = 0;
    state.CompiledRunning = 1;
    EXPECT_TRUE(state.InputPending());
}

}  // namespace
