// The marked-fields file: per attribute column whether browsers show it,
// whether it is written as annotation and its width in the theme browser.

#include <strings.h>

#include <cstdlib>
#include <string>

#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "theme_tables.h"

namespace {

// Added to the theme's name, so theme Roads uses the file name Roads_Marked. Saving, deleting and
// reading all build the name this way and must agree.
const char* kMarkedSuffix = "_Marked";

// The attribute table's description, or null after saying it is missing.
const CVLTable* LinkedAttributes(const std::string& attribTable) {
    const CVLTable* table = mapListedTable(attribTable);
    if (table == nullptr) {
        mapError(("Unable to link to attribute table " + attribTable).c_str());
    }
    return table;
}

// A column past the end of the flags counts as not set, so flags shorter than the table can still
// be written.
template <class Flags>
std::string FlagText(const Flags& flags, std::size_t column) {
    return column < flags.size() && flags[column] != 0 ? "1" : "0";
}

// Reserved words are held quoted (`Zone`); the file names columns as users
// see them, and a quoted name read from it finds its column too.
std::string ColumnName(const CVLTable& table, std::size_t column) {
    return mapDisplayFieldName(table.m_fieldNames[column]);
}

// Both sides are reduced to the display name and compared without case. The first match wins, and
// -1 means the table has no such column.
int ColumnNamed(const CVLTable& table, const std::string& name) {
    const std::string wanted = mapDisplayFieldName(name);
    for (std::size_t column = 0; column < table.m_fieldNames.size(); ++column) {
        if (strcasecmp(ColumnName(table, column).c_str(), wanted.c_str()) == 0) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

}  // namespace

// Writes one row for each column of the table as it now stands, in table order.
void CTheme::SaveSelectedToDisk() {
    const CVLTable* table = LinkedAttributes(AttribTable);
    if (table == nullptr) {
        return;
    }
    const std::string fileName = Name + kMarkedSuffix;
    CCSVFile file;
    file.m_header = {"FieldName", "Wanted", "WantedDraw", "WidthGridPix"};
    // The database cannot be null here, because the table description above was found through it.
    if (file.Create(mapGetDatabase()->GetDSN(), fileName.c_str()) == 0) {
        mapError(("Unable to save marked fields for theme " + Name + " to file " + fileName).c_str());
        return;
    }
    for (std::size_t column = 0; column < table->m_fieldNames.size(); ++column) {
        const std::string width = column < GridWidths.size() ? std::to_string(GridWidths[column]) : "0";
        file.m_row = {ColumnName(*table, column), FlagText(Wanted, column), FlagText(WantedDraw, column),
                      width};
        file.WriteNextRow();
    }
    file.Close();
}

void CTheme::DeleteSelectedFromDisk() const {
    mapDeleteCSVFile(mapGetDatabase()->GetDSN(), (Name + kMarkedSuffix).c_str());
}

// Sets defaults for all columns, then lays the file's rows over them. A missing file is no error
// and leaves the defaults. If the table is not listed, the earlier settings stay and nothing is
// rebuilt.
void CTheme::ReadSelectedFromDisk(int, int regenerate) {
    const CVLTable* table = LinkedAttributes(AttribTable);
    if (table == nullptr) {
        return;
    }
    const std::size_t columns = table->m_fieldNames.size();
    // Columns the file does not name stay shown, unannotated and with width 0. All three arrays
    // get the table's size, so any index from ColumnNamed fits them.
    Wanted.assign(columns, 1);
    WantedDraw.assign(columns, 0);
    GridWidths.assign(columns, 0);
    CCSVFile file;
    const std::string fileName = Name + kMarkedSuffix;
    if (file.OpenForRead(mapGetDatabase()->GetDSN(), fileName.c_str()) == 0) {
        if (regenerate != 0)
            RebuildAnnotation();
        return;
    }
    int annotated = 0;
    while (file.ReadNextRow() != 0) {
        const std::vector<std::string>& row = file.m_row;
        // Rows are matched by name and not by position, so reordered columns keep their settings
        // and rows for columns since removed are passed over.
        const int column = row.empty() ? -1 : ColumnNamed(*table, row[0]);
        if (column >= 0 && row.size() > 1) {
            const auto at = static_cast<std::size_t>(column);
            Wanted[at] = static_cast<std::uint32_t>(std::atoi(row[1].c_str()));
            // Short rows are accepted: a row with only a name and one flag leaves the annotation
            // flag and width as they were.
            if (row.size() > 2) {
                WantedDraw[at] = static_cast<std::uint32_t>(std::atoi(row[2].c_str()));
                annotated += WantedDraw[at] != 0 ? 1 : 0;
            }
            if (row.size() > 3) {
                GridWidths[at] = std::atoi(row[3].c_str());
            }
        }
        AnnotationCount = annotated;
    }
    file.Close();
    if (regenerate != 0)
        RebuildAnnotation();
}
