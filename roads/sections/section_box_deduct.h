#pragma once
// The layerwork box: a box of a given depth cut out of a cross section
// between two limits, its bottom following the surface lowered by the depth.
// At each side it steps straight up to the surface or carries its bottom
// line outwards to meet the batter; the points outside can be carried over.

#include "database/strings/xsection.h"
#include "sections/section_reshape.h"

struct BoxDeduct {
    double depth = 0.2;
    bool leftBatter = false;
    bool rightBatter = false;
    bool includeOutside = false;
};

// Half the width of the step at each side of the box.
inline constexpr double kBoxStep = 0.0001;

// result: the box at process's chainage. Its corners carry value 0 and code 0;
// the points taken from process keep theirs. False (result empty at the
// chainage) when the limits do not fit, or by offsets when a box edge lies
// outside the section's span, where it would have no level.
bool BoxDeductSection(const XSECTION& process, const PointRunLimits& limits, const BoxDeduct& box,
                      XSECTION& result);
