// Another project's GGData row, read as text, against the open project.

#include <climits>
#include <cstdlib>

#include "map/database/project_settings_match.h"
#include "project_parameters.h"

namespace {

const std::string& Column(const std::vector<std::string>& values, std::size_t column) {
    static const std::string kMissing;
    return column < values.size() ? values[column] : kMissing;
}

// A value beyond an int is clamped, so that it still differs.
int LeadingInteger(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

double LeadingDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::string mapGGDataTextMismatch(const std::vector<std::string>& values) {
    GGDataRow read;
    read.datum = LeadingInteger(Column(values, 5));
    read.projection = LeadingInteger(Column(values, 6));
    read.southHemi = LeadingInteger(Column(values, 7));
    read.lo = LeadingInteger(Column(values, 8));
    read.latOrigin = LeadingInteger(Column(values, 9));
    read.scaleFactor = LeadingDouble(Column(values, 10));
    read.falseEasting = LeadingDouble(Column(values, 11));
    read.falseNorthing = LeadingDouble(Column(values, 12));
    // The open project's value is the one the row should have.
    return GGDataMismatch(ProjectGGDataRow(CadRect::Empty()), read);
}
