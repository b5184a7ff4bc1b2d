#include "map/exchange/regis_lines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text_fields.h"

namespace {

// Trimmed, at most the columns' width, and trimmed again: a cut may end on
// blanks, which a column's value never does.
std::string ColumnValue(const std::string& text) {
    return std::string(coreTrimmedText(coreTrimmedText(text).substr(0, kRegisTextWidth)));
}

// The whole number at the front of text (blanks skipped), 0 when there is
// none, held within int.
long WholeAt(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

// A decimal number at *at (blanks skipped), *at moved past it.
std::optional<double> Number(const char*& at) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at)
        return std::nullopt;
    at = end;
    return value;
}

std::optional<long> Whole(const char*& at) {
    char* end = nullptr;
    const long value = std::strtol(at, &end, 10);
    if (end == at)
        return std::nullopt;
    at = end;
    return value;
}

// degrees:minutes:seconds and one letter (read, not used). Read by hand: a
// scanned "%lf" takes the "E" of "0.0E" for an exponent and fails.
std::optional<double> Angle(const char*& at) {
    const auto degrees = Whole(at);
    if (!degrees || *at++ != ':')
        return std::nullopt;
    const auto minutes = Whole(at);
    if (!minutes || *at++ != ':')
        return std::nullopt;
    const auto seconds = Number(at);
    if (!seconds || *at == '\0')
        return std::nullopt;
    ++at;
    return static_cast<double>(*degrees) + static_cast<double>(*minutes) / 60 + *seconds / 3600;
}

}  // namespace

int regisHeaderMode(const std::string& line) {
    return line.size() < 8 ? 0 : static_cast<int>(WholeAt(line.c_str() + 7));
}

std::string regisFeatureName(const std::string& line) {
    const std::string text = line.size() > 2 ? line.substr(2) : std::string();
    return text.substr(0, text.find_first_of(" ("));
}

std::optional<RegisFeatureHeader> regisParseFeatureHeader(const std::string& line) {
    const std::string text = line.size() > 2 ? line.substr(2) : std::string();
    std::size_t blanks[3];
    for (std::size_t i = 0, from = 0; i < 3; ++i, from = blanks[i - 1] + 1)
        if ((blanks[i] = text.find(' ', from)) == std::string::npos)
            return std::nullopt;
    RegisFeatureHeader header;
    header.name = regisFeatureName(line);
    if (const std::size_t open = text.find('('); open == std::string::npos) {
        header.description = "Unknown";
    } else {
        const std::size_t close = text.find(')', open + 1);
        header.description =
            ColumnValue(text.substr(open + 1, close == std::string::npos ? close : close - open - 1));
    }
    const long length = std::max(WholeAt(text.c_str() + blanks[1]), 0L);
    header.keyText = ColumnValue(text.substr(blanks[2] + 1, static_cast<std::size_t>(length)));
    return header;
}

std::optional<RegisPointValues> regisParsePoint(const std::string& line, int mode) {
    if (line.compare(0, 2, "p2") != 0)
        return std::nullopt;
    const char* at = line.c_str() + 2;
    std::optional<double> first, second;
    if (mode == 2) {
        first = Angle(at);
        if (first)
            second = Angle(at);
    } else {
        first = Number(at);
        if (first)
            second = Number(at);
    }
    if (!second || !std::isfinite(*first) || !std::isfinite(*second))
        return std::nullopt;
    return RegisPointValues{*first, *second};
}

RegisText regisParseText(const std::string& line) {
    RegisText read;
    if (line.size() <= 3)
        return read;
    // Rounded half away from zero: a half added and cut towards zero would
    // take a tenth off every clockwise angle (-45 degrees as -44.9).
    double tenths = std::round(std::strtod(line.c_str() + 3, nullptr) * 57.29577951308232 * 10);
    // The column is a small integer: an angle beyond it is the same angle
    // some turns less, and one that is no number is none.
    if (!std::isfinite(tenths))
        tenths = 0;
    else if (std::fabs(tenths) > 32767)
        tenths = std::fmod(tenths, 3600.0);
    read.angle = static_cast<int>(tenths);
    if (const std::size_t blank = line.find(' ', 3); blank != std::string::npos)
        read.text = ColumnValue(line.substr(blank + 1));
    return read;
}

std::string regisHeaderLine(bool latLong) {
    return latLong ? "G4.2   3\n" : "G4.2   1\n";
}

std::string regisFeatureLine(const std::string& theme, int level, const std::string& label) {
    // The line is read by its blanks, the key's length after the second:
    // a blank of the name would take the key's place.
    std::string name = theme;
    std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; }, '_');
    return "F " + name + "(" + name + ")[" + std::to_string(level) + "] NONE " +
           std::to_string(label.size()) + " " + label + "\n";
}

std::string regisPointLine(double first, double second) {
    const char* const format = "p2 %.9f %.9f 0.000000000\n";
    std::string line(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, first, second)), '\0');
    std::snprintf(line.data(), line.size() + 1, format, first, second);
    return line;
}
