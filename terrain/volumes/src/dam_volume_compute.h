#pragma once
// The dam volume computation from a start point inside the basin: the water
// area at each level from the water level down to the basin's lowest ground,
// or the failure's message. What it shows on the way it hands to the hooks
// the command's side supplies (dam_volume_display.h).

#include <functional>
#include <vector>

#include "core/geometry_records.h"
#include "dam_volume_basin.h"
#include "dam_volume_levels.h"
#include "platform/win/array.h"

struct SURVCOORD;

struct DamHooks {
    // The basin's lowest point, met with the first level below the water.
    std::function<void(DamLowest& lowest)> lowest;
    // A level's water outline (index 1 the water surface), and each island
    // or separate pool found at a level (index that level's).
    std::function<void(const CArray<PNT_2D_record>& outline, int index, double level)> outline;
    std::function<void(const CArray<PNT_2D_record>& line, int index, double level)> island;
    // A zero depth increment: after the water surface, the only level.
    std::function<void()> zeroIncrement;
    // The levels top first and the empty bottom last, while the work files
    // and the progress bar are still up.
    std::function<void(std::vector<DamLevel>& levels, double bottom)> finished;
};

// false when it stopped (Escape, or after the failure's message).
bool terrainDamLevels(const SURVCOORD& start, const DamHooks& hooks);
