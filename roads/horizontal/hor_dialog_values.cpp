#include "horizontal/hor_dialog_values.h"

#include <cstring>

#include "core/string_functions.h"
#include "core/utf8_text.h"

namespace {

// The bytes a character takes from its first byte; 0 for a byte that cannot
// open one.
std::size_t CharacterBytes(unsigned char first) {
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return 2;
    if (first >= 0xE0 && first <= 0xEF)
        return 3;
    if (first >= 0xF0 && first <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

HorDialogValues& horDialogValues() {
    static HorDialogValues values;
    return values;
}

void roadTakeSuffix(char (&suffix)[kExchangeSuffixSize], const char* text) {
    suffix[0] = '\0';
    if (text == nullptr || text[0] == '\0')
        return;
    const std::string first = coreUtf8Prefix(text, 1);
    if (first.size() != CharacterBytes(static_cast<unsigned char>(first[0])))
        return;
    std::memcpy(suffix, first.data(), first.size());
    suffix[first.size()] = '\0';
}

std::string roadSurveySetting(unsigned short surface, const char* suffix) {
    return std::to_string(surface) + "," + suffix;
}

void roadReadSurveySetting(const char* text, HorDialogValues& values) {
    values.exchangeSurface = static_cast<unsigned short>(coreGetFieldInt(text, 1, 1, ','));
    // A cleared suffix is stored as nothing after the comma; only a setting
    // without a suffix field takes the default.
    const char* comma = std::strchr(text, ',');
    roadTakeSuffix(values.exchangeSuffix, comma != nullptr ? comma + 1 : "a");
}
