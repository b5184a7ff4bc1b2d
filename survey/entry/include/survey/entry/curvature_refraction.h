#pragma once
// The earth's curvature less the refraction of the sight line, added to a
// height difference found from a vertical angle.

// (1 - 0.13) / (2 × 6,370,000): refraction coefficient 0.13 on an Earth of
// 6,370 km, per square metre of horizontal distance.
inline constexpr double kSurveyCurvatureRefraction = 6.828885400313972e-8;

inline double surveyCurvatureRefraction(double horizontalDistance) {
    return kSurveyCurvatureRefraction * horizontalDistance * horizontalDistance;
}
