#pragma once
// The cross-section sketches of the road-from-terrain dialog, registered as
// the icon pictures "#256" (a single carriageway) and "#257" (a dual one):
// where each offset of the dialog lies across the road.

inline constexpr int kSingleRoadSketch = 256;
inline constexpr int kDualRoadSketch = 257;

// Registers both once; later calls find them there.
void roadRegisterFromDTMSketches();
