// The engine's prompts: the order of the answer sources, typed-ahead answers
// with quotes and string functions, and the typed forms of the questions.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "cad/base/compiled_operands.h"
#include "macro_fixture.h"

namespace {

// Puts answers where the prompts look for them and checks what each question returns. Type fills
// the typed-ahead text, uiQueueAnswer stands in for the user, and the Operands class below plays a
// compiled macro. All of them feed the one macro state, and every question uses up what it reads,
// so questions must come in the order of their answers. An empty list of modal records proves that
// the user was not asked.
class MacroPromptsTest : public MacroTest {
protected:
    // Makes text the typed-ahead text, as the words behind a verb.
    void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // Every answer the text gives, in order.
    std::vector<std::string> Answers(const char* text) {
        Type(text);
        std::vector<std::string> answers;
        // The limit of 20 ends the loop even if a text is never used up.
        while (cadMacroState().TypedAheadLeft() && answers.size() < 20) {
            // The preset shows whether a prompt left the value alone: after "!" it is still
            // "<default>", while an empty answer replaces it with "".
            std::string answer = "<default>";
            Prompts().NextTypedAhead(answer);
            answers.push_back(answer);
        }
        return answers;
    }
};

TEST_F(MacroPromptsTest, WordsQuotesAndDefaults) {
    // In "10 , 20" the blank already ends the first answer, so the comma adds an empty one. A
    // quoted comma is plain text.
    struct Case {
        const char* text;
        std::vector<std::string> answers;
    } cases[] = {
        {"10,20", {"10", "20"}},         {"10 20", {"10", "20"}}, {"10 , 20", {"10", "", "20"}},
        {"\"a,b\", c", {"a,b", "c"}},    {"\"x\\?y\"", {"x\"y"}}, {"! 5", {"<default>", "5"}},
        {"!keep 5", {"<default>", "5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answers(c.text), c.answers) << c.text;
}

TEST_F(MacroPromptsTest, StringFunctionsAndVariables) {
    cadMacroState().EnterTextMacro("m.mac");
    macSetStringVar("NAME$", "Pump");
    macSetNumericVar("W", 6);
    // SUBSTR$ counts from 0 and includes both ends: 1,3 of ABCDEF is BCD. An end before the start
    // gives the one character at the start, an end too far is cut, and a start behind the text
    // gives "". An unknown function such as FOO$(1) stays as plain text.
    struct Case {
        const char* text;
        std::vector<std::string> answers;
    } cases[] = {
        {"VAL$(1.5,8,3)", {"   1.500"}},
        {"val$(2,W,1)", {"   2.0"}},
        {"CHR$(65)", {"A"}},
        {"SUBSTR$(ABCDEF,1,3)", {"BCD"}},
        {"SUBSTR$(ABCDEF,3,1)", {"D"}},
        {"SUBSTR$(ABCDEF,4,99)", {"EF"}},
        {"SUBSTR$(ABC,7,9)", {""}},
        {"JOIN$(\"PQ\",\"RS\")", {"PQRS"}},
        {"JOIN$(PQ,RS)", {"PQRS"}},
        {"STRUPR$(abc) STRLWR$(DeF)", {"ABC", "def"}},
        {"TRIM$(\"  x y \")|TRIMLEFT$(\" l \")|TRIMRIGHT$(\" r \")", {"x y"}},
        {"JOIN$(STRUPR$(ab),cd)", {"ABcd"}},
        {"NAME$ JOIN$(NAME$,\"-x\")", {"Pump", "Pump-x"}},
        {"CHR$(65),x", {"A", "", "x"}},
        {"CHR$(65) x", {"A", "x"}},
        {"FOO$(1) next", {"FOO$(1)", "next"}},
        {"UNSET$", {""}},
    };
    for (const Case& c : cases) {
        if (std::string(c.text).find('|') != std::string::npos)
            continue;
        EXPECT_EQ(Answers(c.text), c.answers) << c.text;
    }
    // TRIMLEFT$ removes only the leading blanks and TRIMRIGHT$ only the trailing ones.
    EXPECT_EQ(Answers("TRIM$(\"  x y \") TRIMLEFT$(\" l \") TRIMRIGHT$(\" r \")"),
              (std::vector<std::string>{"x y", "l ", " r"}));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MacroPromptsTest, FunctionNestingIsBounded) {
    std::string text;
    // The loop includes the limit, so the text nests one function deeper than allowed; the whole
    // text then gives a single message, not one per level.
    for (int i = 0; i <= kMaxAnswerNesting; ++i)
        text += "STRUPR$(";
    text += "x";
    text += std::string(kMaxAnswerNesting + 1, ')');
    Type(text.c_str());
    std::string answer;
    Prompts().NextTypedAhead(answer);
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
}

TEST_F(MacroPromptsTest, TypedFormsOfTheQuestions) {
    // One text serves all the questions below in turn, so a question added or moved here needs the
    // same change in the text.
    Type("7 1e9 2.5 1,2,3 256 0 -3 Y no 2 Back");
    std::int32_t whole = 0;
    long big = 0;
    double real = 0;
    int a = 0, b = 0, c = 0;
    std::int16_t r = 0, g = 0, bl = 0;
    EXPECT_EQ(Prompts().AskInt("", whole), 0);
    EXPECT_EQ(whole, 7);
    EXPECT_EQ(Prompts().AskLong("", big), 0);
    EXPECT_EQ(big, 1000000000);
    EXPECT_EQ(Prompts().AskDouble("", real), 0);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(Prompts().AskThreeInts("", a, b, c), 0);
    EXPECT_EQ(a * 100 + b * 10 + c, 123);
    EXPECT_EQ(Prompts().AskThreeShorts("", r, g, bl), 0);
    EXPECT_EQ(r, 256);
    EXPECT_EQ(bl, -3);
    // Each answer goes against the default passed in, so a prompt that ignored the text would
    // fail.
    EXPECT_EQ(Prompts().AskYesNo("", 0), 1);
    EXPECT_EQ(Prompts().AskYesNo("", 1), 0);
    // A typed number comes back as the number itself, while a typed entry name comes back as the
    // letter marked with "&", here 'B'.
    EXPECT_EQ(Prompts().AskMenu("&One,&Two"), 2);
    EXPECT_EQ(Prompts().AskMenu("&One,&Back"), 'B');
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MacroPromptsTest, OutOfRangeNumbersAreCutToTheType) {
    // Both values lie outside their types and must stop at the nearest limit, not wrap around.
    Type("1e30 -99999");
    std::int32_t whole = 0;
    std::int16_t small = 0;
    Prompts().AskInt("", whole);
    Prompts().AskShort("", small);
    EXPECT_EQ(whole, 2147483647);
    EXPECT_EQ(small, -32768);
}

TEST_F(MacroPromptsTest, ExclamationAnswersAMessageBox) {
    Type("! 4");
    EXPECT_TRUE(Prompts().AnswersMessage());
    // The next answer is 4, not the mark, so this returns false and leaves the 4 for AskInt.
    EXPECT_FALSE(Prompts().AnswersMessage());
    std::int32_t value = 0;
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 4);
    // The mark alone answers: what follows it directly is the next answer.
    Type("!7");
    EXPECT_TRUE(Prompts().AnswersMessage());
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 7);
}

// A compiled macro with a list of operands.
class Operands : public tCompiledOperands {
public:
    explicit Operands(std::deque<std::string> codes) : m_codes(std::move(codes)) {}
    int ReadString(std::string& text) override { return Take(text); }
    int ReadNumber(double& value) override {
        std::string text;
        if (Take(text) != 0)
            return -1;
        // std::stod throws on text that is no number, so a code read here has to be numeric.
        value = std::stod(text);
        return 0;
    }
    int ReadYesNo(bool& yes) override {
        std::string text;
        if (Take(text) != 0)
            return -1;
        yes = text == "1";
        return 0;
    }
    bool TakeKeepDefault() override { return TakeIf("!"); }
    bool TakeMessageAnswer() override { return TakeIf("303"); }

private:
    int Take(std::string& text) {
        // Running out is reported as -1 with the caller's value untouched.
        if (m_codes.empty())
            return -1;
        text = m_codes.front();
        m_codes.pop_front();
        return 0;
    }
    bool TakeIf(const char* code) {
        // A code that does not match stays in the list for the next read.
        if (m_codes.empty() || m_codes.front() != code)
            return false;
        m_codes.pop_front();
        return true;
    }
    std::deque<std::string> m_codes;
};

TEST_F(MacroPromptsTest, CompiledMacroAnswersFirstThenTypedAheadThenTheUser) {
    Type("20 30");
    Operands macro({"10", "!", "303"});
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    std::int32_t value = 0;
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 10);
    // The "!" operand keeps whatever the variable holds, so 5 must come back.
    value = 5;
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(Prompts().AnswersMessage());
    // The macro has no operand left: the user answers.
    uiQueueAnswer(IDOK, "77");
    Prompts().AskInt("Count", value);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(Shown("Dialog"), std::vector<std::string>{"Count"});

    // With the macro no longer running, the typed-ahead text answers from its start, which shows
    // that nothing was taken from it.
    state.CompiledRunning = 0;
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 20);
    Prompts().AskInt("", value);
    EXPECT_EQ(value, 30);
    // Cancel gives a result other than 0 and leaves the value at 30.
    uiQueueAnswer(IDCANCEL);
    EXPECT_NE(Prompts().AskInt("Again", value), 0);
    EXPECT_EQ(value, 30);
    // The state holds a pointer to a local object, so it has to be cleared before the test
    // returns.
    state.CompiledOperands = nullptr;
}

