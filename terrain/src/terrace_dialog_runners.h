#pragma once
// The runners of the surface, bank and terrace dialogs: each loads its
// command's stored settings into the family's record, shows the dialog over
// the main frame and gives 1 when it ended with OK, else 0. A missing key or
// field takes its default.

#include <cstdint>
#include <vector>

// One side of a terrace: the slopes (1 : n) of its bank in cut and in fill.
struct BankSlopes {
    double cutSlope = 0;
    double fillSlope = 0;
};

// The surface of an area (mode 1), volume (0) or validation (3) into the
// surface family's current surface.
int terrainAreaVolDetailDialog(std::uint16_t mode);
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
