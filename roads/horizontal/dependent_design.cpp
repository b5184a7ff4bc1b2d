// The sections that run along the road to its end follow a moved end
// chainage when the alignment is written from its PIs and its last PI's name
// opens with '*'.

#include <cmath>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "horizontal/hor_alignment.h"

namespace {

// A section's last row: the chainage, then fields 2 to lastField of the old
// row (to dualLastField on a dual carriageway).
struct DependentSection {
    const char* name;
    int lastField;
    int dualLastField;
    // The kept fields are copied as text.
    bool text;
    // The last kept field is a whole number.
    bool wholeLast;
};

constexpr DependentSection kDependentSections[] = {
    {"LeftVertAlignment", 3, 3, false, false},
    {"RightVertAlignment", 3, 3, false, false},
    {"SuperElevation_Grade", 5, 5, false, true},
    {"SuperElevation_Width", 3, 7, false, false},
    {"SuperElevation_Template", 11, 11, true, false},
    {"SuperElevation_KerbL", 3, 5, false, false},
    {"SuperElevation_KerbR", 3, 5, false, false},
};

constexpr int kTextFieldSize = 256;

bool IsBlankLine(const INI_LINE& line) {
    return line.Text().find_first_not_of(" \t") == std::string::npos;
}

// The last row at or before index that is not blanks (as the section walk
// reads the rows), or the header when there is none.
int RowAtOrBefore(const INI_LIST& file, int header, int index) {
    while (index > header && IsBlankLine(*file.Get(index)))
        --index;
    return index;
}

double FieldOf(const INI_LINE& line, int field) {
    return coreGetFieldDouble(line.Text().c_str(), 0.0, field, ',');
}

std::string NewLastRow(const DependentSection& section, const INI_LINE& old, double end, bool dual) {
    const std::string text = old.Text();
    char buffer[kTextFieldSize + 8];
    std::snprintf(buffer, sizeof buffer, "%.3f", end);
    std::string row = buffer;
    const int lastField = dual ? section.dualLastField : section.lastField;
    for (int field = 2; field <= lastField; ++field) {
        if (section.text) {
            char value[kTextFieldSize];
            coreGetField(text.c_str(), "", value, sizeof value, field, ',');
            row += ',';
            row += value;
            continue;
        }
        const char* format = section.wholeLast && field == lastField ? ",%.0f" : ",%.3f";
        std::snprintf(buffer, sizeof buffer, format, coreGetFieldDouble(text.c_str(), 0.0, field, ','));
        row += buffer;
    }
    return row;
}

void MoveJobRangeEnd(double end) {
    char key[128];
    std::snprintf(key, sizeof key, "Road%d", coreGetJobDefaultInt("Global", "RoadId", 1));
    char range[256];
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", range, sizeof range);
    char text[256];
    std::snprintf(text, sizeof text, "%d,%d,%.3f,%.3f,%d,%d", coreGetFieldInt(range, 1, 1, ','),
                  coreGetFieldInt(range, 1, 2, ','), coreGetFieldDouble(range, 0.0, 3, ','), dbfEquationChg(end),
                  coreGetFieldInt(range, 2, 5, ','), coreGetFieldInt(range, 1, 6, ','));
    coreSetJobDefault("RoadRange", key, text);
    coreFlushJobDefault();
}

void MoveDesignRangeEnd(INI_LIST& file, double end) {
    char range[256];
    file.GetString("Vazuv", "Range", "0.000,1000.0", range, sizeof range);
    char text[256];
    std::snprintf(text, sizeof text, "%.3f,%.3f", coreGetFieldDouble(range, 0.0, 1, ','), dbfEquationChg(end));
    file.SetString("Vazuv", "Range", text);
}

}  // namespace

INI_LINE* CHorAlignment::DependentLastRow(INI_LIST& file, double end, int header, int last, const char* section) {
    const int previous = RowAtOrBefore(file, header, last - 1);
    // The header's field 1 reads as 0, so a lone row follows any end not
    // below the start.
    const double before = previous >= header ? FieldOf(*file.Get(previous), 1) : 0.0;
    if (end + coreTolerance(end) < before) {
        char message[512];
        std::snprintf(message, sizeof message,
                      "New horizontal alignment end chainage %.3f is less than second last %s end chainage %.3f. "
                      "Cannot update %s end chainage",
                      end, section, before, section);
        ErrorMessage(message);
        return nullptr;
    }
    return file.Get(last);
}

void CHorAlignment::UpdateDependentSections(int last, INI_LIST& file) {
    if (last < 0 || last >= m_rowCount || m_rows[static_cast<std::size_t>(last)].name[0] != '*')
        return;
    const double end = m_rows[static_cast<std::size_t>(last)].btcChainage;
    for (const DependentSection& section : kDependentSections) {
        int header = 0;
        int lastLine = 0;
        if (!file.GetSectionLimits(section.name, &header, &lastLine))
            continue;
        lastLine = RowAtOrBefore(file, header, lastLine);
        if (lastLine <= header)
            continue;
        INI_LINE* row = DependentLastRow(file, end, header, lastLine, section.name);
        if (!row)
            continue;
        const bool dual = section.dualLastField != section.lastField &&
                          dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
        row->DataSet(NewLastRow(section, *row, end, dual).c_str());
        file.SetModified(TRUE);
    }
    MoveJobRangeEnd(end);
    MoveDesignRangeEnd(file, end);
}
