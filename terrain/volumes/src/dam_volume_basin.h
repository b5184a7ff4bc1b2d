#pragma once
// What the dam volume computation works out about the basin at each level:
// the lowest ground inside a water outline, and the islands and separate
// pools among the contours traced once for all levels into a temporary
// contour file.

#include <cstdio>
#include <functional>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"
#include "platform/win/array.h"

inline constexpr double kDamNoGround = 1.7e308;

struct DamLowest {
    unsigned ref = 0;  // 0 when the outline holds no point
    SURVCOORD rec{};
    double height = kDamNoGround;
};

// The lowest point of the surface with a line that lies inside the outline
// or on one of its vertices; the first of equal heights.
DamLowest terrainDamLowestPoint(CArray<PNT_2D_record>& outline, unsigned short surface);

// The plan rectangle of the outline's vertices.
RRect terrainDamBounds(const CArray<PNT_2D_record>& outline);

// The contour records of one level, consecutive in the temporary file.
struct DamContourGroup {
    double level = 0;
    int count = 0;
};

// The levels from top down by increment to the bottom, for the progress bar.
int terrainDamLevelCount(double top, double bottom, double increment);

// Traces every level from top down by increment while above bottom, inside
// the outline's rectangle, into the contour family's open contour file; a
// zero increment traces the top alone. false on Escape or a failed trace.
bool terrainDamTraceLevels(double top, double bottom, double increment, const CArray<PNT_2D_record>& outline,
                           const CArray<unsigned>& perimeterRefs, std::FILE* work);

// The file's records grouped by level in file order, the file left after
// its header for the groups to be read; false when it cannot be read.
bool terrainDamGroupContours(std::FILE* contours, std::vector<DamContourGroup>& groups);

struct DamIslandSums {
    double islands = 0;  // closed contours inside the level's outline
    double pools = 0;    // others inside the water surface's outline
};

// Each island or pool found, with the level's CAD output index and its height.
using DamIslandShown = std::function<void(const CArray<PNT_2D_record>& line, int index, double level)>;

// Reads one group's records and adds the areas of its islands and pools,
// each handed to shown; false after "Error" on a short read.
bool terrainDamReadIslands(std::FILE* contours, const DamContourGroup& group, CArray<PNT_2D_record>& outline,
                           CArray<PNT_2D_record>& waterSurface, int index, DamIslandSums& sums,
                           const DamIslandShown& shown);