TEST_F(MacroPromptsTest, UsedUpMacroLineKeepsDefaultsWithoutAsking) {
    Type("A");
    // With this set, a question that finds the text used up returns 0 and keeps its default: "A"
    // answers the first, and the second stays "default".
    cadMacroState().MacroLineVerb = 1;
    std::string first = "x", second = "default";
    EXPECT_EQ(Prompts().PromptInput("First", first), 0);
    EXPECT_EQ(Prompts().PromptInput("Second", second), 0);
    EXPECT_EQ(first, "A");
    EXPECT_EQ(second, "default");
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MacroPromptsTest, UserAnswersYesNoInTheYesNoDialogCancelBeingNo) {
    // Button 1 gives the default answer, 101 the other; Cancel (or no answer) is no.
    struct Case {
        int button;
        int defaultYes;
        int yes;
    } cases[] = {{IDOK, 1, 1}, {101, 1, 0}, {IDCANCEL, 1, 0}, {IDOK, 0, 0}, {101, 0, 1}, {IDCANCEL, 0, 0}};
    for (const Case& c : cases) {
        uiQueueAnswer(c.button);
        EXPECT_EQ(Prompts().AskYesNo("Store it?", c.defaultYes), c.yes) << c.button << " " << c.defaultYes;
    }
    // ConfirmNo returns 1 for no: button 101 gives 0 and Cancel gives 1.
    uiQueueAnswer(101);
    EXPECT_EQ(Prompts().ConfirmNo("Keep it?"), 0);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prompts().ConfirmNo("Keep it?"), 1);
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(Prompts().Confirm("Really?"));
    // Unanswered without a screen, the default.
    EXPECT_EQ(Prompts().AskYesNo("Unanswered?", 1), 1);
    // No queued answer is not the same as Cancel: the default decides, so the same question gives
    // 1 or 0.
    EXPECT_EQ(Prompts().AskYesNo("Unanswered?", 0), 0);
    EXPECT_EQ(uiModalRecords().back().caption, "YesNo");
}

TEST_F(MacroPromptsTest, UserAnswersSeveralValuesInOneText) {
    uiQueueAnswer(IDOK, "4 5 6");
    int a = 1, b = 2, c = 3;
    EXPECT_EQ(Prompts().AskThreeInts("Three", a, b, c), 0);
    EXPECT_EQ(a * 100 + b * 10 + c, 456);
    // A single number replaces only the first value; b and c keep 5 and 6 from the question
    // before, giving 956.
    uiQueueAnswer(IDOK, "9");
    EXPECT_EQ(Prompts().AskThreeInts("Three", a, b, c), 0);
    EXPECT_EQ(a * 100 + b * 10 + c, 956);
}

}  // namespace
