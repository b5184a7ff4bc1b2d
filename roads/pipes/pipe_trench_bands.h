#pragma once
// The trench's pay depth categories: bands of depth below the ground, each
// split into ground, hard and rock material. A station's areas per band
// (TrenchAreas) and the volumes and lengths they give between two stations
// (AccumulateTrench).

#include <array>

#include "shell/module_values.h"

class TrenchReport;

inline constexpr int kDepthCategories = 20;
using TrenchBands = std::array<double, kDepthCategories>;

struct TrenchMaterials {
    TrenchBands ground{};
    TrenchBands hard{};
    TrenchBands rock{};
};

// What a run adds up: the lengths and volumes of the leg being measured and
// of the whole run, and the areas of the previous and the current station.
struct TrenchAccumulators {
    TrenchBands legLength{};
    TrenchBands totalLength{};
    TrenchMaterials leg;
    TrenchMaterials total;
    TrenchMaterials previous;
    TrenchMaterials current;
    bool firstStation = true;
};

// A chainage at which the trench is measured.
struct TrenchStation {
    double chainage = 0.0;
    double ground = 0.0;
    double pipe = 0.0;
    double hard = 0.0;
    bool hardFound = false;
    double rock = 0.0;
    bool rockFound = false;
};

// The current areas of the station; a hard level under the rock, a rock
// without hard, or a trench deeper than the last band is a report line, the
// first two measuring the station as ground only.
void TrenchAreas(const TrenchStation& station, const PipeValues& settings, TrenchAccumulators& sums,
                 TrenchReport& report);
// The leg's volumes and lengths between the previous station at from and
// the current one at to (nothing at the first station of a segment); the
// current areas then become the previous ones.
void AccumulateTrench(double from, double to, const PipeValues& settings, TrenchAccumulators& sums);
