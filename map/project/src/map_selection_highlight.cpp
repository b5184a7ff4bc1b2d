/*
 * Clears the selected flag on every object entry of one theme's legend, then marks the CAD view
 * dirty so that a later redraw shows it.
 */
#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/project/map_redraw.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

void mapClearSelectionHighlight(const char* theme) {
    CVLDatabase* database = mapGetDatabase();
    CTheme* found = database != nullptr ? database->GetThemeByName(theme) : nullptr;
    if (found == nullptr || found->Legend == nullptr)
        return;
    // The class an object draws with stays; only the highlight goes.
    for (auto& [id, selector] : found->Legend->ObjectEntries)
        selector.Selected = 0;
    // Without a window the flags are still cleared; there is just no view to mark.
    if (CCadWindow* window = mapState().cad; window != nullptr)
        window->gsSetViewDirty(true);
}
