/*
 * Checks the string helpers mostly through tables of input and expected result, with the odd cases
 * written down next to the ordinary ones. The functions that change text in place go through one
 * helper that gives them a writable copy; the others write into small local buffers, whose size is
 * often what is being tested. Positions and fields count from 1, and position 0 means not found.
 * Several results differ from what the standard library would give, so the tables are the place to
 * look before changing a function.
 */
#include "core/string_functions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text is taken by value, so the function may write into it, and one more zero byte is added
// at its end. Returning through c_str() cuts the result at the first zero, where the function
// ended it.
std::string Apply(char* (*function)(char*), std::string text) {
    text.resize(text.size() + 1);
    function(text.data());
    return text.c_str();
}

TEST(StringFunctions, Trimming) {
    struct Case {
        char* (*function)(char*);
        const char* in;
        const char* out;
    };
    // Some results are easy to get wrong: coreTrimRStr leaves a lone blank as it is,
    // coreTrimFZeroStr empties "000", and coreStripComma puts a blank for each comma instead of
    // closing the gap.
    const Case cases[] = {
        {coreTrimStr, "  x  \r\n", "x"},
        {coreTrimStr, " x", "x"},
        {coreTrimStr, "a \r", "a"},
        {coreTrimStr, "   ", ""},
        {coreTrimStr, "a b  ", "a b"},
        {coreTrimRStr, "ab  ", "ab"},
        {coreTrimRStr, " ", " "},
        {coreTrimFStr, "  a ", "a "},
        {coreTrimFZeroStr, "0012", "12"},
        {coreTrimFZeroStr, "000", ""},
        {coreStripBlanks, " a b c ", "abc"},
        {coreStripComma, "1,2,,3", "1 2  3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Apply(c.function, c.in), c.out) << '"' << c.in << '"';
    EXPECT_EQ(coreStripComma(std::string("a,b")), "a b");
    EXPECT_EQ(coreStripDelimiter(nullptr, ','), nullptr);
}

// Both ends of coreSubStr are included: 2 to 4 of "abcdef" is "bcd". An end past the text is cut
// to it; a start past the text or after the end gives an empty string. Source and target may be
// the same buffer.
TEST(StringFunctions, SubstringsAndPositions) {
    char out[32];
    EXPECT_STREQ(coreSubStr("abcdef", out, 2, 4), "bcd");
    EXPECT_STREQ(coreSubStr("abcdef", out, 4, 99), "def");
    EXPECT_STREQ(coreSubStr("abcdef", out, 8, 9), "");
    EXPECT_STREQ(coreSubStr("abcdef", out, 4, 3), "");
    char same[] = "abcdef";
    EXPECT_STREQ(coreSubStr(same, same, 3, 5), "cde");
    EXPECT_EQ(corePosStr("abcabc", "ca"), 3);
    EXPECT_EQ(corePosStr("abc", "x"), 0);
    EXPECT_EQ(corePosStr("", "x"), 0);
    // The zero byte does not stop the search, only the length does: "bc" begins at index 2, so
    // position 3.
    const char binary[] = {'a', '\0', 'b', 'c', 'd'};
    EXPECT_EQ(corePosBinStr(binary, "bc", 5), 3);
    EXPECT_EQ(corePosBinStr(binary, "cd", 4), 0) << "must lie wholly inside the length";
    EXPECT_STREQ(coreRptStr(out, '-', 3), "---");
}

// Five bytes hold four characters and the closing zero. A text that is cut gives -1, not the
// length it would have needed as snprintf does, and is still closed.
TEST(StringFunctions, BoundedCopyAndFormat) {
    char out[5];
    coreStrncpy(out, "abcdefgh", sizeof out);
    EXPECT_STREQ(out, "abcd");
    coreStrncpy(out, nullptr, sizeof out);
    EXPECT_STREQ(out, "");
    coreStrncpy(nullptr, "x", 3);
    EXPECT_EQ(coreSnprintf(out, sizeof out, "%d", 12), 2);
    EXPECT_EQ(coreSnprintf(out, sizeof out, "%s", "toolong"), -1);
    EXPECT_STREQ(out, "tool");
    EXPECT_EQ(coreSnprintf(nullptr, 4, "%d", 1), -1);
}

// A 1 does not promise a number that converts: "-", "+." and "12a3" pass, while "1e" does not.
// Blanks in front are skipped, but blanks alone give 0.
TEST(StringFunctions, IsNumeric) {
    const std::pair<const char*, int> cases[] = {{"12a3", 1}, {"a12", 0}, {" -3.5 ", 1}, {"", 0},
                                                 {"   ", 0},  {"-", 1},   {"+.", 1},     {"1e", 0},
                                                 {".5", 1},   {"--1", 0}};
    for (auto [text, expected] : cases)
        EXPECT_EQ(coreIsNumeric(text), expected) << '"' << text << '"';
}

// '#' stands for one digit, '?' for one character and '*' for any run, even an empty one. The
// length limits the text: "AB#" fits the first 3 of "AB12" but not all 4. In "PIPE12" the star
// takes "IPE" to leave 1 for '#'.
TEST(StringFunctions, Matching) {
    struct Case {
        const char *text, *pattern;
        int length, expected;
    };
    const Case cases[] = {
        {"AB12", "AB##", 4, 1}, {"AB12", "A*", 4, 1}, {"AB12", "AB#", 3, 1},   {"AB12", "AB#", 4, 0},
        {"AB12", "a*", 4, 0},   {"AB12", "*2", 4, 1}, {"AB12", "?B*1?", 4, 1}, {"AB", "AB*", 4, 1},
        {"AB", "ABC", 4, 0},    {"ABXY", "AB", 2, 1}, {"AB1X", "AB##", 4, 0},  {"PIPE12", "P*#2", 6, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coreMatching(c.text, c.pattern, c.length), c.expected)
            << c.text << " " << c.pattern << " " << c.length;
}

TEST(StringFunctions, Fields) {
    char out[16];
    struct Case {
        const char* line;
        int field;
        char delimiter;
        bool consecutive;
        const char* expected;
    };
    // An empty field between delimiters is found and gives "", but one after the last delimiter
    // counts as missing and gives the default. With runs taken as one delimiter, leading blanks
    // still close an empty first field, so "12" is field 2. The last case is cut to 15 characters
    // and the zero.
    const Case cases[] = {
        {"a,,c", 2, ',', false, ""},
        {"a,,c", 3, ',', false, "c"},
        {"a,,c", 4, ',', false, "DEF"},
        {"a,b,", 3, ',', false, "DEF"},
        {"a,b", 0, ',', false, "DEF"},
        {"", 1, ',', false, "DEF"},
        {"  12  34", 1, ' ', true, ""},
        {"  12  34", 2, ' ', true, "12"},
        {"  12  34", 3, ' ', true, "34"},
        {"12  34  ", 3, ' ', true, "DEF"},
        {"a,,c", 2, ',', true, "c"},
        {"J1 x", 1, ' ', true, "J1"},
        {"abcdefghijklmnopqrstuvwxyz", 1, ',', false, "abcdefghijklmno"},
    };
    for (const Case& c : cases) {
        if (c.consecutive)
            coreGetFieldConsDelim(c.line, "DEF", out, sizeof out, c.field, c.delimiter);
        else
            coreGetField(c.line, "DEF", out, sizeof out, c.field, c.delimiter);
        EXPECT_STREQ(out, c.expected) << '"' << c.line << "\" field " << c.field;
        if (!c.consecutive) {
            // The same field found in place and uncut.
            const std::optional<std::string_view> found = coreFindField(c.line, c.field, c.delimiter);
            EXPECT_EQ(found.value_or("DEF").substr(0, sizeof out - 1), c.expected) << c.line;
        }
    }
    // The string is kept in a variable because the fields found are views into it.
    const std::string longField = std::string(300, 'n') + ";2";
    EXPECT_EQ(coreFindField(longField, 1, ';'), std::string(300, 'n'));
    EXPECT_EQ(coreFindField(longField, 2, ';'), "2");
    // A field that is there without a number gives 0; only a missing field gives the default.
    EXPECT_EQ(coreGetFieldInt("1,22,x", -1, 2, ','), 22);
    EXPECT_EQ(coreGetFieldInt("1,22,x", -1, 3, ','), 0) << "no number";
    EXPECT_EQ(coreGetFieldInt("1,22,x", -1, 4, ','), -1);
    EXPECT_DOUBLE_EQ(coreGetFieldDoubleConsDelim("J1    12.5   0", 9.0, 2, ' '), 12.5);
    EXPECT_DOUBLE_EQ(coreGetFieldDouble("J1    12.5", 9.0, 3, ' '), 0.0);
    EXPECT_EQ(coreGetFieldChar("a, y ,", 'd', 2, ','), 'y');
    EXPECT_EQ(coreGetFieldChar("a,,", 'd', 2, ','), '\0');
    EXPECT_EQ(coreGetFieldCharConsDelim("a", 'd', 2, ','), 'd');
    EXPECT_EQ(coreGetFieldIntConsDelim(" 5", 0, 2, ' '), 5);
    EXPECT_STREQ(coreStripStr(out, "name,description", 2, ',', 4), "desc");
    EXPECT_STREQ(coreStripStr(out, "name", 2, ',', 4), "");
}

// The seed is set twice so that r is the same draw the function makes. One draw serves the whole
// buffer: at i = 13 the value is 30 + r % 5 + 5 - 1. All 24 bytes are compared, so none is a
// closing zero.
TEST(StringFunctions, RandomStringFollowsItsFormula) {
    char buffer[24];
    std::srand(7);
    const int r = std::rand();
    std::srand(7);
    coreRandomString(buffer, 24);
    for (int i = 0; i < 24; ++i) {
        const int s = i % 2 == 0 ? 1 : -1;
        EXPECT_EQ(buffer[i], 30 + r % 5 + i % 8 + s * (i / 10)) << i;
    }
}

TEST(StringFunctions, Ftoa) {
    char out[32];
    // No decimals still leaves the point, as in "7.", and a negative value that rounds to nothing
    // loses its sign. With six decimals 0.000005 becomes "0.000010" and 0.0000049 becomes
    // "0.000000".
    const std::tuple<int, double, const char*> cases[] = {
        {2, 3.14159, "3.14"},      {3, -0.5, "-0.500"}, {4, 0.00001, "0.0000"}, {6, 0.0000049, "0.000000"},
        {6, 0.000005, "0.000010"}, {1, 12.0, "12.0"},   {0, 7.0, "7."},         {2, -0.000001, "0.00"},
    };
    for (auto [decimals, value, expected] : cases)
        EXPECT_STREQ(coreFtoa(out, decimals, value), expected) << value;
}

}  // namespace
