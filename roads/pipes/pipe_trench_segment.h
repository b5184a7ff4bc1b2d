#pragma once
// One straight pipe of the trench run: its stations (its two ends and the
// road chainages between them holding a ground level), each measured and
// added to the leg, and when asked the trench's cross section stored on the
// trench layer at each of them that is a road chainage. The road file is
// open.

#include <optional>
#include <vector>

#include "pipes/pipe_trench_bands.h"

class TrenchReport;

struct TrenchPipe {
    double startChainage = 0.0;
    double startLevel = 0.0;
    double endChainage = 0.0;
    double endLevel = 0.0;
    // The first pipe of a leg clears the leg's lengths and areas.
    bool startsLeg = false;
};

// The levels of the ground, hard and rock layers at a road chainage's
// centre line.
struct TrenchRoadLevels {
    double chainage = 0.0;
    std::optional<double> ground;
    std::optional<double> hard;
    std::optional<double> rock;
};
// The road chainages the last pipe read, taken again by the next pipe,
// which starts where it ended: the layers read are never the trench layer,
// so what was read stays true through the run.
using TrenchRoadRead = std::vector<TrenchRoadLevels>;

void TrenchSegment(const TrenchPipe& pipe, const PipeValues& settings, bool writeSections,
                   TrenchAccumulators& sums, TrenchReport& report, TrenchRoadRead& read);
