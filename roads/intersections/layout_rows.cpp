/*
 * Turns layout rows into records and back. Reading cuts a field at the commas, trims it, parses it
 * and gathers the numbers in temporaries, which reach the caller's record only once the whole row
 * has parsed; a damaged row therefore changes nothing. Writing rounds to three decimals, so a
 * value saved and read again can differ from the one in memory.
 */
#include "intersections/layout_rows.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/string_functions.h"

namespace {

std::string Trimmed(std::string_view text) {
    std::string s(text);
    // The trim works on the characters in place and leaves the string's size as it was, so the
    // resize cuts it at the terminator.
    coreTrimStr(s.data());
    s.resize(std::strlen(s.c_str()));
    return s;
}

// Field from 1, trimmed; empty when missing or empty, which reads as 0.
std::string FieldText(std::string_view row, int field) {
    const std::optional<std::string_view> text = coreFindField(row, field, ',');
    return text ? Trimmed(*text) : std::string();
}

bool NumberField(std::string_view row, int field, double& value) {
    value = 0.0;
    const std::string s = FieldText(row, field);
    if (s.empty())
        return true;
    char* end = nullptr;
    const double read = std::strtod(s.c_str(), &end);
    // "12.5m" stops at the m and fails. The isfinite test is needed because strtod accepts "nan"
    // and "inf" and turns 1e999 into infinity.
    if (end == s.c_str() || *end != '\0' || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool WholeField(std::string_view row, int field, int& value) {
    value = 0;
    const std::string s = FieldText(row, field);
    if (s.empty())
        return true;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an earlier ERANGE would
    // fail a good field.
    errno = 0;
    const long read = std::strtol(s.c_str(), &end, 10);
    // The int limits matter where long is wider than int. "2.0" fails too, since strtol stops at
    // the point.
    if (end == s.c_str() || *end != '\0' || errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    return true;
}

// Fields first.. into the values, all or none.
template <std::size_t N>
bool NumberFields(std::string_view row, int first, double* const (&values)[N]) {
    double read[N];
    for (std::size_t i = 0; i < N; ++i)
        if (!NumberField(row, first + static_cast<int>(i), read[i]))
            return false;
    for (std::size_t i = 0; i < N; ++i)
        *values[i] = read[i];
    return true;
}

bool PortionRow(std::string_view row, double& radius, double& taper, double& offset, double& grade,
                int& type) {
    int readType = 0;
    // The type stands in field 5, behind the four numbers. It is parsed into a local first, so a
    // bad number later in the test leaves the caller's type alone.
    if (!WholeField(row, 5, readType) || !NumberFields(row, 1, {&radius, &taper, &offset, &grade}))
        return false;
    type = readType;
    return true;
}

// Sized to the text: a large value prints hundreds of digits.
std::string Formatted(const char* format, auto... values) {
    // The first snprintf only measures, without the terminator; the second is given one byte more,
    // which falls on the string's own terminator.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, values...)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

}  // namespace

bool ReadLayoutPointRow(const std::string& row, LAYOUTPOINT& point) {
    LAYOUTPOINT read;
    if (!NumberFields(row, 2,
                      {&read.y, &read.x, &read.height, &read.widthLeft, &read.widthRight, &read.crossfallLeft,
                       &read.crossfallRight}))
        return false;
    // Unlike the numbers, the name is not trimmed: blanks around it are kept and count towards the
    // 16 characters.
    const std::string_view name = coreFindField(row, 1, ',').value_or(std::string_view{});
    const std::size_t length = std::min(name.size(), sizeof read.name - 1);
    std::memcpy(read.name, name.data(), length);
    read.name[length] = '\0';
    point = read;
    return true;
}

bool ReadCurveLayoutRow(const std::string& row, int position, CURVELAYOUT& layout) {
    switch (position) {
        case 0:
            return PortionRow(row, layout.leadInRadius, layout.leadInTaper, layout.leadInPiOffset,
                              layout.leadInGrade, layout.leadInType);
        case 1:
            return NumberFields(row, 1, {&layout.centralRadius});
        // Every position other than 0 and 1 is read as the lead-out row.
        default:
            return PortionRow(row, layout.leadOutRadius, layout.leadOutTaper, layout.leadOutPiOffset,
                              layout.leadOutGrade, layout.leadOutType);
    }
}

bool ReadBellmouthRow(const std::string& row, EDGEGEOMETRY& edge, CURVELAYOUT& layout) {
    std::string values;
    const std::size_t first = row.find('=');
    if (first != std::string::npos) {
        const std::size_t second = row.find('=', first + 1);
        // With "k=1,2=9" the signs are at 1 and 5, so three characters from 2 are taken: "1,2".
        values = row.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    // Starting from a fresh record means a good row also resets the edge's other members, such as
    // fit to kNotCalculated. The layout starts as a copy instead, so only its two grades change.
    EDGEGEOMETRY read;
    CURVELAYOUT grades = layout;
    if (!NumberFields(values, 1,
                      {&read.Beg.y, &read.Beg.x, &grades.leadInGrade, &read.PI.y, &read.PI.x, &read.End.y,
                       &read.End.x, &grades.leadOutGrade}))
        return false;
    edge = read;
    layout = grades;
    return true;
}

std::string LayoutPointRow(const LAYOUTPOINT& p) {
    return Formatted("%s,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", p.name, p.y, p.x, p.height, p.widthLeft,
                     p.widthRight, p.crossfallLeft, p.crossfallRight);
}

std::string CurveLayoutRows(const CURVELAYOUT& c) {
    return Formatted("%.3lf,%.3lf,%.3lf,%.3lf,%d\n%.3lf\n%.3lf,%.3lf,%.3lf,%.3lf,%d\n", c.leadInRadius,
                     c.leadInTaper, c.leadInPiOffset, c.leadInGrade, c.leadInType, c.centralRadius,
                     c.leadOutRadius, c.leadOutTaper, c.leadOutPiOffset, c.leadOutGrade, c.leadOutType);
}
