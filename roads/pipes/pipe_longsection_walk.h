#pragma once
// The walk of the road's chainages the pipe long section reads its levels
// by, on the open section file.

#include "database/road/section_file.h"

// From the chainage before the first at or after `from` (that one when none
// is before), f(chainage) for each, up to and with the first beyond `to`
// (chainages compared to 0.001); f returning false stops the walk.
template <class F>
void pipeWalkChainages(double from, double to, F f) {
    double chainage = from;
    if (dbfFindChainage(chainage, 1) == 0 || chainage == kNoChainage)
        return;
    double before = chainage;
    if (dbfPrevChainage(before, 1) != 0 && before != kNoChainage && before < chainage)
        chainage = before;
    else
        dbfFindChainage(chainage, 1);
    const double last = dbfRoundChg(to);
    for (;;) {
        if (!f(chainage))
            return;
        if (dbfRoundChg(chainage) > last + 1e-12 * (last < 0 ? -last : last))
            return;
        const double was = chainage;
        if (dbfNextChainage(chainage, 1) == 0 || chainage == kNoChainage || chainage <= was)
            return;
    }
}
