/*
 * Checks a string class that keeps its own copy of a text together with a 16-bit length. The tests
 * cover the empty string, copying and moving, assignment from its own buffer, and texts too long
 * for the length. Changing the source after a copy shows that no buffer is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cad/base/owned_string.h"

namespace {

TEST(OwnedString, AnEmptyStringHoldsOnlyTheTerminator) {
    for (const tString& s : {tString(), tString(""), tString(nullptr)}) {
        ASSERT_NE(s.Text(), nullptr);
        EXPECT_STREQ(s.Text(), "");
        EXPECT_EQ(s.Length(), 0);
    }
}

TEST(OwnedString, ATextIsCopiedNotReferenced) {
    char text[] = "Easting";
    tString s(text);
    text[0] = 'W';
    EXPECT_STREQ(s.Text(), "Easting");
    EXPECT_EQ(s.Length(), 7);
    EXPECT_NE(s.Text(), text);
}

TEST(OwnedString, AssignmentReplacesTheTextAndItsLength) {
    tString s("a long first text");
    s = "short";
    EXPECT_STREQ(s.Text(), "short");
    EXPECT_EQ(s.Length(), 5);
    s = "";
    EXPECT_STREQ(s.Text(), "");
    EXPECT_EQ(s.Length(), 0);
}

TEST(OwnedString, AssigningItsOwnTextKeepsTheCharacters) {
    tString s("Northing");
    // The source is the buffer about to be replaced, so the text has to be copied before the old
    // buffer is released or overwritten.
    s = s.Text();
    EXPECT_STREQ(s.Text(), "Northing");
    EXPECT_EQ(s.Length(), 8);
    // The tail of its own text, which lives in the buffer being replaced.
    s = s.Text() + 5;
    EXPECT_STREQ(s.Text(), "ing");
    EXPECT_EQ(s.Length(), 3);
}

TEST(OwnedString, CopiesOwnTheirOwnBuffers) {
    tString first("level 3");
    tString second(first);
    tString third;
    third = first;
    // Changed after both copies were made, so a shared buffer would show up in second or third.
    first = "changed";
    EXPECT_STREQ(second.Text(), "level 3");
    EXPECT_STREQ(third.Text(), "level 3");
    EXPECT_NE(second.Text(), third.Text());
    tString moved(std::move(second));
    EXPECT_STREQ(moved.Text(), "level 3");
    third = std::move(moved);
    EXPECT_STREQ(third.Text(), "level 3");
}

// The length is 16 bits: a longer text cannot be held and is refused rather
// than given a wrong length.
TEST(OwnedString, ATextTooLongForTheLengthIsRefused) {
    // 32767 is the largest value of a signed 16-bit length, so one more character is refused.
    const std::string longest(32767, 'x');
    const std::string tooLong(32768, 'x');
    EXPECT_EQ(tString(longest.c_str()).Length(), 32767);

    tString made(tooLong.c_str());
    // A refused construction leaves a null text, unlike an empty string, which points at a
    // terminator. Length 0 alone does not tell them apart.
    EXPECT_EQ(made.Text(), nullptr);
    EXPECT_EQ(made.Length(), 0);

    tString kept("kept");
    // A refused assignment leaves the old text and length untouched.
    kept = tooLong.c_str();
    EXPECT_STREQ(kept.Text(), "kept");
    EXPECT_EQ(kept.Length(), 4);
}

}  // namespace
