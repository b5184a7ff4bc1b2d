/*
 * Judges chainages against a range or a batch step with a tolerance that grows with the value, so
 * that floating-point error does not drop a record lying exactly on an end.
 */
#include "index/index_range_walk.h"

#include <cmath>

namespace {

// At 1000000 the tolerance is about 0.000001; the added constant keeps it above zero at chainage
// 0.
double Hair(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

}  // namespace

bool IndexRangeHolds(const ChainageRange& range, double chainage) {
    const double first = dbfRoundChg(range.start);
    const double last = dbfRoundChg(range.stop);
    const double at = dbfRoundChg(chainage);
    return first - Hair(first) <= at && at <= last + Hair(last);
}

bool IndexStepHits(double step, double chainage) {
    return std::fabs(chainage - step) <= Hair(step);
}
