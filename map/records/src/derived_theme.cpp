#include "map/records/derived_theme.h"

#include "map/database/map_field_names.h"
#include "map/database/map_made_tables.h"
#include "map/database/map_transaction.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

// SQLite makes a view without looking up its names: a field no table has
// would fail only when the view is read, as the theme loads. Read at once
// (no rows), it fails here with the database's own report.
bool MadeView(CVLDatabase& database, MapMadeTables& made, const std::string& view, const std::string& sql) {
    if (database.ExecSQL(sql.c_str()) == 0)
        return false;
    made.View(view);
    return database.ExecSQL(("SELECT * FROM " + mapViewName(view) + " WHERE 0 = 1").c_str()) != 0;
}

bool Registered(CVLDatabase& database, const DerivedThemeSource& source, DerivedTheme& theme, HWND owner) {
    MapTransaction transaction(database.Connection());
    MapMadeTables made(database);
    theme.coordSQL = mapCoordViewStatement(theme, source);
    if (!MadeView(database, made, theme.attribView, theme.attribSQL) ||
        !MadeView(database, made, theme.coordView, theme.coordSQL) || !mapStoreInSqlList(database, theme, owner, made))
        return false;
    database.FillTablesArray(0);
    if (!database.UpdateThemeTable(theme.name.c_str(), source.type, theme.coordView.c_str(),
                                   theme.attribView.c_str(), source.keyField.c_str(), theme.sqlListId))
        return false;
    database.AppendThemeByName(theme.name.c_str());
    CTheme* loaded = database.GetThemeByName(theme.name.c_str());
    if (loaded == nullptr)
        return false;  // the load has said why
    loaded->CalcExtents();
    if (!transaction.Commit())
        return false;
    made.Keep();
    return true;
}

}  // namespace

std::string mapCoordViewStatement(const DerivedTheme& theme, const DerivedThemeSource& source) {
    const std::string coords = mapQuotedName(source.coordTable), attributes = mapQuotedName(theme.attribView),
                      key = attributes + "." + mapQuotedName(source.keyField);
    return "CREATE VIEW " + mapViewName(theme.coordView) + " AS SELECT " + coords + ".*, " + key + " FROM " +
           coords + ", " + attributes + " WHERE " + coords + ".ID = " + key + " ORDER BY " + coords + ".ID, " +
           coords + ".SEQUENCE";
}

bool mapMakeDerivedTheme(CVLDatabase& database, const DerivedThemeSource& source, DerivedTheme& theme, HWND owner) {
    if (Registered(database, source, theme, owner))
        return true;
    // The lists may not keep what the database no longer holds.
    if (database.GetThemeByName(theme.name.c_str()) != nullptr)
        database.RemoveThemeByName(theme.name.c_str());
    database.FillTablesArray(0);
    return false;
}
