#pragma once
// The walk the listings of a chainage range share: from the open road's
// first chainage record at or after the start to the end, both ends
// inclusive to the millimetre, switched-off records passed over. Escape is
// polled before each chainage (and by the listings at each row); once
// pressed the flag stays set and the walk ends.

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"

// visit(chainage) returns false to end the walk. True when the walk ran to
// the end of the range (or of the road), false when Escape or visit ended it.
template <class Visit>
bool WalkChainageRange(double start, double end, int& escape, Visit&& visit) {
    // Messages run a few milliseconds apart, not at each of the many polls.
    const CPacedMessagePolls paced;
    const double first = dbfRoundChg(start);
    const double last = dbfRoundChg(end);
    double chainage = start;
    if (dbfFindChainage(chainage, 0) == 0 || chainage == kNoChainage)
        return true;
    for (;;) {
        const double rounded = dbfRoundChg(chainage);
        if (rounded < first || rounded > last)
            return true;
        if (dbfCheckEscape(escape, 1) != 0 || escape != 0)
            return false;
        if (!visit(chainage))
            return false;
        if (dbfNextChainage(chainage, 0) == 0 || chainage == kNoChainage)
            return true;
    }
}
