// The coordinate table's row count and largest ID.

#include "coord_cache_table_count.h"

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "theme_query.h"

tCoordTableCount mapCountCoordRows(const std::string& table) {
    ThemeQueryRow row;
    tCoordTableCount count;
    count.read = mapThemeQueryRow(*mapGetDatabase(), "SELECT COUNT(*), MAX(ID) FROM " + mapQuotedName(table), 2, 0, row);
    if (count.read) {
        count.rows = row.longs[0].value_or(0);
        count.largestId = row.longs[1].value_or(0);
    }
    return count;
}
