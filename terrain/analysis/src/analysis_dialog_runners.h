#pragma once
// The runners of the cross sections', long sections' and surface measures'
// settings: each loads its command's stored settings into the family's
// record, shows the command's dialog and gives 1 when the dialog ended with
// OK, else 0. A missing key or field takes its default.

#include <cstdint>

// Cross sections: the extraction surface, the road layer and its point
// filter with the section ID, the offsets, allowance and search, and the
// chainage range; the extraction without its dialog loads them alone.
void terrainLoadCrossSectionSettings();
int terrainCrossSectionDialog();
// The fast cross sections' interval, 10 first.
int terrainXIntervalDialog();
// The road layer a line chain's levels go to, and whether its chainages
// also go to a text file.
int terrainStringChainageDialog();
// The name of the terrain string a line chain is made into, new to the
// project, as the current string.
int terrainStringLongExtractDialog();
// The surface of an area (mode 1), volume (0) or validation (3) into the
// surface family's current surface.
int terrainAreaVolDetailDialog(std::uint16_t mode);
