#include "map/database/map_theme_choice.h"

#include "map/database/map_app.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"

namespace {

int TableKindBit(const std::string& type) {
    if (type == "TABLE")
        return 1;
    if (type == "VIEW")
        return 2;
    if (type == "SYNONYM")
        return 4;
    return 0;
}

const char* Text(const char* (*hook)(const CTheme*), const CTheme* theme) {
    return hook != nullptr ? hook(theme) : "";
}

}  // namespace

bool mapThemeTableKindSelected(CVLDatabase& database, const CTheme* theme, int tableKinds) {
    if (tableKinds == 0)
        return true;
    CVLTable* table = nullptr;
    return database.GetTableByName(Text(mapThemeHooks().themeAttribTable, theme), &table) >= 0 &&
           (TableKindBit(table->m_type) & tableKinds) != 0;
}

bool mapThemeTablesByName(const std::string& name, MapThemeTables& tables) {
    tables = MapThemeTables{};
    CVLDatabase* database = mapGetDatabase();
    const CTheme* theme = database != nullptr ? database->GetThemeByName(name.c_str()) : nullptr;
    if (theme == nullptr)
        return false;
    const MapThemeHooks& hooks = mapThemeHooks();
    tables.attributeTable = Text(hooks.themeAttribTable, theme);
    tables.coordinateTable = Text(hooks.themeCoordTable, theme);
    CVLTable* table = nullptr;
    if (database->GetTableByName(tables.attributeTable.c_str(), &table) >= 0)
        tables.attributeTableType = table->m_type;
    return true;
}
