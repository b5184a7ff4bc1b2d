// The volume report: each level's area, its slice down to the level below and
// the water held below it.

#include <cstddef>
#include <cstdio>

#include "dam_volume_levels.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

// Fills in the slices even when there is no output window, because the reservoir file is made from
// them afterwards.
void terrainDamReport(std::vector<DamLevel>& levels) {
    double total = 0;
    for (std::size_t k = levels.size(); k-- > 0;) {
        DamLevel& here = levels[k];
        here.slice = 0;
        if (k + 1 < levels.size()) {
            const DamLevel& below = levels[k + 1];
            // Level 100 with 500 m2 over level 99 with 300 m2 gives 1 * 800 / 2 = 400 m3. The last
            // entry has nothing below it and keeps 0.
            here.slice = (here.level - below.level) * (here.area + below.area) / 2;
        }
        total += here.slice;
    }
    COutputWnd* output = terrainState().output;
    if (output == nullptr)
        return;
    output->Add("      Level             Area (m2)     Interv. Vol. (m3)      Cumul. Vol. (m3)");
    double above = 0;
    char line[160];
    for (const DamLevel& here : levels) {
        // The cumulative column is what lies below the row's level: with slices 400, 75 and 0 the
        // rows show 475, 75 and 0.
        std::snprintf(line, sizeof line, "  %9.3f    %18.1f    %18.1f    %18.1f", here.level, here.area, here.slice,
                      total - above);
        output->Add(line);
        above += here.slice;
    }
    output->Add("                                          -------------");
    std::snprintf(line, sizeof line, "%55.1f", total);
    output->Add(line);
}
