#pragma once
// The library's comparison tolerance: tol(r) = |r| x 1e-12 + 1e-12 of the value
// compared with.

#include <cmath>

inline double vertexTol(double reference) {
    return std::fabs(reference) * 1e-12 + 1e-12;
}

inline bool sameWithin(double value, double reference) {
    return std::fabs(value - reference) <= vertexTol(reference);
}
