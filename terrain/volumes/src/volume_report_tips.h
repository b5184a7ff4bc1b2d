#pragma once
// The tips of the cut and fill report settings, the same in every volume
// dialog that has them.

inline constexpr const char* kCompactionTip =
    "Cut compaction factor: 100=No compaction, <100 Compaction, >100 Bulking";
inline constexpr const char* kTopsoilTip =
    "Depth of topsoil to be stripped before calculating cut and fill volumes";
inline constexpr const char* kBandTip =
    "Quantity for each depth increment reflects amount contributing to only that depth increment";
inline constexpr const char* kPrismTip =
    "Quantity for each depth increment reflects the cumulative quantity from depth zero";
