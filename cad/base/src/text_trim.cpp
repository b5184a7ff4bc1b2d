#include "cad/base/text_trim.h"

#include <cstring>

namespace {

// White space as the C locale knows it, whatever locale the desktop set.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void EraseLeading(std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first]))
        ++first;
    text.erase(0, first);
}

void EraseTrailing(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    text.resize(end);
}

// Texts are UTF-8: the cut moves back to a character's first byte rather
// than leave half a character.
void Cut(std::string& text) {
    if (text.size() <= kTrimmedTextMax)
        return;
    std::size_t end = kTrimmedTextMax;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
}

}  // namespace

// The cut may leave blanks at the new end; they go too.
void cadTrimString(std::string& text) {
    EraseLeading(text);
    Cut(text);
    EraseTrailing(text);
}

void cadTrimLeft(std::string& text) {
    EraseLeading(text);
    Cut(text);
}

void cadTrimRight(std::string& text) {
    Cut(text);
    EraseTrailing(text);
}

const char* cadSkipSpaces(const char* text) {
    if (text == nullptr)
        return nullptr;
    while (IsSpace(*text))
        ++text;
    return text;
}

char* cadSkipSpaces(char* text) {
    return const_cast<char*>(cadSkipSpaces(static_cast<const char*>(text)));
}

int cadStrPrepend(std::string& text, const char* prefix) {
    if (prefix == nullptr)
        return 0;
    text.insert(0, prefix);
    return static_cast<int>(std::strlen(prefix));
}
