// The site display's settings as far as the point database uses them: the
// surfaces' pens, the contour surfaces, the display filter, the display
// switches, the font of the site's labels, the roads' entries, the shading
// and the pen of traced perimeters, and which legend keys stand in the bar.

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/layer_names.h"
#include "database/points/names_table.h"
#include "database/points/site_display.h"
#include "database/points/site_display_keys.h"
#include "database/points/site_point_rules.h"
#include "database/points/site_road_entries.h"
#include "database/points/site_shading_settings.h"
#include "database_state.h"
#include "site_display_state.h"

namespace {

void LoadSurfacePens() {
    for (int s = 1; s <= 128; ++s) {
        char key[16];
        std::snprintf(key, sizeof key, "Surf%d", s);
        dbfSiteState().pens[s] = coreGetDefaultInt("Terrain", key, s + 15);
    }
}

// A field the project does not hold takes its default: points and
// screen-size text on, the rest off (a project of eighteen fields gets the
// nineteenth off).
void LoadSwitches() {
    constexpr const char* kDefaults = "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0";
    char line[256];
    coreGetJobDefault("Terrain", "DisplayControl", kDefaults, line, sizeof line);
    for (int field = 1; field <= kSwitchCount; ++field)
        dbfSiteState().switches[field] =
            coreGetFieldInt(line, coreGetFieldInt(kDefaults, 0, field, ','), field, ',');
}

void LoadContourSurfaces() {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2", line, sizeof line);
    dbfSiteState().contourSurface = static_cast<unsigned short>(coreGetFieldInt(line, 1, 2, ','));
    dbfSiteState().secondContourSurface = static_cast<unsigned short>(coreGetFieldInt(line, 2, 3, ','));
}

void LoadFont() {
    char line[512];
    coreGetJobDefault("Terrain", "DisplayFont", "Arial,10,0", line, sizeof line);
    SiteDisplayState& state = dbfSiteState();
    coreGetField(line, "Arial", state.fontName, sizeof state.fontName, 1, ',');
    state.fontSize = coreGetFieldInt(line, 10, 2, ',');
}

}  // namespace

void dbfGetDisplaySettings() {
    char updated[64];
    coreGetJobDefault("Terrain", "Updated", "1,1,1,1,1,1", updated, sizeof updated);
    if (coreGetFieldInt(updated, 1, 1, ','))
        LoadSurfacePens();
    LoadContourSurfaces();
    dbfLoadNameFilter(&dbfSiteState().filter);
    LoadSwitches();
    LoadFont();
    if (coreGetFieldInt(updated, 1, 2, ','))
        dbfLoadRoadEntries();
    dbfLoadShadingSettings(coreGetFieldInt(updated, 1, 3, ',') != 0,
                           coreGetFieldInt(updated, 1, 4, ',') != 0);
    dbfState().perimPen = coreGetDefaultInt("Terrain", "PerimPen", 3) & 0xFF;
    dbfShowContourSurfaces();
    const int* on = dbfSiteState().switches;
    if (on[kShowPoints] || on[kShowLines] || on[kShowContours] || on[kShowNames] || on[kShowHeights])
        dbfUpdateSurfaceKey();
    else
        dbfRemoveSurfaceKey();
    if (on[kShowSlopeShading] && dbfSiteShading().colourFill)
        dbfUpdateSlopeKey();
    else
        dbfRemoveSlopeKey();
    if (on[kShowHeightShading])
        dbfUpdateHeightKey();
    else
        dbfRemoveHeightKey();
    if (coreGetFieldInt(updated, 1, 5, ','))
        dbfLoadSymbolRules();
    dbfCheckSymbolFile();
    if (coreGetFieldInt(updated, 1, 6, ','))
        dbfLoadNameLayerRules();
    dbfResetSiteLayerFields();
}
