#include "shell/name_suffix.h"

#include <cstring>

namespace {

bool Continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes of the character the text opens with; 0 when it opens with none
// (a byte that cannot open one, one cut short, one written longer than it
// needs, a surrogate, beyond U+10FFFF, or followed by a byte continuing
// nothing).
std::size_t CharacterBytes(const unsigned char* text) {
    const unsigned char first = text[0];
    std::size_t bytes = 1;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (first >= 0x80) {
        if (first >= 0xC2 && first <= 0xDF) {
            bytes = 2;
        } else if (first >= 0xE0 && first <= 0xEF) {
            bytes = 3;
            least = first == 0xE0 ? 0xA0 : 0x80;
            most = first == 0xED ? 0x9F : 0xBF;
        } else if (first >= 0xF0 && first <= 0xF4) {
            bytes = 4;
            least = first == 0xF0 ? 0x90 : 0x80;
            most = first == 0xF4 ? 0x8F : 0xBF;
        } else {
            return 0;
        }
        if (text[1] < least || text[1] > most)
            return 0;
        for (std::size_t i = 2; i < bytes; ++i)
            if (!Continues(text[i]))
                return 0;
    }
    return Continues(text[bytes]) ? 0 : bytes;
}

}  // namespace

void roadTakeSuffix(char (&suffix)[kNameSuffixSize], const char* text) {
    suffix[0] = '\0';
    if (text == nullptr || text[0] == '\0')
        return;
    const std::size_t bytes = CharacterBytes(reinterpret_cast<const unsigned char*>(text));
    if (bytes == 0)
        return;
    std::memcpy(suffix, text, bytes);
    suffix[bytes] = '\0';
}
