// One word taken off a text up to a delimiter, the buffer's size or the end.
#include <gtest/gtest.h>

#include <cstring>

#include "cad/base/split_token.h"

namespace {

TEST(SplitToken, StopsAtADelimiterTheBufferOrTheEndAndLeavesTheDelimiter) {
    struct Case {
        const char* source;
        std::int16_t size;
        const char* delimiters;
        const char* word;
        const char* rest;
    };
    const Case cases[] = {
        {"LINE 10,20", 32, " ,", "LINE", " 10,20"},
        {"10,20", 32, " ,", "10", ",20"},
        {",20", 32, " ,", "", ",20"},
        {"ABCDEFGH", 4, " ", "ABC", "DEFGH"},  // three characters and the terminator
        {"ABC", 4, " ", "ABC", ""},
        {"ABC", 1, " ", "", "ABC"},
        {"A:B", 32, "", "A:B", ""},  // no delimiters: to the end
    };
    for (const Case& c : cases) {
        char word[32];
        std::memset(word, 'x', sizeof word);
        const char* rest = cadSplitToken(c.source, word, c.size, c.delimiters);
        EXPECT_STREQ(word, c.word) << c.source << " size " << c.size;
        EXPECT_STREQ(rest, c.rest) << c.source << " size " << c.size;
        EXPECT_EQ(rest, c.source + std::strlen(c.source) - std::strlen(c.rest));
    }
}

TEST(SplitToken, ABufferOfNoSizeIsNotWritten) {
    char word[2] = {'x', 'x'};
    const char* source = "ABC";
    EXPECT_EQ(cadSplitToken(source, word, 0, " "), source);
    EXPECT_EQ(cadSplitToken(source, word, -5, " "), source);
    EXPECT_EQ(word[0], 'x');
}

}  // namespace
