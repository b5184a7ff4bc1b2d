#pragma once
// The toolkit's single tolerance and angle constants, for Core's own sources.

#include <cmath>

#include "core/geometry_numeric.h"

namespace geom {

inline constexpr double kTolerance = 1e-12;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 4.71238898038469;
inline constexpr double kTwoPi = 6.283185307179586;
// The rounded half turn some quadrant thresholds use.
inline constexpr double kRoundedPi = 3.1415926536;
inline constexpr double kDegToRad = 0.01745329252;
inline constexpr double kRadToDeg = 57.2957795131;

inline bool isZero(double value) {
    return std::fabs(value) <= kTolerance;
}
inline bool lessThan(double value, double reference) {
    return value < reference - coreTolerance(reference);
}
inline bool greaterThan(double value, double reference) {
    return value > reference + coreTolerance(reference);
}
inline bool atMost(double value, double reference) {
    return value <= reference + coreTolerance(reference);
}
inline bool atLeast(double value, double reference) {
    return value >= reference - coreTolerance(reference);
}

// Brings an angle into [0, turn) by whole turns under the tolerance rule. Far
// out or non-finite values are cut down with fmod first so the steps end.
inline double reduceToTurn(double angle, double turn) {
    if (!std::isfinite(angle)) {
        return 0.0;
    }
    if (std::fabs(angle) > turn * 1e6) {
        angle = std::fmod(angle, turn);
    }
    while (angle < -kTolerance) {
        angle += turn;
    }
    while (angle >= turn - coreTolerance(turn)) {
        angle -= turn;
    }
    return angle;
}

}  // namespace geom
