#pragma once
// The settings runners of the section, sight-line and grade line commands:
// each loads its command's stored settings, shows its dialog and returns 1
// when the user pressed OK (the dialog has then stored the answers), else 0.

#include <cstdint>
#include <vector>

int terrainCrossSectionTranslateDialog();
// The extraction and fast long sections, and the one along a string: the
// command sets the long section's mode first.
int terrainLongSectionDialog();
int terrainStringLongSectionDialog();
int terrainChainageDialog();
// bendPoints receives, on OK, the references of the bend points named.
int terrainBendPointDialog(std::vector<std::int32_t>& bendPoints);
// The line-of-sight command's start has loaded the settings.
int terrainLOSDetailDialog();
int terrainGradeLineDialog();
