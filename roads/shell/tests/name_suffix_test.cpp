// A name suffix is the first whole character of its text, as glibc's iconv
// decodes UTF-8: every sequence it refuses (cut short, overlong, a
// surrogate, beyond U+10FFFF, a stray continuing byte) gives none.

#include "shell/name_suffix.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

namespace {

// The bytes of the one character iconv decodes from the text's first n
// bytes, for the least such n; 0 when no start of up to four bytes is one
// character.
std::size_t IconvFirstCharacter(iconv_t cd, const std::string& text) {
    for (std::size_t n = 1; n <= 4 && n <= text.size(); ++n) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::string in = text.substr(0, n);
        char* from = in.data();
        std::size_t left = n;
        char out[16];
        char* to = out;
        std::size_t room = sizeof out;
        const bool whole = iconv(cd, &from, &left, &to, &room) != static_cast<std::size_t>(-1) && left == 0;
        if (whole && sizeof out - room == 4)
            return n;
    }
    return 0;
}

std::string Taken(const std::string& text) {
    char suffix[kNameSuffixSize];
    roadTakeSuffix(suffix, text.c_str());
    return suffix;
}

}  // namespace

TEST(NameSuffix, TheFirstWholeCharacterOrNone) {
    const struct {
        const char* text;
        const char* suffix;
    } cases[] = {
        {"a", "a"},
        {"abc", "a"},
        {",", ","},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xE2\x82\xAC"
         "b",
         "\xE2\x82\xAC"},
        {"\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
        {"", ""},
        {"\xC3", ""},
        {"\xC3X", ""},
        {"\xA9", ""},
        {"\xC3\xA9\xA9", ""},
        {"a\x80", ""},
        {"\xED\xA0\x80", ""},
        {"\xE0\x80\x80", ""},
        {"\xC0\xAF", ""},
        {"\xF4\x90\x80\x80", ""},
        {"\xF0\x9D\x84", ""},
        {"\xF0\x9D\x84\x9E\x80", ""},
        {"\xF0\x9D\x84\x9E"
         "a",
         "\xF0\x9D\x84\x9E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Taken(c.text), c.suffix) << c.text;
    char suffix[kNameSuffixSize] = "x";
    roadTakeSuffix(suffix, nullptr);
    EXPECT_STREQ(suffix, "");
}

TEST(NameSuffix, EveryShortSequenceIsTakenAsIconvDecodesIt) {
    // Bytes at the edges of each range a UTF-8 byte may fall in.
    const std::vector<unsigned char> edges{0x01, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                           0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
                                           0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFF};
    std::vector<std::string> texts{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& t : texts)
            if (static_cast<int>(t.size()) == length - 1)
                for (const unsigned char b : edges)
                    longer.push_back(t + static_cast<char>(b));
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (const std::string& text : texts) {
        const std::size_t n = IconvFirstCharacter(cd, text);
        const bool strayAfter =
            n != 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80;
        const std::string expected = n == 0 || strayAfter ? "" : text.substr(0, n);
        ASSERT_EQ(Taken(text), expected) << ::testing::PrintToString(text);
    }
    iconv_close(cd);
}
