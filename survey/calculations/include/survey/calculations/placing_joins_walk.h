#pragma once
// The walk of placing joins: from the base, always on to the nearest point
// not yet visited, so that setting out goes from each point to the next
// with the shortest leg.

#include <cstddef>
#include <span>
#include <vector>

#include "survey/calculations/calc_plan_point.h"

// A point the walk visits: its index into the walk's points and the leg
// from the position before it.
struct PlacingStop {
    std::size_t index = 0;
    double leg = 0;
};

// Every one of points once, starting from start. Of points equally near,
// within the survey tolerance, the first still waiting wins; a visited
// point's place among those waiting is taken by the last of them.
std::vector<PlacingStop> surveyPlacingWalk(CalcPlanPoint start, std::span<const CalcPlanPoint> points);
