// The name constant's rule on stored names, against names worked by hand:
// blanks around the stored name and the prefix, the 16-character cut at
// either end, a removal from the end and then the start, and a constant
// longer than the name.

#include <gtest/gtest.h>

#include "survey/points/name_constant.h"

namespace {

TEST(NameConstant, GivesTheNamesWorkedByHand) {
    struct Case {
        const char* stored;
        const char* constant;
        int action;
        const char* expected;
    };
    const Case cases[] = {
        {"A1", "XX", 0, "XXA1"},
        {"  A1  ", " X ", 0, "XA1"},                        // both trimmed before they meet
        {"ABCDEFGHIJKLMNOP", "XX", 0, "XXABCDEFGHIJKLMN"},  // the name's end is cut
        {"A1", "XX", 1, "A1XX"},
        {" A1 ", " X", 1, "A1 X"},                          // the constant as typed
        {"ABCDEFGHIJKLMNO", "XX", 1, "ABCDEFGHIJKLMNOX"},   // 15 + 2 cut to 16
        {"ABCDEFGHIJKLMNOP", "XX", 1, "ABCDEFGHIJKLMNOP"},  // nothing room for
        {"A1", "A1 ", 1, "A1A1"},                           // trailing blanks trimmed at the end
        {"aba", "a", 2, "b"},                               // both ends go
        {"ab", "abc", 2, "ab"},                             // longer than the name
        {"abXab", "ab", 2, "X"},
        {"abX", "ab", 2, "X"},      // the start alone
        {"Xab", "ab", 2, "X"},      // the end alone
        {"aXa", "b", 2, "aXa"},     // neither
        {"aa", "a", 2, ""},         // the end, then the start of what is left
        {" T7ab ", "ab", 2, "T7"},  // the stored name trimmed first
    };
    for (const Case& c : cases) {
        char renamed[17] = "unchanged";
        surveyApplyNameConstant(c.stored, c.constant, c.action, renamed);
        EXPECT_STREQ(renamed, c.expected) << "'" << c.stored << "' '" << c.constant << "' " << c.action;
    }
}

}  // namespace
