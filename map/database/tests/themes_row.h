#pragma once
// A Themes row of the standard table: the theme's name, kind and tables,
// keyed by GG_ID, no range table, no extents or counts yet.

#include <string>

inline std::string ThemesRow(const std::string& name, int type, const std::string& coords,
                             const std::string& attributes) {
    return "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, "
           "SQLTableIndex, AttribKeyName, MinLon, MinLat, MaxLon, MaxLat, NumAttribRows, NumCoordRows) "
           "VALUES ('" +
           name + "', " + std::to_string(type) + ", '" + coords + "', '" + attributes +
           "', '', 0, 'GG_ID', 0, 0, 0, 0, 0, 0);";
}
