#pragma once
// The comparison tolerance of the site's drawings: |v| x 1e-12 + 1e-12 of
// the value compared against.

#include <cmath>

inline double SiteTol(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}
