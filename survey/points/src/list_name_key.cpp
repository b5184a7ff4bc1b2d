/*
 * Splits a point name into leading characters, digits and remainder, each in its own padded zone
 * of a fixed-size key, so that a plain byte comparison orders names naturally.
 */
#include "survey/points/list_name_key.h"

#include <cstring>

#include "database/points/database_utilities.h"

namespace {

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ListNameKey surveyListNameKey(const char* name) {
    ListNameKey key;
    std::memset(key.data(), 'z', kListKeyZone);
    std::memset(key.data() + kListKeyZone, '0', kListKeyZone);
    std::memset(key.data() + 2 * kListKeyZone, ':', kListKeyZone);
    char trimmed[17] = "";
    dbfNameCopy(trimmed, name != nullptr ? name : "");
    const auto* text = reinterpret_cast<const unsigned char*>(trimmed);
    const std::size_t length = std::strlen(trimmed);
    std::size_t at = 0;
    while (at < length && text[at] >= ':') {
        key[at] = text[at];
        ++at;
    }
    const std::size_t digits = at;
    while (at < length && IsDigit(text[at]))
        ++at;
    // The digits end flush with their zone over a fill of '0': AB9 ends in 09 and AB10 in 10, so
    // AB9 sorts first.
    std::memcpy(key.data() + 2 * kListKeyZone - (at - digits), text + digits, at - digits);
    std::memcpy(key.data() + 2 * kListKeyZone, text + at, length - at);
    return key;
}
