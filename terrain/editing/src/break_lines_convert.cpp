// The commands that turn the lines between points a filter passes from one
// kind into the other.

#include "break_lines_internal.h"
#include "break_lines_walk.h"
#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "terrain/break_lines.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The point's own lines to points the filter passes, of the kind asked; true
// when any changed.
bool convertOwnLines(SURVCOORD& p, const NAMEFILT& filter, int toFeature) {
    const std::uint8_t before = p.features;
    for (int slot = 0; slot < kOwnLines; ++slot) {
        SURVCOORD q{};
        if (p.lines[slot] == 0 || !dbfGrabCoord(q, p.lines[slot]) || dbfPassesFilter(&q, &filter) == 0)
            continue;
        const auto bit = static_cast<std::uint8_t>(1u << slot);
        p.features = toFeature != 0 ? (p.features | bit) : (p.features & ~bit);
    }
    return p.features != before;
}

}  // namespace

void terrainConvertLines(int toFeature) {
    AutoLineFamily& family = terrainFamilies().autoLine;
    if (!terrainCommandOpening(true, terrainInitAutoLineCommand, &family.escape))
        return;
    NAMEFILT filter{};
    if (dbfFilterDetails(&filter, 0, nullptr) != 1)
        return;
    dbfDispStatus("Scanning site (Esc to cancel)", 4);
    RRect window;
    dbfGetViewRectEx(window, filter.surface);
    bool changed = false;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& rec) {
        SURVCOORD p = rec;
        // Storing only a changed point keeps an unchanged database from asking to be saved.
        if (dbfPassesFilter(&p, &filter) != 0 && convertOwnLines(p, filter, toFeature)) {
            dbfStoreCoord(p, ref, 1);
            changed = true;
        }
        return dbfCheckEscape(family.escape, 1) == 0;
    });
    if (changed) {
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
