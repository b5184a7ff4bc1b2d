/*
 * Pins down three trims that work in place, their limit of 150 characters, and two small string
 * helpers. The table runs each text through the trims on separate copies, so one result cannot
 * influence another; the later tests cover the cut at the limit, the skipping of blanks and the
 * prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "cad/base/text_trim.h"

namespace {

struct TrimCase {
    const char* text;
    const char* both;
    const char* left;
    const char* right;
};

TEST(TextTrim, WhiteSpaceGoesFromTheChosenEnds) {
    const TrimCase cases[] = {
        {"  pipe run \t", "pipe run", "pipe run \t", "  pipe run"},
        {"\r\n kerb\n", "kerb", "kerb\n", "\r\n kerb"},
        {"no blanks", "no blanks", "no blanks", "no blanks"},
        {" \t \n", "", "", ""},
        {"", "", "", ""},
    };
    for (const TrimCase& c : cases) {
        std::string both = c.text, left = c.text, right = c.text;
        cadTrimString(both);
        cadTrimLeft(left);
        cadTrimRight(right);
        EXPECT_EQ(both, c.both) << '"' << c.text << '"';
        EXPECT_EQ(left, c.left) << '"' << c.text << '"';
        EXPECT_EQ(right, c.right) << '"' << c.text << '"';
    }
}

TEST(TextTrim, AtMost150CharactersRemain) {
    std::string both = "   " + std::string(200, 'a');
    std::string left = both, right = both;
    cadTrimString(both);
    cadTrimLeft(left);
    cadTrimRight(right);
    EXPECT_EQ(both, std::string(150, 'a'));
    EXPECT_EQ(left, std::string(150, 'a'));
    // Leading blanks survive a right trim and count towards the limit: 3 blanks and 147 letters
    // make 150.
    EXPECT_EQ(right, "   " + std::string(147, 'a'));
}

TEST(TextTrim, TheCutLeavesNoTrailingBlankNorHalfACharacter) {
    // The first 150 characters are 149 letters and one blank, so the end must be trimmed after the
    // cut as well; trimming only beforehand would leave that blank.
    std::string blanks = std::string(149, 'a') + "   tail";
    cadTrimString(blanks);
    EXPECT_EQ(blanks, std::string(149, 'a'));

    // "é" is two bytes; the 150th byte would split the last one.
    std::string accents = std::string(149, 'a') + "é";
    cadTrimString(accents);
    EXPECT_EQ(accents, std::string(149, 'a'));
}

TEST(SkipSpaces, FindsTheFirstCharacterThatIsNotWhiteSpace) {
    const char* text = " \t value";
    EXPECT_EQ(cadSkipSpaces(text), text + 3);
    const char* blank = "   ";
    // A text of blanks only gives a pointer to its terminator, not null.
    EXPECT_EQ(cadSkipSpaces(blank), blank + 3);
    EXPECT_EQ(cadSkipSpaces(static_cast<const char*>(nullptr)), nullptr);
    char editable[] = "  x";
    *cadSkipSpaces(editable) = 'y';
    EXPECT_STREQ(editable, "  y");
}

TEST(StrPrepend, PutsThePrefixInFrontAndGivesItsLength) {
    std::string text = "MH12";
    EXPECT_EQ(cadStrPrepend(text, "SW-"), 3);
    EXPECT_EQ(text, "SW-MH12");
    EXPECT_EQ(cadStrPrepend(text, ""), 0);
    // A null prefix counts as an empty one: length 0, text unchanged.
    EXPECT_EQ(cadStrPrepend(text, nullptr), 0);
    EXPECT_EQ(text, "SW-MH12");
}

}  // namespace
