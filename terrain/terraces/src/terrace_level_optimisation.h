#pragma once
// The terrace level optimised: the whole terrace raised or lowered by
// bisection between the lowest and highest ground inside it until the cut
// available (after topsoil stripping and compaction) and the fill required
// (with the topsoil put back) agree within the per cent asked, the banks
// rebuilt at every level, and the result reported.

#include <vector>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

struct BankSlopes;
struct TerraceVolumeState;

// What one volume pass gives the bisection.
struct TerraceBalance {
    double cut = 0;   // available for fill, 0 when the stripping takes more than there is
    double fill = 0;  // required, with what a negative cut leaves to fill
    double imbalance = 100;  // per cent of the smaller; 100 when either is nothing
};

TerraceBalance terrainTerraceBalance(const TerraceVolumeState& volume, double compaction, double topsoil);

// The bisection after the first banks were built; record and ref are the
// picked point, ref on the terrace's leftmost point, rectangle the
// terrace's as the bank removal set it. The number of volumes computed.
int terrainTerraceOptimiseLevel(SURVCOORD& record, unsigned& ref, RRect& rectangle,
                                 const std::vector<BankSlopes>& slopes);
