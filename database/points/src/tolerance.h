#pragma once
// The Database library's tolerance of a comparison with value: 1e-12 x |value| + 1e-12.

#include <cmath>

inline double dbfTolerance(double value) {
    return 1e-12 * std::fabs(value) + 1e-12;
}
