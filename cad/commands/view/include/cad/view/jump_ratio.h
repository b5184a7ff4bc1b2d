#pragma once
// The ratio jump: the cursor goes to the point dividing the nearest line, or
// the span between two picked points, in the asked ratio, measured from the
// line's end nearer the cursor (or from the first point).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The ratio of the jump; it lasts for the whole run.
extern CAD_EXPORT double cadJumpRatioValue;

// Asks the ratio and whether to divide the nearest line or two points; 1 when
// the cursor moved, 0 when no line is near or a point was cancelled.
CAD_EXPORT std::int32_t cadJumpRatio(tCadEngine& engine);
