/*
 * Recomputes a theme's summary values from its tables with aggregate queries and keeps them in the
 * theme's members. The largest ID is taken over both the coordinate and the attribute table. The
 * extents come from the coordinate table alone and are written to the theme table together with
 * the row counts.
 */
#include <algorithm>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "theme_query.h"
#include "theme_tables.h"

namespace {

// The largest value of a column, 0 for an empty table; false on failure.
bool LargestOf(CVLDatabase& database, const char* column, const std::string& table, int& largest) {
    ThemeQueryRow row;
    const std::string sql =
        std::string("SELECT (max(") + column + ")) AS CountExpression FROM " + mapQuotedName(table);
    if (!mapThemeQueryRow(database, sql, 1, 0, row)) {
        return false;
    }
    // The maximum over no rows is null, which becomes 0 here.
    largest = row.longs[0].value_or(0);
    return true;
}

}  // namespace

int CTheme::GetAndCalcLargestID() {
    CVLDatabase* database = mapGetDatabase();
    int maxID = 0;
    int maxGGID = 0;
    if (database == nullptr || !LargestOf(*database, "ID", CoordTable, maxID) ||
        !LargestOf(*database, "GG_ID", AttribTable, maxGGID)) {
        // The members are set only after both queries succeed, so a failure leaves the old values
        // in place. The 0 returned is also what two empty tables give.
        return 0;
    }
    MaxID = maxID;
    MaxGGID = maxGGID;
    // With 40 in ID and 55 in GG_ID the result is 55.
    LargestID = std::max(maxID, maxGGID);
    return LargestID;
}

CadRect CTheme::CalcExtents() {
    CVLDatabase* database = mapGetDatabase();
    ThemeQueryRow row;
    const std::string sql =
        "SELECT COUNT(*) AS ncount, MIN(LONGITUDE) AS minlon, MIN(LATITUDE) AS minlat, "
        "MAX(LONGITUDE) AS maxlon, MAX(LATITUDE) AS maxlat FROM " +
        mapQuotedName(CoordTable);
    // One integer and four doubles are read, so the count must stay first in the SELECT and the
    // bounds in the order left, bottom, right, top.
    if (database == nullptr || !mapThemeQueryRow(*database, sql, 1, 4, row)) {
        const std::string message =
            "Error calculating Theme extents for " + Name + ", spatial table " + CoordTable;
        mapError(message.c_str());
        return CadRect::Empty();
    }
    const CadRect empty = CadRect::Empty();
    // Without coordinate rows the bounds are null, and each falls back to its side of the empty
    // rectangle.
    Extents = CadRect{row.doubles[0].value_or(empty.left), row.doubles[1].value_or(empty.bottom),
                      row.doubles[2].value_or(empty.right), row.doubles[3].value_or(empty.top)};
    // A count the catalogue cannot give reads as no rows.
    CVLTable* attributes = mapListedTable(AttribTable);
    NumAttribRows = attributes != nullptr ? std::max(attributes->GetNumberOfRecords(), 0) : 0;
    NumCoordRows = row.longs[0].value_or(0);
    // Runs last, as it stores the counts set just above; on the error path nothing is written and
    // Extents keeps its value.
    WriteExtentsToThemeTable(NumAttribRows, NumCoordRows);
    return Extents;
}
