#include "core/utf8_text.h"

#include <gtest/gtest.h>

namespace {

// A text cut to a field's bytes keeps whole characters only: one, two,
// three and four bytes long, cut before, inside and after them.
TEST(Utf8Text, WithinBytesEndsBetweenTwoCharacters) {
    const struct {
        const char* text;
        std::size_t bytes;
        const char* kept;
    } cases[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"", 0, ""},
        {"a\xC3\xA9", 2, "a"},
        {"a\xC3\xA9", 3, "a\xC3\xA9"},
        {"\xE2\x82\xAC", 2, ""},
        {"\xE2\x82\xACx", 3, "\xE2\x82\xAC"},
        {"x\xF0\x9F\x98\x80", 4, "x"},
        {"x\xF0\x9F\x98\x80y", 5, "x\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coreUtf8Within(c.text, c.bytes), c.kept) << c.text << " " << c.bytes;
}

// A one-byte code is the character of that number, below and above 128.
TEST(Utf8Text, AByteCharacterIsTheCharacterOfItsCode) {
    const struct {
        int code;
        const char* text;
    } cases[] = {{'J', "J"},        {127, "\x7F"},     {128, "\xC2\x80"},
                 {164, "\xC2\xA4"}, {216, "\xC3\x98"}, {255, "\xC3\xBF"}};
    for (const auto& c : cases)
        EXPECT_EQ(coreByteCharacter(c.code), c.text) << c.code;
}

}  // namespace
