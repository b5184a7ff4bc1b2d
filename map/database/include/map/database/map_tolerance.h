#pragma once
// Comparisons of map values that forgive their last rounding: v is larger
// than w when it stays so after giving up |v|·1e-12 + 1e-12, so a value
// computed two ways never flips the outcome.

#include <cmath>

inline double mapTolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}

inline bool mapIsLarger(double v, double w) {
    return v - mapTolerance(v) > w;
}

inline bool mapIsSmaller(double v, double w) {
    return v + mapTolerance(v) < w;
}

inline bool mapIsZero(double v) {
    return std::fabs(v) <= 1e-12;
}
