#pragma once
// The walk of the index commands over the settings' chainage range: every
// chainage record from the first at or after the start to the last at or
// before the stop, switched-off records included, both ends taken after
// rounding to the millimetre with a hair's tolerance. Escape is polled
// before each record; once pressed the walk ends and the flag stays set.

#include <cmath>

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "shell/road_settings.h"

// Whether the chainage lies inside the range as the walk judges it.
bool IndexRangeHolds(const ChainageRange& range, double chainage);
// Whether a chainage found for a step of a batch is that step.
bool IndexStepHits(double step, double chainage);

// visit(step) at each step of a batch from the range's start up to its stop,
// interval apart, until Escape is pressed after a step.
// Each step is counted from the start: added up, the interval's rounding
// grows until steps far along miss the chainages they fall on. An interval
// that does not move the step ends the batch after its start.
template <class Visit>
void WalkIndexSteps(const ChainageRange& range, double interval, int& escape, Visit&& visit) {
    const double last = range.stop + std::fabs(range.stop) * 1e-12 + 1e-12;
    for (long long k = 0;; ++k) {
        const double step = range.start + double(k) * interval;
        if (!(step <= last))
            return;
        visit(step);
        if (dbfCheckEscape(escape, 1) != 0 || escape != 0 || !(interval > 0))
            return;
    }
}

// visit(recordNumber, chainage) for each record of the range.
template <class Visit>
void WalkIndexRange(const ChainageRange& range, int& escape, Visit&& visit) {
    // Messages run a few milliseconds apart, not at each of the many polls.
    const CPacedMessagePolls paced;
    double chainage = range.start;
    unsigned record = dbfFindChainage(chainage, 1);
    while (record != 0 && chainage != kNoChainage && IndexRangeHolds(range, chainage)) {
        if (dbfCheckEscape(escape, 1) != 0 || escape != 0)
            return;
        visit(record, chainage);
        record = dbfNextChainage(chainage, 1);
    }
}
