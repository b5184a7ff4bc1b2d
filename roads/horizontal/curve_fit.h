#pragma once
// The radius that makes a PI's curve pass through a given point, its
// transitions given: the curve fit, and the alignment made from a surveyed
// road's curve points.

#include "horizontal/chained_points.h"

struct HorCurveRec;

enum class CurveFitResult {
    Found,
    // No radius up to the largest tried, or no settling within the steps.
    NoRadius,
};

// The PI's point, back bearing, deflection and turn are used; transition is
// the mean of its two transitions (0 for none). radius gets the fit.
CurveFitResult FitCurveRadius(const HorCurveRec& pi, double transition, const PlanPoint& through,
                              double& radius);
