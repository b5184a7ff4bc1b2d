#pragma once
// What the theme choosers share: the table-kind filter over a theme's
// attribute table, and a chosen theme's tables looked up by its name.

#include <string>

class CTheme;
class CVLDatabase;

// Bit 1 "TABLE", 2 "VIEW", 4 "SYNONYM": with a mask the theme's attribute
// table must be among the database's tables and of a selected type; a mask
// of 0 passes every theme.
bool mapThemeTableKindSelected(CVLDatabase& database, const CTheme* theme, int tableKinds);

struct MapThemeTables {
    std::string attributeTable;
    std::string coordinateTable;
    // The catalogue's type of the attribute table, "" when it is not listed.
    std::string attributeTableType;
};

// The tables of the open project's theme of that exact name; false, tables
// empty, when no loaded theme has it.
bool mapThemeTablesByName(const std::string& name, MapThemeTables& tables);
