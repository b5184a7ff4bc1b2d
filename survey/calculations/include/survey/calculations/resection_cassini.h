#pragma once
// The station occupied (a resection) from directions observed there to three
// known points with a circle whose zero is not known, by Cassini's method;
// in the survey sense: x drawn vertically, directions from +x towards +y.

#include <optional>

#include "survey/calculations/calc_plan_point.h"

struct ResectionFix {
    CalcPlanPoint point;
    // Final direction to the third point less the one observed, radians,
    // brought up by a full circle when below 0.
    double correction = 0;
};

// The stations a, b, c with the directions observed to them, radians. Empty
// when the station lies on the circle through the three (the danger circle;
// the line through them when they stand in one) as closely as directions to
// a whole second can tell, when two of them coincide, or when the point
// found is no number: no point is fixed there.
std::optional<ResectionFix> surveyResectCassini(CalcPlanPoint a, double directionA, CalcPlanPoint b,
                                                double directionB, CalcPlanPoint c, double directionC);
