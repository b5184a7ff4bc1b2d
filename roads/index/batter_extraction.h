#pragma once
// Batter slopes measured from the outermost segment on each side of a
// layer's cross sections over a range and written into the layer's records,
// as both the cut and the fill slope of that side; each chainage listed in
// the report window.

#include <optional>

#include "database/strings/xsection.h"

class ChainageIndex;
struct ChainageIndexSettings;

// A slope as stored: horizontal run per unit of rise, 501 standing for flat.
inline constexpr float kFlatBatter = 501.0f;

struct BatterSlopePair {
    float left;
    float right;
};

// The two outer slopes; none with fewer than three points.
std::optional<BatterSlopePair> MeasureBatterSlopes(const XSECTION& section);

// The extraction over the settings' range on the work layer, the minimum
// offsets set from the section's ends when asked.
void ExtractBatters(ChainageIndex& index, ChainageIndexSettings& settings);
