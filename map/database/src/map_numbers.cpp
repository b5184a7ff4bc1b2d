#include "map/database/map_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/geometry_lines.h"
#include "core/numeric_functions.h"
#include "core/text_fields.h"

void mapFormatNumber(std::string& text, double value) {
    char buffer[400];  // "%12.0f" of the largest double: 309 digits and a sign
    std::snprintf(buffer, sizeof buffer, std::fabs(value) < 1000000.0 ? "%.7g" : "%12.0f", value);
    const char* start = buffer;
    while (*start == ' ')
        ++start;
    text = start;
}

double mapRoundTo(double value, int decimals) {
    // Core rounds halves up; away from zero is the same rounding of the
    // magnitude with the sign put back.
    return value < 0.0 ? -coreRoundValue(-value, decimals) : coreRoundValue(value, decimals);
}

double mapRoundToPrecision(double value, double percent) {
    // No share to measure (a percent or a value of 0) rounds to a whole
    // number, as the classes made at precision 0 are.
    const double digits = -std::log10(std::fabs(value * percent / 100.0));
    return mapRoundTo(value, std::isfinite(digits) ? static_cast<int>(std::trunc(digits)) : 0);
}

double mapPointSegmentDistance(double x, double y, double startX, double startY, double endX, double endY) {
    const PNT_2D_record point{x, y}, start{startX, startY}, end{endX, endY};
    PNT_2D_record foot{};
    return tg_distpntline(&point, &foot, &start, &end);
}

char* mapStrCopyN(char* destination, const char* source, std::size_t count) {
    const std::size_t length = strnlen(source, count);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
    return destination;
}

std::uint32_t mapStoredColour(std::string_view text) {
    // The project's tables keep a colour as a signed 32-bit integer: a
    // negative one is the same bits.
    const double value = std::trunc(coreTextNumber(text));
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

float mapStoredSize(std::string_view text) {
    const double value = coreTextNumber(text);
    return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}
