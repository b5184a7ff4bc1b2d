#pragma once
// Rounding a value to a number of decimals, halves away from zero.

#include "cad/base/cad_export.h"

// Negative decimals round to tens, hundreds ... A value with no digits at that
// scale (too large, or too many decimals for a double) comes back unchanged.
CAD_EXPORT double cadRoundToDecimals(double value, int decimals);
