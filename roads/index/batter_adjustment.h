#pragma once
// Any of the four batter slopes of the work layer's records over a range
// given a value added, or multiplied by it, each chainage listed before and
// after in the report window.

#include <cstddef>

class ChainageIndex;
struct ChainageIndexSettings;

// What the adjustment dialog takes: none where it would change nothing (no
// slope chosen, adding 0, multiplying by 1); the message when multiplying
// by 0, which the dialog refuses.
// The transfer flags of the settings that choose the four slopes, left cut
// first.
inline constexpr std::size_t kFirstSlopeTransferField = 4;

enum class BatterAdjustChoice { kAdjust, kNothing, kZeroMultiplier };
BatterAdjustChoice JudgeBatterAdjustment(const ChainageIndexSettings& settings);

// The slopes chosen by the settings' four slope flags changed by their value
// (as the 32-bit float a slope is), added in add mode, else multiplied.
void AdjustBatters(ChainageIndex& index, ChainageIndexSettings& settings);
