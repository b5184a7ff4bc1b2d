#include "map/shell/map_new_theme.h"

#include <cstdint>

#include <strings.h>

#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_made_tables.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/shell/new_theme_fields_grid.h"

namespace {

constexpr const char* kKeyField = "GG_ID";

// The SQL type of a field grid's type text; text for anything unknown.
int SqlTypeOf(const std::string& type) {
    if (strcasecmp(type.c_str(), "Integer") == 0)
        return 4;
    if (strcasecmp(type.c_str(), "Double") == 0)
        return 8;
    if (strcasecmp(type.c_str(), "Date") == 0)
        return 91;
    return 1;
}

// The key, then the fields in order; true when the table was made.
bool MakeAttributeTable(CVLDatabase& database, const std::string& name, const UI_LIST& fields) {
    auto* table = new CVLTable;
    table->m_name = name;
    table->SetDB(&database);
    table->AddField(kKeyField, 4, 4);
    for (UI_ELEMENT* e = fields.First(); e != nullptr; e = e->Next()) {
        const auto& field = *static_cast<const FieldElement*>(e);
        table->AddField(field.name, SqlTypeOf(field.type), field.size);
    }
    const std::int16_t created = database.CreateTable(table);
    if (created >= 2 || created < 0) {
        delete table;  // still the caller's; the database has said why
        return false;
    }
    return true;
}

}  // namespace

bool mapMakeNewTheme(const std::string& typed, int type, const UI_LIST& fields) {
    const MapBusyPrompt busy("Creating new theme...");
    // The theme loads under its row's name without the blanks around it:
    // tables and row take that name, or the row would name no loaded theme.
    const std::string name(coreTrimmedText(typed));
    CVLDatabase& database = *mapGetDatabase();
    const std::string coords = name + "_Crd", attributes = name + "_Atr";
    if (!database.CreateNewCoordTable(coords.c_str()))
        return false;
    MapMadeTables made(database);
    made.Table(coords);
    if (!MakeAttributeTable(database, attributes, fields))
        return false;
    made.Table(attributes);
    // A THEMES row refused leaves no theme over the tables: they go too, or
    // the name would stay taken by them.
    if (!database.UpdateThemeTable(name.c_str(), type, coords.c_str(), attributes.c_str(), kKeyField))
        return false;
    database.AppendThemeByName(name.c_str());
    if (database.GetThemeByName(name.c_str()) == nullptr) {
        // Nor may a row stay that loads no theme and keeps the name taken.
        database.ExecSQL(("DELETE FROM Themes WHERE Name = " + mapSqlLiteral(name)).c_str());
        return false;
    }
    made.Keep();
    return true;
}
