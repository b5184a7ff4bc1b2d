#pragma once
// The runners of the surface, bank and terrace dialogs: each loads its
// command's stored settings into the family's record, shows the dialog over
// the main frame and gives 1 when it ended with OK, else 0. A missing key or
// field takes its default.

#include <cstdint>
#include <string>
#include <vector>

struct TerraceCommandState;

// One side of a terrace: the slopes (1 : n) of its bank in cut and in fill.
struct BankSlopes {
    double cutSlope = 0;
    double fillSlope = 0;
};

// The terrace surface of the commands that delete banks or drag a terrace.
int terrainSurfaceDetailsDialog();
// The ground, terrace and merge surfaces of the other terrace commands.
int terrainBankSurfaceDetailsDialog();
// The fixed-slope banks' settings; on OK every side takes the slopes chosen,
// on Cancel the sides keep theirs.
int terrainFixedSlopeDialog(std::vector<BankSlopes>& sideSlopes);
// The elevation constant and serial numbers of the banks about to be built.
int terrainAdjustDetailsDialog();
// The terrace top's level, slopes and surface.
int terrainTerraceBaseDialog();
// The terrace volume's report settings and depth intervals.
int terrainTerraceVolumeDialog();
// The banks' spacing, search distance and optimisation, and the volumes'
// compaction, topsoil, bands and exclusions.
void terrainLoadBankDetails(TerraceCommandState& settings);

// The variable-slope banks' spacing, search, optimisation and volumes.
int terrainVariableDetailsDialog();
// The variable-slope banks' cut and fill slopes, side by side round the
// traced perimeter into slopes.
int terrainVariableSlopeDialog(std::vector<BankSlopes>& slopes);
// The polygons left out of the terrace volumes: the job's [DTM Fences] list
// into fences, then the choice among the project's polygons, saved there on
// OK.
int terrainVolumeFenceDialog(std::vector<std::string>* fences);
