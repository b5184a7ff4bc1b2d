/*
 * Writes a theme's extents and its attribute and coordinate row counts to the theme table. The
 * rows are walked from the first until SameThemeName matches, and that one row is edited and the
 * walk stops, so no match leaves the table unchanged. Without a database nothing happens, and a
 * CDBException from opening or from the walk is reported through mapError.
 */
#include <strings.h>

#include <string>

#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

bool SameThemeName(std::string stored, const std::string& name) {
    // An all-blank name finds nothing, and npos + 1 wraps to 0, so the whole string is erased.
    stored.erase(stored.find_last_not_of(' ') + 1);
    return strcasecmp(stored.c_str(), name.c_str()) == 0;
}

}  // namespace

void CTheme::WriteExtentsToThemeTable(int attribRows, int coordRows) {
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr) {
        return;
    }
    CVLTableThemeList themes(&database->Connection());
    try {
        themes.Open();
    } catch (const CDBException&) {
        mapError("WriteExtentsToThemeTable: Unable to open theme recordset");
        return;
    }
    try {
        for (; !themes.IsEOF(); themes.MoveNext()) {
            if (!SameThemeName(themes.m_Name, Name)) {
                continue;
            }
            themes.Edit();
            themes.m_MinLon = Extents.left;
            themes.m_MinLat = Extents.bottom;
            themes.m_MaxLon = Extents.right;
            themes.m_MaxLat = Extents.top;
            themes.m_NumAttribRows = attribRows;
            themes.m_NumCoordRows = coordRows;
            themes.Update();
            break;
        }
    } catch (const CDBException& failure) {
        mapError(failure.StateAndMessage().c_str());
    }
    themes.Close();
}
