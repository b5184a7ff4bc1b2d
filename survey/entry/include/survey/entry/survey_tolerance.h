#pragma once
// How the survey commands compare distances and values: plan distances by
// hypot, with a tolerance of 1e-12 relative plus 1e-12 absolute, so that a
// point exactly on a radius counts as outside it.

#include <cmath>

inline constexpr double kSurveyTolerance = 1e-12;

inline double surveyPlanDistance(double y1, double x1, double y2, double x2) {
    return std::hypot(y2 - y1, x2 - x1);
}
// d lies within the radius r.
inline bool surveyWithinRadius(double d, double r) {
    return d < r - (std::fabs(r) * kSurveyTolerance + kSurveyTolerance);
}
// d lies beyond the radius r, one exactly on it not counting.
inline bool surveyBeyondRadius(double d, double r) {
    return d > r + (std::fabs(r) * kSurveyTolerance + kSurveyTolerance);
}
inline bool surveyIsZero(double value) {
    return std::fabs(value) <= kSurveyTolerance;
}
