// What the database layer asks of the theme registry as a project opens and
// closes, set as the library loads.
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"

namespace {

void LoadThemes(CVLDatabase* database) {
    database->LoadThemes();
}

void SaveThemeView(CVLDatabase* database) {
    database->SaveThemesToPersistant();
}

[[maybe_unused]] const bool kRegistryHooksSet = (mapSetRegistryHooks({&LoadThemes, &SaveThemeView}), true);

}  // namespace
