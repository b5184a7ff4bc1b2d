#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/points/database_utilities.h"

namespace {

struct IncrementCase {
    const char* before;
    const char* after;
};

class NameIncrement : public ::testing::TestWithParam<IncrementCase> {};

TEST_P(NameIncrement, CountsTheFirstNumberOn) {
    char name[32] = {};
    std::strcpy(name, GetParam().before);
    dbfIncrString(name);
    EXPECT_STREQ(name, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Table, NameIncrement,
                         ::testing::Values(IncrementCase{"P12", "P13"}, IncrementCase{"P19A", "P20"},
                                           IncrementCase{"12", "13"}, IncrementCase{"12A", "13"},
                                           IncrementCase{"ABC", "ABC"}, IncrementCase{"P007", "P8"},
                                           IncrementCase{"", ""}, IncrementCase{"K9B7", "K10"},
                                           // Carrying keeps the name within 16 characters.
                                           IncrementCase{"ABCDEFGHIJKLMNO9", "ABCDEFGHIJKLMNO1"},
                                           IncrementCase{"9999999999999999", "1000000000000000"}));

TEST(PointNames, CopiesAreTrimmedToSixteenCharacters) {
    char name[17];
    dbfNameCopy(name, "  P1  ");
    EXPECT_STREQ(name, "P1");
    dbfNameCopy(name, "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");
    dbfNameCopy(name, "          ABCDEFGHIJ");
    EXPECT_STREQ(name, "ABCDEFGHIJ");
    dbfNameCopy(name, "ABCDEFGHIJKLMNO  Q");
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNO");
}

// Line ends are trimmed with the blanks, but a name of one character stays
// as it is; the cut comes before the trim.
TEST(PointNames, CopiesTrimLineEndsButKeepAOneCharacterName) {
    const struct {
        const char* typed;
        const char* copied;
    } cases[] = {{"", ""},     {"   ", ""},     {"\r", "\r"},
                 {"\r\n", ""}, {" A\r\n", "A"}, {"ABCDEFGHIJKLMNO\rXYZ", "ABCDEFGHIJKLMNO"},
                 {nullptr, ""}};
    for (const auto& c : cases) {
        char name[17] = "garbage";
        dbfNameCopy(name, c.typed);
        EXPECT_STREQ(name, c.copied) << (c.typed != nullptr ? c.typed : "null");
    }
}

// The cut before the copy: blanks before a longer name keep their places,
// and what the cut leaves at the end is trimmed as a typed name is.
TEST(PointNames, CutCopiesTakeTheFirstSixteenCharactersThenTrim) {
    const struct {
        const char* typed;
        const char* copied;
    } cases[] = {{"P12", "P12"},
                 {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOP"},
                 {"          ABCDEFGHIJ", "ABCDEF"},
                 {"ABCDEFGHIJKLMNO Q", "ABCDEFGHIJKLMNO"},
                 {"  P1", "P1"},
                 {"P1 ", "P1"},
                 {"AB\r\n", "AB"},
                 {"\tP\t7", "\tP\t7"},
                 {"7", "7"},
                 {"\r", "\r"},
                 {" ", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        char name[17] = "garbage";
        dbfCutNameCopy(name, c.typed);
        EXPECT_STREQ(name, c.copied) << c.typed;
    }
}

// Names are UTF-8: a cut at 16 bytes that would fall inside a letter
// falls before it, for a typed name and a cut copy alike.
TEST(PointNames, CopiesCutBetweenLettersNotInsideOne) {
    const struct {
        const char* typed;
        const char* copied;
    } cases[] = {{"ABCDEFGHIJKLMNO\xC3\xA9", "ABCDEFGHIJKLMNO"},              // é from byte 16
                 {"ABCDEFGHIJKLMN\xC3\xA9X", "ABCDEFGHIJKLMN\xC3\xA9"},      // é as bytes 15 and 16
                 {"ABCDEFGHIJKLMN\xE2\x82\xAC", "ABCDEFGHIJKLMN"},          // € from byte 15
                 {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
                  "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},  // five of six
                 {"  ABCDEFGHIJKLMNO\xC3\xA9", "ABCDEFGHIJKLMNO"}};
    for (const auto& c : cases) {
        char name[17] = "garbage";
        dbfNameCopy(name, c.typed);
        EXPECT_STREQ(name, c.copied) << c.typed;
        if (c.typed[0] != ' ') {
            std::memset(name, 'x', sizeof name);
            dbfCutNameCopy(name, c.typed);
            EXPECT_STREQ(name, c.copied) << c.typed;
        }
    }
}

TEST(PointNames, CompareTrimmedAndCaseSensitive) {
    char a[] = " P1 ", b[] = "P1", c[] = "p1";
    EXPECT_EQ(dbfNameCmp(a, b), 1);
    EXPECT_STREQ(a, "P1");
    EXPECT_EQ(dbfNameCmp(b, c), 0);
}

}  // namespace
