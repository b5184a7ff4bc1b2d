#include "horizontal/design_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "shell/design_section.h"

namespace {

constexpr char kSeparator = ',';

// A field of fixed decimals, as printf's "%.Nf" writes it; the widest
// double takes 309 digits before the point.
void AppendFixed(std::string& line, double value, int decimals) {
    char buffer[400];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    line.push_back(kSeparator);
    line.append(buffer, written.ptr);
}

void AppendInt(std::string& line, int value) {
    char buffer[16];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.push_back(kSeparator);
    line.append(buffer, written.ptr);
}

// Chainage, signed radius, Y, X, bearing, number.
void AppendElementFields(std::string& line, const HorElementRow& row, int bearingDecimals) {
    AppendFixed(line, row.chainage, 3);
    AppendFixed(line, row.radius, 3);
    AppendFixed(line, row.y, 6);
    AppendFixed(line, row.x, 6);
    AppendFixed(line, row.bearing, bearingDecimals);
    AppendInt(line, row.number);
}

double Field(const char* text, int field) {
    return coreGetFieldDouble(text, 0.0, field, kSeparator);
}

}  // namespace

void roadCopyName(char* target, std::size_t size, const char* text) {
    if (size == 0)
        return;
    std::size_t end = std::min(std::strlen(text), size - 1);
    // Bytes 10xxxxxx continue the character before them.
    if (text[end] != '\0')
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    std::memcpy(target, text, end);
    target[end] = '\0';
}

std::string roadPILine(const HorPIRow& row, int index) {
    std::string line = roadOneLine(coreStripComma(std::string(row.name)));
    // A line opening with '[' is a section of the file (and the reader stops
    // at one), so it would hide this PI and every one after it.
    line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
    if (!line.empty() && line.front() == '[')
        line.front() = '(';
    if (line.empty())
        line = "PI" + std::to_string(index);
    AppendFixed(line, row.radius, 3);
    AppendFixed(line, row.trIn, 3);
    AppendFixed(line, row.trOut, 3);
    AppendFixed(line, row.y, 6);
    AppendFixed(line, row.x, 6);
    AppendInt(line, index);
    AppendFixed(line, row.offset, 3);
    return line;
}

HorPIRow roadParsePILine(const char* text) {
    HorPIRow row{};
    std::string name(std::strlen(text) + 1, '\0');
    coreGetField(text, "", name.data(), static_cast<int>(name.size()), 1, kSeparator);
    roadCopyName(row.name, kPINameLength + 1, name.c_str());
    row.radius = Field(text, 2);
    row.trIn = Field(text, 3);
    row.trOut = Field(text, 4);
    row.y = Field(text, 5);
    row.x = Field(text, 6);
    row.number = static_cast<short>(coreGetFieldInt(text, 0, 7, kSeparator));
    row.offset = Field(text, 8);
    return row;
}

std::string roadElementLine(const HorElementRow& row) {
    const double right = coreDmsRadAcc(row.bearing, 4) + std::numbers::pi / 2;
    // The type opens the line: one that would start a section there or end
    // the line goes as a blank (no type), so the elements after it stay.
    const unsigned char type = static_cast<unsigned char>(row.type);
    std::string line(1, type < ' ' || type == '[' ? ' ' : row.type);
    AppendElementFields(line, row, 8);
    AppendFixed(line, row.y + row.radius * std::sin(right), 10);
    AppendFixed(line, row.x + row.radius * std::cos(right), 6);
    return line;
}

std::string roadDerivedElementLine(const HorElementRow& row, int bearingDecimals, const double* centre) {
    std::string line(1, row.type);
    AppendElementFields(line, row, bearingDecimals);
    if (centre) {
        AppendFixed(line, centre[0], 6);
        AppendFixed(line, centre[1], 6);
    }
    return line;
}

HorElementRow roadParseElementLine(const char* text) {
    HorElementRow row;
    row.type = coreGetFieldChar(text, 0, 1, kSeparator);
    row.chainage = Field(text, 2);
    row.radius = Field(text, 3);
    row.y = Field(text, 4);
    row.x = Field(text, 5);
    row.bearing = Field(text, 6);
    row.number = static_cast<short>(coreGetFieldInt(text, 0, 7, kSeparator));
    return row;
}
