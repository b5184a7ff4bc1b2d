#include "map/database/map_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/geometry_lines.h"
#include "core/numeric_functions.h"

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
