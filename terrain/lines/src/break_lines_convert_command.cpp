// The commands that turn the lines between points a filter passes from one
// kind into the other.

#include "break_lines_convert.h"
#include "break_lines_internal.h"
#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "terrain/break_lines.h"
#include "terrain_families.h"
#include "terrain_state.h"

// The window handed to the scan is the view for the filter's surface, so points out of view keep
// their lines as they are.
void terrainConvertLines(int toFeature) {
    AutoLineFamily& family = terrainFamilies().autoLine;
    // The same escape flag goes to the opening and then to the scan, which stops once
    // dbfCheckEscape reports on it.
    if (!terrainCommandOpening(true, terrainInitAutoLineCommand, &family.escape))
        return;
    NAMEFILT filter{};
    // Any result but 1 ends the command before a point is read or changed.
    if (dbfFilterDetails(&filter, 0, nullptr) != 1)
        return;
    dbfDispStatus("Scanning site (Esc to cancel)", 4);
    RRect window;
    dbfGetViewRectEx(window, filter.surface);
    // Points converted before Escape stay converted, so a cancelled scan still redraws the view if
    // it changed anything.
    if (terrainConvertLinesIn(window, filter, toFeature, family.escape)) {
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    }
    dbfDispStatus(nullptr, 5);
}

void terrainConvertBreakFeature() {
    terrainConvertLines(1);
}

void terrainConvertFeatureBreak() {
    terrainConvertLines(0);
}
