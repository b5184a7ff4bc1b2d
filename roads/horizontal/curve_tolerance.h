#pragma once
// The margins the curve computations and checks compare by: a part in 10^12
// of the value compared against, and 1e-12 near zero.

#include <cmath>

#include "core/geometry_numeric.h"

// a within the margin of b of zero.
inline bool roadIsZero(double a, double against = 0.0) {
    return std::fabs(a) <= coreTolerance(against);
}
// a beyond b by more than b's margin.
inline bool roadExceeds(double a, double b) {
    return a > b + coreTolerance(b);
}
