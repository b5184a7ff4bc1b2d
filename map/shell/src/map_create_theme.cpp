// GISCREATETHEME: the tables of an empty theme made and the theme
// registered; a failed attribute table or THEMES row takes the tables made
// with it, so no half-made theme stays.

#include <cstdint>
#include <string>

#include <strings.h>

#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_command_start.h"
#include "map/database/map_made_tables.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/shell/create_theme_dlg.h"
#include "map/shell/map_theme_commands.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

constexpr const char* kKeyField = "GG_ID";

// The SQL type of a grid type; text for anything unknown.
int SqlTypeOf(const std::string& type) {
    if (strcasecmp(type.c_str(), "Integer") == 0)
        return 4;
    if (strcasecmp(type.c_str(), "Double") == 0)
        return 8;
    if (strcasecmp(type.c_str(), "Date") == 0)
        return 91;
    return 1;
}

// The key, then the dialog's fields in order; true when the table was made.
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

void mapCreateTheme() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CCreateThemeDlg dialog(mapState().frame);
    if (dialog.DoModal() != IDOK)
        return;
    const MapBusyPrompt busy("Creating new theme...");
    CVLDatabase& database = *mapGetDatabase();
    const std::string& name = dialog.ThemeName();
    const std::string coords = name + "_Crd", attributes = name + "_Atr";
    if (!database.CreateNewCoordTable(coords.c_str()))
        return;
    MapMadeTables made(database);
    made.Table(coords);
    if (!MakeAttributeTable(database, attributes, dialog.Fields()))
        return;
    made.Table(attributes);
    // A THEMES row refused leaves no theme over the tables: they go too, or
    // the name would stay taken by them.
    database.UpdateThemeTable(name.c_str(), dialog.ThemeType(), coords.c_str(), attributes.c_str(), kKeyField);
    database.AppendThemeByName(name.c_str());
    if (database.GetThemeByName(name.c_str()) != nullptr)
        made.Keep();
}
