#include "survey/exchange/wild_gsi_line.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kGsi8Digits = 8;

std::string_view TrimmedName(const SURVCOORD& point) {
    std::string_view name(point.name, strnlen(point.name, sizeof point.name));
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// A coordinate's data: millimetres, signed, filled with zeros to eight
// digits; false when it takes more.
bool AppendMillimetres(std::string& line, const char* word, double metres) {
    char data[64];
    const int length = std::snprintf(data, sizeof data, "%+09.0lf", metres * 1000.0);
    line += word;
    line.append(data, static_cast<std::size_t>(length));
    return static_cast<std::size_t>(length) <= kGsi8Digits + 1;
}

}  // namespace

bool surveyFormatWildLine(std::string& line, long sequence, const SURVCOORD& point) {
    char number[32];
    std::snprintf(number, sizeof number, "11%04ld+", sequence);
    line = number;
    // Filled with zeros by hand: a field width pads a text with blanks.
    const std::string_view name = TrimmedName(point);
    if (name.size() < kGsi8Digits)
        line.append(kGsi8Digits - name.size(), '0');
    line += name;
    bool wide = sequence > 9999 || name.size() > kGsi8Digits;
    wide = !AppendMillimetres(line, " 81..10", point.y) || wide;
    wide = !AppendMillimetres(line, " 82..10", point.x) || wide;
    wide = !AppendMillimetres(line, " 83..10", point.z) || wide;
    return wide;
}
