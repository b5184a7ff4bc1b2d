#pragma once
// The three layer level checks of setting out, each walking a chainage range
// of the open road into the report window: the layer/design cross check
// (where the check layer's second point from each end meets the compare
// layer), the check-level table (design levels less layer depths at chosen
// offsets, for the crew to fill in) and the tolerance check (a measured
// layer against the design at chosen offsets, with nominal and maximum
// tolerances, the depth to a third layer when asked, and a summary). A level
// of 0 is checked as any other; a missing level is left out, and a side the
// design never reaches is listed as such, never as a pass.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/road_settings.h"

inline constexpr int kCheckLevelOffsets = 10;
inline constexpr int kToleranceOffsets = 6;
inline constexpr int kCheckLevelLayers = 6;

// A layer of the check-level table: its depth below the design in
// millimetres and its heading (10 characters at most).
struct CheckLevelLayer {
    double depth = 0.0;
    std::string heading;
};

// What a check run takes from the setting-out dialogs, and its escape flag.
struct LayerCheckRun {
    ChainageRange range;
    short checkLayer = 1;
    short compareLayer = 2;
    short depthLayer = 1;
    // Up to ten (check-level table) or six (tolerance check) offsets, coded
    // ones naming a point.
    std::vector<double> offsets;
    std::vector<CheckLevelLayer> layers;
    double levelNominal = 0.025;
    double levelMaximum = 0.033;
    bool checkDepth = false;
    double layerNominal = 0.03;
    double layerMaximum = 0.04;
    double designedDepth = 0.2;
    int escape = 0;
};

enum ToleranceMarker : std::uint8_t { kWithinTolerance = 0, kOverNominal = 1, kOverMaximum = 2 };

// One offset of the tolerance check at a chainage.
struct ToleranceEntry {
    std::optional<double> design;
    std::optional<double> measured;
    std::optional<double> difference;
    std::optional<double> depth;
    std::uint8_t levelMarker = kWithinTolerance;
    std::uint8_t depthMarker = kWithinTolerance;
};

// The counters of a tolerance check run.
struct ToleranceTally {
    long checked = 0;
    long underNominal = 0;
    long overNominal = 0;
    long overMaximum = 0;
    double sumDifference = 0.0;
};
struct ToleranceTotals {
    ToleranceTally levels;
    ToleranceTally depths;
    double sumDepth = 0.0;
};

void ListCrossCheck(LayerCheckRun& run);
void ListCheckLevels(LayerCheckRun& run);
// The totals of the run, also when Escape ended it before the summary.
ToleranceTotals ListToleranceCheck(LayerCheckRun& run);
