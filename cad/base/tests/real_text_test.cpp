/*
 * Checks reading real numbers from text, one at a time and in groups of two or three. Single
 * values go through both the returning and the storing form, which must agree. Groups start from
 * -1 to tell a value read as 0 from one never reached.
 */
#include <gtest/gtest.h>

#include "cad/base/real_text.h"

namespace {

TEST(RealText, ReadsAsTheCLibraryDoes) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"2.5", 2.5}, {"  -3e2x", -300}, {"abc", 0}, {"", 0}, {"7,5", 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(cadAtof(c.text), c.value) << c.text;
        double to = 99;
        cadAtofTo(c.text, to);
        EXPECT_EQ(to, c.value) << c.text;
    }
    // A null text reads as 0, as an empty one does.
    EXPECT_EQ(cadAtof(nullptr), 0);
}

// A word that is no number counts as 0 and is passed over, so "1 x 3" still gives 3 last. After
// "4," the second value is tried and becomes 0, while the third stays untouched.
TEST(RealText, PairsAndTriplesFollowBlanksAndCommas) {
    struct Case {
        const char* text;
        double a, b, c;
    } cases[] = {
        {"1 2 3", 1, 2, 3}, {"  1,2,3", 1, 2, 3}, {"1,  2   3", 1, 2, 3}, {"1.5", 1.5, -1, -1},
        {"1 x 3", 1, 0, 3}, {"", 0, -1, -1},      {"4,", 4, 0, -1},
    };
    for (const Case& c : cases) {
        double a = -1, b = -1, x = -1;
        cadParseThreeReals(c.text, a, b, x);
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(x, c.c) << c.text;
        double p = -1, q = -1;
        cadParseTwoReals(c.text, p, q);
        EXPECT_EQ(p, c.a) << c.text;
        EXPECT_EQ(q, c.b) << c.text;
    }
}

}  // namespace
