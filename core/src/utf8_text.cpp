/*
 * Counts and cuts UTF-8 text at character borders by telling continuation bytes from those that
 * begin a character. Nothing checks that the text is well formed.
 */
#include "core/utf8_text.h"

namespace {

// A byte that continues a character begun before it.
bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t coreUtf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += Continues(byte) ? 0 : 1;
    return count;
}

std::string coreUtf8Prefix(std::string_view text, int limit) {
    std::size_t end = 0;
    for (int taken = 0; end < text.size(); ++end) {
        // The cut falls at the start of the character after the last one wanted, so a character's
        // later bytes stay with it. A negative limit is not met and takes the whole text.
        if (!Continues(text[end]) && taken++ == limit)
            break;
    }
    return std::string(text.substr(0, end));
}

std::size_t coreUtf8WithinSize(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text.size();
    std::size_t end = bytes;
    // Steps back to where the cut character begins: a two-byte character with room for one byte
    // gives an empty text.
    while (end > 0 && Continues(text[end]))
        --end;
    return end;
}

std::string coreUtf8Within(std::string_view text, std::size_t bytes) {
    return std::string(text.substr(0, coreUtf8WithinSize(text, bytes)));
}

std::string coreByteCharacter(int code) {
    const auto c = static_cast<unsigned char>(code);
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    // The codes 0x80 to 0xFF take two bytes: 0xE9 becomes 0xC3 0xA9.
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}
