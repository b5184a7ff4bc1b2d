#pragma once
// The run of a cross section's points between two offsets or between the
// points two location codes select, and the two operations on it: removing
// it from a section, and carrying it into another section by adding to it,
// replacing it or merging with it.

#include "database/strings/xsection.h"

struct PointRunLimits {
    bool byCodes = false;
    double leftOffset = 0;
    double rightOffset = 0;
    int leftCode = -1;
    int rightCode = 1;
};

// What becomes of the section the run is carried into.
enum class RunTransfer { AddPoints = 0, Overwrite = 1, Merge = 2 };

// The run's first and last point (0-based) on the section. By codes both
// points must exist and the left may not lie after the right. By offsets the
// left must lie below the right and the two overlap the section's span;
// first > last then when no point lies between them. False when the limits
// do not fit the section.
bool FindPointRun(const PointRunLimits& limits, const XSECTION& section, int& first, int& last);

// result: process without its run. False (result untouched) when the limits
// do not fit.
bool RemovePointRun(const XSECTION& process, const PointRunLimits& limits, XSECTION& result);

// result: the run of process with each point's offset, level, value and
// code, in offset order (after a point of the same offset), added to store
// (Add points), alone (Overwrite), or with the points of store that lie
// outside the carried span (Merge; nothing carried keeps store whole). The
// points past the section's capacity are left out after one capacity
// message. False (result untouched) when the limits do not fit process.
bool TransferPointRun(const XSECTION& process, const XSECTION& store, const PointRunLimits& limits,
                      RunTransfer action, XSECTION& result);
