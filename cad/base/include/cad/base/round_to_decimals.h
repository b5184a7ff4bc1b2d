#pragma once
// Rounding a value to a number of decimals, halves away from zero.

// Negative decimals round to tens, hundreds ... A value with no digits at that
// scale (too large, or too many decimals for a double) comes back unchanged.
double cadRoundToDecimals(double value, int decimals);
