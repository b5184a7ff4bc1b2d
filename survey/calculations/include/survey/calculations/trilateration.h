#pragma once
// The two points at measured horizontal distances from two known stations
// (a trilateration), in the survey sense: x drawn vertically, directions
// from +x towards +y.

#include <array>
#include <optional>

#include "survey/calculations/calc_plan_point.h"

// Distances in metres. Solution 1 lies along the base direction turned on by
// the angle at the first station, solution 2 turned back by it; circles
// touching from inside give two equal solutions. Empty when the circles do
// not cut (touching from outside does not cut), when the stations coincide,
// or when a point found is no number.
std::optional<std::array<CalcPlanPoint, 2>> surveyTrilaterate(CalcPlanPoint first, double firstDistance,
                                                              CalcPlanPoint second, double secondDistance);
