#pragma once
// A derived theme: a new theme defined by two views over an existing theme's
// tables, its attribute view (the name followed by "At") keeping the rows of
// a condition or join, its coordinate view (followed by "Cd") the vertices of
// the objects the attribute view keeps, in object and vertex order. Both
// statements are kept in the project's SQLList table, whose row the theme's
// THEMES row names. Made by the theme query and the theme join.

#include <string>

#include "platform/win/windefs.h"

class CVLDatabase;
class MapMadeTables;

// The theme the derived theme is made from.
struct DerivedThemeSource {
    std::string name, attribTable, coordTable, keyField;
    int type = 0;
};

// The derived theme as it is made: its name, the views' names, the two
// statements (the attribute statement the caller's) and its SQLList row.
struct DerivedTheme {
    DerivedTheme() = default;
    explicit DerivedTheme(const std::string& themeName)
        : name(themeName), attribView(themeName + "At"), coordView(themeName + "Cd") {}
    std::string name, attribView, coordView, attribSQL, coordSQL;
    int sqlListId = 0;
};

// The coordinate view's statement over the source and the attribute view.
std::string mapCoordViewStatement(const DerivedTheme& theme, const DerivedThemeSource& source);
// The statements in a new SQLList row (the table made when the project has
// none, and noted in made), its ID the largest plus 1, or 1 for the first;
// false, with "Error writing to SQL table" over owner, when the row cannot be
// written.
bool mapStoreInSqlList(CVLDatabase& database, DerivedTheme& theme, HWND owner, MapMadeTables& made);
// The views made from theme.attribSQL and the coordinate statement, the
// SQLList and THEMES rows written, the theme loaded and its extents
// computed. False on any failure, reported to the user, with nothing it made
// left: neither view, nor the rows, nor an SQLList table it made.
bool mapMakeDerivedTheme(CVLDatabase& database, const DerivedThemeSource& source, DerivedTheme& theme, HWND owner);
