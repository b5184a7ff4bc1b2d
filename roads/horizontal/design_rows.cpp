#include "horizontal/design_rows.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/string_functions.h"
#include "core/survey_functions.h"

namespace {

constexpr char kSeparator = ',';

double Field(const char* text, int field) {
    return coreGetFieldDouble(text, 0.0, field, kSeparator);
}

}  // namespace

std::string roadPILine(const HorPIRow& row, int index) {
    std::string name = coreStripComma(std::string(row.name));
    if (name.empty())
        name = "PI" + std::to_string(index);
    char values[400];
    std::snprintf(values, sizeof values, ",%.3lf,%.3lf,%.3lf,%.6lf,%.6lf,%d,%.3lf", row.radius, row.trIn, row.trOut,
                  row.y, row.x, index, row.offset);
    return name + values;
}

HorPIRow roadParsePILine(const char* text) {
    HorPIRow row{};
    coreGetField(text, "", row.name, kPINameLength + 1, 1, kSeparator);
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
    char line[600];
    std::snprintf(line, sizeof line, "%c,%.3lf,%.3lf,%.6lf,%.6lf,%.8lf,%d,%.10lf,%.6lf", row.type ? row.type : ' ',
                  row.chainage, row.radius, row.y, row.x, row.bearing, row.number,
                  row.y + row.radius * std::sin(right), row.x + row.radius * std::cos(right));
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
