#pragma once
// The walk of the index commands over the settings' chainage range: every
// chainage record from the first at or after the start to the last at or
// before the stop, switched-off records included, both ends taken after
// rounding to the millimetre with a hair's tolerance. Escape is polled
// before each record; once pressed the walk ends and the flag stays set.

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "shell/road_settings.h"

// Whether the chainage lies inside the range as the walk judges it.
bool IndexRangeHolds(const ChainageRange& range, double chainage);
// Whether a chainage found for a step of a batch is that step.
bool IndexStepHits(double step, double chainage);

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
