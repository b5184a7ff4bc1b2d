/*
 * Fills the three line tables of the shared vertical values from the design file. LoadUserLines
 * hands each section to ReadLines, which turns its rows into lines in file order with the
 * converter for that line type.
 */
#include "runners/user_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "shell/design_section.h"
#include "shell/module_values.h"

namespace {

double Real(const char* row, int field) {
    return coreGetFieldDouble(row, 0.0, field, ',');
}

// Fields 1 and 6 are integers around four reals; the fallback is 0 for field 1 and 1 for field 6.
UserLine UserLineOf(const char* row) {
    return {coreGetFieldInt(row, 0, 1, ','), Real(row, 2), Real(row, 3), Real(row, 4), Real(row, 5),
            coreGetFieldInt(row, 1, 6, ',')};
}

IntersectLine IntersectLineOf(const char* row) {
    return {Real(row, 2), Real(row, 3), Real(row, 4), Real(row, 5)};
}

// The section's first rows, as many as there are lines; no message for the
// rest, which the long section does not show.
template <class Line, std::size_t count>
void ReadLines(INI_LIST* design, const char* section, std::array<Line, count>& lines,
               Line (*lineOf)(const char*)) {
    const std::vector<std::string> rows = roadDesignSectionRowsFrom(design, section, 0);
    // Bounds the copy both ways: three rows leave later slots alone, surplus rows are dropped.
    const std::size_t taken = std::min(rows.size(), count);
    for (std::size_t i = 0; i < taken; ++i)
        lines[i] = lineOf(rows[i].c_str());
}

}  // namespace

void LoadUserLines() {
    VerticalValues& v = roadModules().vertical;
    // Cleared first, or a shorter section would leave lines of the previous load behind.
    v.userLines.fill({});
    v.leftIntersections.fill({});
    v.rightIntersections.fill({});
    INI_LIST* design = dbfGetDesFile();
    ReadLines(design, "UserLines", v.userLines, UserLineOf);
    ReadLines(design, "LIntersectLines", v.leftIntersections, IntersectLineOf);
    ReadLines(design, "RIntersectLines", v.rightIntersections, IntersectLineOf);
}
