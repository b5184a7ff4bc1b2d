/*
 * Looks a table up by name in the project database, starting from null for the not-found result.
 */
#include "theme_tables.h"

#include "map/database/map_app.h"
#include "map/database/vl_database.h"

CVLTable* mapListedTable(const std::string& name) {
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    if (database != nullptr) {
        database->GetTableByName(name.c_str(), &table);
    }
    return table;
}
