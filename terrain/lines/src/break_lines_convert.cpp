#include "break_lines_convert.h"

#include "break_lines_walk.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"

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

bool terrainConvertLinesIn(RRect window, const NAMEFILT& filter, int toFeature, int& escape) {
    bool changed = false;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& rec) {
        SURVCOORD p = rec;
        // Storing only a changed point keeps an unchanged database from asking to be saved.
        if (dbfPassesFilter(&p, &filter) != 0 && convertOwnLines(p, filter, toFeature)) {
            dbfStoreCoord(p, ref, 1);
            changed = true;
        }
        return dbfCheckEscape(escape, 1) == 0;
    });
    return changed;
}
