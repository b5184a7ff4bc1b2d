#pragma once
// Guarded arithmetic and rounding.

#include <cmath>

// a / b, a divisor of magnitude up to 1e-12 being replaced by 1e-7. Inline,
// as contour cuts divide at every step of a walk.
inline double coreDoubleDivide(double a, double b) {
    if (std::fabs(b) <= 1e-12)
        b = 1e-7;
    return a / b;
}
// Rounds half up to the given decimals (−2.5 to −2 at 0 decimals).
double coreDoubleRound(double value, int decimals);
// The same with the power of ten formed by repeated multiplication; negative
// decimals round to tens, hundreds ...
double coreRoundValue(double value, int decimals);
// The fraction of |a / b| (itself rounded to three decimals); −1 when b is about 0.
double coreFmod(double a, double b);
