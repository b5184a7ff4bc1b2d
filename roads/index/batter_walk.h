#pragma once
// The walk of the batter commands over a chainage range of the open road:
// the first record at or after the start is taken whether switched on or
// off (the user named it), the records after it only when switched on; the
// range judged as the index walk judges it. Escape is polled before each
// record; once pressed the flag stays set and the walk ends.

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "index/index_range_walk.h"
#include "shell/road_settings.h"

// visit(chainage) is called for each record of the walk.
template <class Visit>
void WalkBatterRange(const ChainageRange& range, int& escape, Visit&& visit) {
    // Messages run a few milliseconds apart, not at each poll.
    const CPacedMessagePolls paced;
    double chainage = range.start;
    if (dbfFindChainage(chainage, 1) == 0 || chainage == kNoChainage)
        return;
    while (IndexRangeHolds(range, chainage)) {
        if (dbfCheckEscape(escape, 1) != 0 || escape != 0)
            return;
        visit(chainage);
        if (dbfNextChainage(chainage, 0) == 0 || chainage == kNoChainage)
            return;
    }
}
