/*
 * Cuts a string to a byte limit without leaving part of a UTF-8 character at its end.
 */
#include "platform/win/utf8_cut.h"

#include <algorithm>

void winUtf8Cut(std::string& text, std::size_t limit) {
    text.resize(std::min(text.size(), limit));
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < 4 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return;
    const auto first = static_cast<unsigned char>(text[--lead]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    // "a€" cut to 3 bytes keeps two of the sign's three: 1 + 3 > 3, so "a" remains.
    if (lead + length > text.size())
        text.resize(lead);
}
