#pragma once
// The steps of the ground cross-section extraction the fast sections and
// the translation of sections into points share.

struct XSECTION;

// The driver over the open road: the settings (dialog or stored), the
// removal of chainages without coordinates, then a section at every
// chainage of the range. Closes the road; 1 for a complete run, else 0.
int terrainExtractCrossSections();

// Turns rows 1 and 3 of a section triplet about its row 2 by the angle (whole
// degrees, in the sense of increasing bearing).
void terrainSkewSectionLine(double angle, double (*triplet)[5]);

// Of the points closer to the centre line than distance, moves those within
// 0.00001 of it onto it and removes the others; true when one was removed.
bool terrainClearCentreBand(double distance, XSECTION* section);

// The section's report lines; Escape shortens the list.
void terrainListCrossSection(const XSECTION& section);
// The section framed in the road window, then drawn.
void terrainShowCrossSection(XSECTION& section);
void terrainPlotCrossSection(XSECTION& section);
