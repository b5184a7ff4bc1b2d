#pragma once
// The level a layer check reads from a section at a check offset. An offset
// of 1000 or more in size names a point instead of a distance: its code is
// the last two digits of its whole part with its sign (1029 and 1029.5 give
// 29, -1099 gives -99, 1100 gives 0), counted as section point numbers are
// (-99..-51 from the left end, 51..99 from the right, -50..50 from the
// centre line). A level of 0 is a level: none is its own state.

#include <optional>

#include "database/strings/xsection.h"

// The point code a coded offset names; none for a distance.
std::optional<int> CheckOffsetCode(double offset);
// The section's level at the offset (within 0.0005 of a point its level,
// else interpolated), or at the coded point; none without points, outside
// the section or where no point has the code.
std::optional<double> LevelAtOffset(double offset, const XSECTION& section);
