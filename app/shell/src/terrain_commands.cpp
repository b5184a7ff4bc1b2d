#include "shell/terrain_commands.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "shell/main_frame.h"
#include "terrain/terrain_toggles.h"

namespace {

// The item stays greyed while no database is open: the word may come from
// the command line, where a greyed item does not stop it.
void CheckItem(const char* word, int (*state)()) {
    if (g_mainFrame != nullptr)
        g_mainFrame->SetMenuItemState(word, g_mainFrame->IsComponentOpen(tComponent::kTerrain), state() != 0);
}

// The toggle only marks the view for repainting; the site is drawn again
// now, so that the click shows at once.
void ToggleDisplay(int (*toggle)(), const char* word, int (*shown)()) {
    toggle();
    if (CCadWindow* cad = dbfCadWindow(); cad != nullptr && dbfTerrainIsOpen())
        cad->gsRefresh();
    CheckItem(word, shown);
}

}  // namespace

void TerrainValidateLinesCommand() {
    // Without a point database there is nothing to check (the scan would
    // report a memory failure that did not happen).
    if (!dbfTerrainIsOpen())
        return;
    dbfValidateData();
}

void TerrainViewNamesCommand() {
    ToggleDisplay(dbfToggleNames, "TERRAINVIEWNAMES", dbfIsShowName);
}
void TerrainViewHeightsCommand() {
    ToggleDisplay(dbfToggleHeights, "TERRAINVIEWHEIGHTS", dbfIsShowHeight);
}
void TerrainViewLinesCommand() {
    ToggleDisplay(dbfToggleLines, "TERRAINVIEWLINES", dbfIsShowLine);
}
void TerrainViewContoursCommand() {
    ToggleDisplay(dbfToggleContours, "TERRAINVIEWCONTOURS", dbfIsShowContour);
}
void TerrainViewFilterCommand() {
    ToggleDisplay(dbfToggleNameFilter, "TERRAINVIEWFILTER", dbfIsShowFilter);
}

void TerrainSnapModeCommand() {
    terrainToggleSnap();
    CheckItem("TERRAINSNAPMODE", terrainIsSnapMode);
}
void TerrainAutoInterpCommand() {
    terrainToggleAutoInterpolate();
    CheckItem("TERRAINAUTOINTERP", terrainIsAutoInterp);
}
