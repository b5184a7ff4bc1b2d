// Numbers asked as one text: what is proposed, how the answer is read back,
// and values cut to their integer type.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "scripted_prompts.h"

namespace {

// Notes the proposed text, then answers with its own (cancels when null).
class AnsweringPrompts : public ScriptedPrompts {
public:
    // An empty text is an answer that holds no numbers, which differs from null, a cancelled
    // question.
    const char* answer = "";
    std::string proposed;
    int AskString(const char*, std::string& text, int) override {
        proposed = text;
        if (answer == nullptr)
            return -1;
        text = answer;
        return 0;
    }
};

// Six significant digits would propose 1.23457e+06 for the first value, so the formatting must
// carry more. The answer set for the doubles is still in place for the integer question, where
// only the proposal is compared.
TEST(AskNumbers, TheProposalKeepsEveryDigitSoAcceptingItChangesNothing) {
    AnsweringPrompts prompts;
    double a = 1234567.891, b = -0.000123;
    prompts.answer = "1234567.891 -0.000123";
    EXPECT_EQ(prompts.AskTwoDoubles("Offsets", a, b), 0);
    EXPECT_EQ(prompts.proposed, "1234567.891 -0.000123");
    std::int32_t first = 2000000, last = -7;
    EXPECT_EQ(prompts.AskTwoInts("Range", first, last), 0);
    EXPECT_EQ(prompts.proposed, "2000000 -7");
}

// Both values start as 10 and 20. Reading stops at the first piece that is not a number, so "x 4"
// does not hand its 4 to the second value, and the call still returns 0.
TEST(AskNumbers, TheAnswerIsReadInOrderAndWhatItLacksKeepsItsValue) {
    struct Case {
        const char* answer;
        bool integral;
        double first, second;
    } cases[] = {
        {"3 4", false, 3, 4},        {"3,4", false, 3, 4},   {"  3 , 4", false, 3, 4},
        {"2.5", false, 2.5, 20},     {"", false, 10, 20},    {"x 4", false, 10, 20},
        {"7 8", true, 7, 8},         {"7,8", true, 7, 8},    {"9", true, 9, 20},
    };
    for (const Case& c : cases) {
        AnsweringPrompts prompts;
        prompts.answer = c.answer;
        double values[2] = {10, 20};
        EXPECT_EQ(prompts.AskNumbers("Two", values, 2, c.integral), 0) << c.answer;
        EXPECT_EQ(values[0], c.first) << c.answer;
        EXPECT_EQ(values[1], c.second) << c.answer;
    }
}

TEST(AskNumbers, ACancelledQuestionLeavesTheValues) {
    AnsweringPrompts prompts;
    prompts.answer = nullptr;
    double a = 1.5, b = 2.5;
    // Any result other than 0 counts as cancelled here; the values must stay as they were.
    EXPECT_NE(prompts.AskTwoDoubles("Offsets", a, b), 0);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
}

// Converting a double outside the integer type's range is undefined in C++, so the limits must be
// applied before the cast. Within the range the fraction is dropped towards zero: -2.9 gives -2,
// not -3.
TEST(CutTo, ValuesOutsideTheTypeStopAtItsEndsAndNaNIsZero) {
    EXPECT_EQ(cadCutTo<std::int16_t>(40000.0), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(cadCutTo<std::int16_t>(-40000.0), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(cadCutTo<std::int32_t>(-2.9), -2);
    EXPECT_EQ(cadCutTo<int>(std::nan("")), 0);
    EXPECT_EQ(cadCutTo<long>(1e300), std::numeric_limits<long>::max());
}

}  // namespace
