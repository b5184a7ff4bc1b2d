// Command lines: the tokenizer, line limits, transparent and plain verbs,
// unknown verbs, the command lock, the history and the window's side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/base/notices.h"
#include "cad/input/cursor.h"
#include "cad/macro/command_history.h"
#include "cad/macro/dialog_prompts.h"
#include "cad/macro/next_token.h"
#include "cad/macro/verb_table.h"
#include "macro_fixture.h"

namespace {

// All tokens of a text, in order.
std::vector<std::string> Tokens(const char* text, int size = 255) {
    std::vector<std::string> tokens;
    // A caller's size may be 256 at most, the room that token has.
    char token[256];
    std::int16_t quoted = 0;
    // Each call returns the place where the next one goes on, and null once there is no further
    // token. The call that returns null adds nothing, so a blank text gives an empty list.
    while ((text = cadNextToken(text, token, size, &quoted)) != nullptr)
        tokens.push_back(token);
    return tokens;
}

TEST(NextToken, SplitsWordsAtBlanksAndCommas) {
    // A blank or a comma ends a word, and further blanks are skipped. In "a , b" the blank ends a,
    // and the comma then ends an empty word, which gives three tokens.
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"a,b", {"a", "b"}},
        {"a , b", {"a", "", "b"}},
        {"  10,20  5 ", {"10", "20", "5"}},
        {"\"x y, z\" w", {"x y, z", "w"}},
        {"   ", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
    // Null is also what the last call on a text returns, so passing it on is harmless and touches
    // no buffer.
    EXPECT_EQ(cadNextToken(nullptr, nullptr, 0, nullptr), nullptr);
}

TEST(NextToken, QuotedTokenTakesBackslashQuestionAsQuote) {
    char token[16];
    std::int16_t quoted = 0;
    // The tokenizer sees a backslash and a question mark between the quotes and writes one quote
    // for them. It also passes the comma and the blank behind the closing quote, so the rest
    // starts at c.
    const char* rest = cadNextToken("\"a\\?b\", c", token, sizeof token, &quoted);
    EXPECT_STREQ(token, "a\"b");
    EXPECT_EQ(quoted, 1);
    EXPECT_STREQ(rest, "c");
}

TEST(NextToken, LongWordIsCutAtTheBuffer) {
    // Filled with x so that a missing end mark would show; four bytes hold three characters and
    // the final zero.
    char token[4] = {'x', 'x', 'x', 'x'};
    std::int16_t quoted = 0;
    // The cut part is not lost: the rest points at def, where a further call would go on.
    const char* rest = cadNextToken("abcdef", token, sizeof token, &quoted);
    EXPECT_STREQ(token, "abc");
    EXPECT_STREQ(rest, "def");
}

TEST_F(MacroTest, LineOfMostLengthRunsAndLongerIsRefused) {
    std::string line = "#SHOWTOOLBAR";
    // Blanks fill the line to exactly kMaxCommandLine characters, the greatest length that still
    // runs.
    line.resize(kMaxCommandLine, ' ');
    EXPECT_EQ(Engine().ExecuteCommandLine(line.c_str()), 0);
    EXPECT_TRUE(Shown("MessageBox").empty());

    line += ' ';
    EXPECT_EQ(Engine().ExecuteCommandLine(line.c_str()), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(uiModalRecords()[0].text, "Command exceeds 1024 characters");
    // The refused line is not remembered.
    std::string newest;
    // ReadNext begins with the newest line. The refused line is one character longer, so the
    // length tells which of the two was stored.
    ASSERT_TRUE(cadCommandHistory().ReadNext(newest));
    EXPECT_EQ(newest.size(), static_cast<std::size_t>(kMaxCommandLine));
}

TEST_F(MacroTest, TooManyOperandsOrTooLongVerbWordIsRefused) {
    std::string line = "#SETWRITELOG";
    // The loop includes kMaxCommandOperands itself and so adds one operand more than is allowed.
    for (int i = 0; i <= kMaxCommandOperands; ++i)
        line += ",1";
    EXPECT_EQ(Engine().ExecuteCommandLine(line.c_str()), 1);
    EXPECT_EQ(Shown("MessageBox").size(), 1u);

    // One letter over the limit for a verb word; the length is refused before the word is looked
    // up, as the different test for unknown verbs returns -1 and this returns 1.
    std::string word(kMaxVerbWord + 1, 'A');
    EXPECT_EQ(Engine().ExecuteCommandLine(word.c_str()), 1);
    EXPECT_EQ(Shown("MessageBox").size(), 2u);
    // Nothing ran: the setting is untouched.
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
}

TEST_F(MacroTest, UnknownVerbWarnsWithItsSpelling) {
    // A transparent line hands back the verb's -1, while a plain line returns 0 even for an
    // unknown verb. The warning is the same for both and leaves out the # sign.
    EXPECT_EQ(Engine().ExecuteCommandLine("#NoSuchVerb 1 2"), -1);
    EXPECT_EQ(Engine().ExecuteCommandLine("NoSuchVerb"), 0);
    const std::vector<std::string> expected(2, "Unable to find function 'NoSuchVerb'");
    EXPECT_EQ(Shown("MessageBox"), expected);
}

TEST_F(MacroTest, WhatTheDrawingReportedDuringAVerbIsShownWhenItEnds) {
    // The report only waits in the queue at first. The next verb to end shows it and empties the
    // queue, even though that verb did not cause it.
    cadReport(tNoticeKind::Warning, "Block index %d not found in drawing", 3);
    EXPECT_TRUE(uiModalRecords().empty());
    Engine().ExecuteCommandLine("#SETWRITELOG 0");
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Block index 3 not found in drawing"});
    EXPECT_TRUE(cadPendingNotices().empty());
}

TEST_F(MacroTest, BlankLineRunsNothingButIsRemembered) {
    Engine().ExecuteCommandLine("#SETWRITELOG 1");
    // The result is 1, as for a refused line, but no box appears and the line enters the history.
    EXPECT_EQ(Engine().ExecuteCommandLine("    "), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    std::string line;
    ASSERT_TRUE(cadCommandHistory().ReadNext(line));
    EXPECT_EQ(line, "    ");
    ASSERT_TRUE(cadCommandHistory().ReadNext(line));
    EXPECT_EQ(line, "#SETWRITELOG 1");
}

TEST_F(MacroTest, HistoryDropsWhatNoLongerFits) {
    // 600 and 500 characters do not fit into the history together. The older line is dropped whole
    // and not cut, so the second ReadNext finds nothing.
    const std::string first(600, 'a');
    const std::string second(500, 'b');
    cadCommandHistory().Push(first.c_str());
    cadCommandHistory().Push(second.c_str());
    std::string line;
    ASSERT_TRUE(cadCommandHistory().ReadNext(line));
    EXPECT_EQ(line, second);
    EXPECT_FALSE(cadCommandHistory().ReadNext(line));
}

TEST_F(MacroTest, TypedAheadWordsAnswerTheVerbAndPlainResultIsZero) {
    // Transparent lines hand back the handler's result: the previous setting.
    EXPECT_EQ(Engine().ExecuteCommandLine("#setwritelog 1"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    // The handler stores 0 and returns the value it replaced, which is 1.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG 0"), 1);
    EXPECT_EQ(Engine().ExecuteCommandLine("SETWRITELOG 1"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    EXPECT_TRUE(uiModalRecords().empty());
    // The words were the call's own: nothing is left for later prompts.
    EXPECT_FALSE(cadMacroState().TextActive);
}

TEST_F(MacroTest, PromptGoesToTheUserOnceTheWordsAreUsedUp) {
    // One answer is queued for two prompts: the first line uses it up, and the second is left
    // without one.
    uiQueueAnswer(IDOK, "1");
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    EXPECT_EQ(Shown("Dialog"), std::vector<std::string>{"Write Log File?"});
    // Unanswered without a screen, the question is cancelled: the value stays.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG"), 1);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
}

TEST_F(MacroTest, CommandLockHoldsPlainLinesInFrontOfTheTypedAheadInput) {
    // With the lock on, a plain line is stored as typed-ahead text and returns 1 without running.
    // A line with # still runs at once.
    Commands().SetCommandLock(1);
    EXPECT_EQ(Engine().ExecuteCommandLine("SETWRITELOG 1"), 1);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG 1"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    // A second held line goes in front of what the first left.
    EXPECT_EQ(Engine().ExecuteCommandLine("NEWLAYER Roads"), 1);
    EXPECT_TRUE(cadMacroState().TypedAheadLeft());
    // The # line that ran in between used its own words and left the held text alone, so both held
    // lines are still there.
    EXPECT_STREQ(cadMacroState().TextPos, "NEWLAYER Roads SETWRITELOG 1");
}

TEST_F(MacroTest, HostWordsDoNothing) {
    for (const char* word : {"SHOWTOOLBAR", "OPENGRID", "CLOSEGRD", "DTMELEV", "LOADTOOLBAR", "DELTOOLBAR",
                             "LOADMENUITEM", "DELMENUITEM", "DEBUGREADSPEED"}) {
        EXPECT_EQ(Engine().ExecuteCommandLine(("#" + std::string(word) + " x y").c_str()), 0) << word;
    }
    EXPECT_TRUE(uiModalRecords().empty());
    // An object that ends no further than its pattern header has no elements, so none of the words
    // drew anything.
    EXPECT_FALSE(Drawing().CurrentObjectEnd() > Drawing().CurrentObject() + kPatternHeaderLength);
}

// A verb whose command is not built, or empty when every verb is.
std::string AnUnbuiltVerb() {
    // Searches at run time for the first verb that is not live, so the tests that use it need no
    // fixed name and can skip themselves once there is none.
    for (int index = 0; index < kVerbCount; ++index)
        if (!tVerbTable::Instance().At(index)->IsLive())
            return tVerbTable::NameOf(index);
    return {};
}

TEST_F(MacroTest, VerbNotBuiltYetSaysSo) {
    const std::string verb = AnUnbuiltVerb();
    if (verb.empty())
        GTEST_SKIP() << "every verb is built";
    // The operands do not matter here: the verb returns -1 before it could use them.
    EXPECT_EQ(Engine().ExecuteCommandLine(("#" + verb + " 10,20 5").c_str()), -1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"The command " + verb + " is not available yet"});
}

TEST_F(MacroTest, MacroAnswerKeepsTheNotBuiltMessageAway) {
    const std::string verb = AnUnbuiltVerb();
    if (verb.empty())
        GTEST_SKIP() << "every verb is built";
    // The ! among the typed-ahead words answers the message, so no box appears, but the result
    // stays -1.
    EXPECT_EQ(Engine().ExecuteCommandLine(("#" + verb + " ! 10,20").c_str()), -1);
    EXPECT_TRUE(uiModalRecords().empty());
}

// The user types a transparent command line while a prompt waits, then answers.
class TypingUser : public tDialogPrompts {
public:
    explicit TypingUser(tCadEngine& engine) : m_engine(engine) {}
    int AskString(const char* prompt, std::string& text, int) override {
        m_asked += prompt;
        // Taken before the nested line runs, so it is the depth of the waiting verb alone.
        m_depthInside = m_engine.Commands().GetVerbDepth();
        // The outer ExecuteCommandLine has not returned yet at this point. The answer to its
        // prompt is set only afterwards, so the nested line must not disturb the outer verb's
        // state.
        m_nestedResult = m_engine.ExecuteCommandLine("#SETMACAUTOCOMP 1");
        text = "1";
        return 0;
    }
    tCadEngine& m_engine;
    std::string m_asked;
    // Starts at -1, a value the test does not expect, so a prompt that never came would show.
    int m_depthInside = -1;
    int m_nestedResult = -1;
};

TEST_F(MacroTest, TransparentLineRunsInsideAWaitingCommand) {
    TypingUser user(Engine());
    Prompts().SetUserPrompts(&user);
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG"), 0);
    EXPECT_EQ(user.m_asked, "Write Log File?");
    // Only SETWRITELOG has been entered when its prompt asks, which makes the depth 1.
    EXPECT_EQ(user.m_depthInside, 1);
    EXPECT_EQ(user.m_nestedResult, 0);
    // The nested line took its own word for CompileMacro, and the outer prompt still got its
    // answer for WriteLogFile.
    EXPECT_EQ(cadSystemSettings().CompileMacro, 1);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    EXPECT_EQ(Commands().GetVerbDepth(), 0);
    EXPECT_FALSE(cadMacroState().TextActive);
    // user is a local object, so the prompts have to let go of it before the test ends.
    Prompts().SetUserPrompts(nullptr);
}

TEST_F(MacroTest, DispatchByIndexAndFromMacroLine) {
    const int index = tVerbTable::Instance().Find("SETWRITELOG")->GetIndex();
    uiQueueAnswer(IDOK, "1");
    EXPECT_EQ(Commands().InvokeVerbByIndex(index), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);

    // Valid indexes run from 0 to kVerbCount - 1, so this is the first one past the end. There is
    // no name to show, so the message gives the index.
    EXPECT_EQ(Commands().InvokeVerbByIndex(kVerbCount), -1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Unable to find function 'Index 492'"});

    // A macro line's verb reads from the line; once it is used up the prompt
    // keeps its default instead of asking.
    tMacroState& state = cadMacroState();
    // The one word serves the first macro verb, which stores 0 over the 1 set by index above. The
    // second macro verb finds no word and leaves the 0 in place.
    ASSERT_TRUE(state.SetTypedAhead("0"));
    EXPECT_EQ(Commands().InvokeVerbFromMacro("setwritelog"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    EXPECT_EQ(Commands().InvokeVerbFromMacro("SETWRITELOG"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    // The single dialog comes from the call by index; neither macro verb asked the user.
    EXPECT_EQ(Shown("Dialog").size(), 1u);
    EXPECT_FALSE(state.MacroLineVerb);
    EXPECT_EQ(Commands().InvokeVerbFromMacro("NOSUCH"), -1);
    // The count is still 1 from the bad index: an unknown verb on a macro line returns -1 without
    // a box.
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
}

TEST_F(MacroTest, VerbStatusAndFunctionStatus) {
    // An array and not a literal, because the function may change its argument, as the removed #
    // further down shows.
    char noEngine[] = "CIR";
    // Without a current engine the answer is false even for CIR, which is found once there is one.
    EXPECT_FALSE(cadGetFunctionStatus(noEngine));
    Engine().ExecuteCommandLine("#SHOWTOOLBAR");  // the engine becomes the current one
    ASSERT_EQ(cadCurrentEngine(), &Engine());

    char text[] = "#cir 10,20";
    EXPECT_TRUE(cadGetFunctionStatus(text));
    // The # is removed in place, and the operands stay behind the verb.
    EXPECT_STREQ(text, "cir 10,20");
    char other[] = "NOTAVERB 1";
    EXPECT_FALSE(cadGetFunctionStatus(other));
    EXPECT_FALSE(Commands().GetVerbStatus(nullptr));
}

TEST_F(MacroTest, RepeatRunsTheNewestLineThatIsNoRepeatOrEscape) {
    EXPECT_EQ(Engine().ExecuteCommandLine("SETWRITELOG 1"), 0);
    // Pushed straight into the history, so neither line runs. The repeat must pass over both,
    // although they differ in blanks, the # sign and letter case.
    cadCommandHistory().Push(" #Escape");
    cadCommandHistory().Push("abort_repeat");
    // Set back by hand, so that a 1 afterwards can only come from the repeated line.
    cadSystemSettings().WriteLogFile = 0;
    EXPECT_EQ(Engine().ExecuteCommandLine("ABORT_REPEAT"), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    std::string newest;
    // The history offers the repeated line first, not ABORT_REPEAT or the two lines pushed by
    // hand.
    ASSERT_TRUE(cadCommandHistory().ReadNext(newest));
    EXPECT_EQ(newest, "SETWRITELOG 1");

    // While a point wait is in progress, the repeat only ends it without a point.
    tPointInput& input = cadPointInput();
    cadSystemSettings().WriteLogFile = 0;
    input.waiting = 1;
    // Set so that the check below can see the repeat clear it, which marks the wait as ended
    // without a point.
    input.accepted = 1;
    EXPECT_EQ(Engine().ExecuteCommandLine("#ABORT_REPEAT"), 1);
    EXPECT_EQ(input.waiting, 0);
    EXPECT_EQ(input.accepted, 0);
    // SETWRITELOG 1 is still the line to repeat, so a 0 here shows that it was not run.
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
}

TEST_F(MacroTest, ClosedEngineIsNoLongerCurrent) {
    {
        tCadEngine other;
        other.ExecuteCommandLine("#SHOWTOOLBAR");
        EXPECT_EQ(cadCurrentEngine(), &other);
        // The engine that became current first keeps that place while it lives, even when another
        // engine runs a line.
        Engine().ExecuteCommandLine("#SHOWTOOLBAR");
        EXPECT_EQ(cadCurrentEngine(), &other);
    }
    // Closing the current engine leaves none; the fixture's engine does not move up by itself, so
    // the question about CIR is answered with false.
    EXPECT_EQ(cadCurrentEngine(), nullptr);
    char text[] = "CIR";
    EXPECT_FALSE(cadGetFunctionStatus(text));
}

TEST_F(MacroTest, NestingDepthIsBoundedAndNeverNegative) {
    // Leaving without having entered must keep the depth at 0, or a later count would start below
    // it.
    Commands().LeaveVerb();
    EXPECT_EQ(Commands().GetVerbDepth(), 0);
    for (int i = 0; i < kMaxVerbDepth; ++i)
        Commands().EnterVerb();
    // At the greatest depth the verb is refused with -1 and a box. The refusal leaves the depth as
    // it was, so the reset is what lets verbs run again.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG 1"), -1);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
    EXPECT_EQ(Commands().GetVerbDepth(), kMaxVerbDepth);
    Commands().ResetVerbDepth();
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG 1"), 0);
    EXPECT_EQ(Commands().GetVerbDepth(), 0);
}

// A window whose input function is hooked and active.
class WaitingWindow : public tCommandHost {
public:
    bool GetFunctionActive() override { return m_active; }
    // The calls are collected as words in one string, so that the test can check their order as
    // well as their number.
    void SuspendFunc() override { m_calls += "suspend "; }
    void EndFunc() override {
        m_calls += "end ";
        // An ended function no longer counts as active, unlike a suspended one.
        m_active = false;
    }
    void ResumeFunc() override { m_calls += "resume "; }
    bool RedrawRunning() override { return m_redraw; }
    const char* StandardPrompt() override { return "Enter point"; }
    bool SetRecordPrompts(bool on) override {
        m_calls += on ? "record " : "hold ";
        // Returns the earlier state, so that the caller can put it back without assuming that
        // recording was on.
        const bool previous = m_record;
        m_record = on;
        return previous;
    }

    bool m_active = true;
    bool m_record = true;
    bool m_redraw = false;
    std::string m_calls;
};

TEST_F(MacroTest, TransparentVerbKeepsTheWaitingFunctionPlainEndsIt) {
    WaitingWindow window;
    Commands().SetHost(&window);
    tDialogPrompts& user = Prompts().Dialogs();

    // The calls are nested in order: prompts are held before the function is suspended, and
    // recorded again before it resumes.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SHOWTOOLBAR"), 0);
    // The interrupted command's prompt is not overwritten while the verb runs.
    EXPECT_EQ(window.m_calls, "hold suspend record resume ");
    // The waiting function's standard prompt is back once the verb has ended.
    EXPECT_EQ(user.GetPrompt(), "Enter point");

    window.m_calls.clear();
    EXPECT_EQ(Engine().ExecuteCommandLine("SHOWTOOLBAR"), 0);
    // A plain verb takes the place of the waiting function, so nothing is suspended or resumed and
    // the prompt ends up empty.
    EXPECT_EQ(window.m_calls, "end ");
    EXPECT_EQ(user.GetPrompt(), "");
    // window is a local object, so the dispatcher must not keep its address after the test.
    Commands().SetHost(nullptr);
}

TEST_F(MacroTest, VerbDuringRedrawStopsItAndAbortIsClearedAfter) {
    WaitingWindow window;
    // With no active function, the running redraw is the one thing here that the verb can
    // interrupt.
    window.m_active = false;
    window.m_redraw = true;
    Commands().SetHost(&window);
    Engine().ExecuteCommandLine("#SHOWTOOLBAR");
    // The interruption stays on record although the abort flag itself is back at 0, where it no
    // longer stops later work.
    EXPECT_TRUE(Commands().WasRedrawInterrupted());
    EXPECT_EQ(cadAbortFlag, 0);
    Commands().SetHost(nullptr);
}

}  // namespace

namespace {

// The user types an answer and then cancels the question.
class CancellingUser : public tDialogPrompts {
public:
    int AskString(const char*, std::string& text, int) override {
        // Fills in a text and still returns -1, so the test shows that the result decides and not
        // the text.
        text = "7";
        return -1;
    }
};

// A window that records what dispatch does to its cursor cross around a verb.
class CrossWindow : public tCommandHost {
public:
    void ShowCursorCross(bool show) override { calls.push_back(show ? "show" : "hide"); }
    std::vector<std::string> calls;
};

TEST_F(MacroTest, CancelledWriteLogQuestionKeepsTheSetting) {
    cadSystemSettings().WriteLogFile = 1;
    CancellingUser user;
    Commands().Prompts().SetUserPrompts(&user);
    // The returned 1 is the kept setting; the 7 is not stored.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG"), 1);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    Commands().Prompts().SetUserPrompts(nullptr);
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETWRITELOG 0"), 1);  // answered: stored, the old value back
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
}

TEST_F(MacroTest, CursorCrossIsHiddenWhileAVerbRunsAndShownAfter) {
    CrossWindow window;
    Commands().SetHost(&window);
    // One transparent and one plain line, because both must hide the cross once and show it once,
    // in that order.
    for (const char* line : {"#SETWRITELOG 1", "SETWRITELOG 0"}) {
        window.calls.clear();
        Engine().ExecuteCommandLine(line);
        EXPECT_EQ(window.calls, (std::vector<std::string>{"hide", "show"})) << line;
    }
    // An unknown verb runs nothing and leaves the cross alone.
    window.calls.clear();
    EXPECT_EQ(Commands().InvokeVerb("NOTAVERB", "", true), -1);
    EXPECT_TRUE(window.calls.empty());
    Commands().SetHost(nullptr);
}

// A window that counts how often dispatch hides its Done button.
class DoneButtonWindow : public tCommandHost {
public:
    void HideDoneButton() override { ++hides; }
    int hides = 0;
};

TEST_F(MacroTest, DoneButtonGoesWhenNoPointWaitsAfterAPlainVerbOrWhenTheOutermostVerbEnds) {
    DoneButtonWindow window;
    Commands().SetHost(&window);
    struct Case {
        bool transparent;
        std::int16_t waiting;
        // When set, a verb is entered beforehand, so the tested verb runs at depth 2 and its end
        // is not the end of the outermost one.
        bool nested;
        int hides;
    };
    // Two separate rules hide the button. A plain verb hides it when no point is awaited, even
    // inside another command; the end of the outermost verb hides it even while waiting is 1, as
    // in the last row.
    const Case cases[] = {
        {false, 0, true, 1},  // plain, no wait: gone
        {false, 1, true, 0},  // plain inside a command whose point wait goes on: kept
        {true, 0, true, 0},   // transparent inside a command: kept
        {true, 1, false, 1},  // the outermost verb ended: gone
    };
    for (const Case& c : cases) {
        window.hides = 0;
        cadPointInput().waiting = c.waiting;
        if (c.nested)
            Commands().EnterVerb();
        Commands().InvokeVerb("SHOWTOOLBAR", "", c.transparent);
        // Takes back the extra EnterVerb, so that the next case starts at depth 0.
        Commands().ResetVerbDepth();
        EXPECT_EQ(window.hides, c.hides) << c.transparent << c.waiting << c.nested;
    }
    // The point input is shared by the whole program, so a wait left at 1 would reach later tests.
    cadPointInput().waiting = 0;
    Commands().SetHost(nullptr);
}

}  // namespace
