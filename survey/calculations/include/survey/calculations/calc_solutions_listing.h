#pragma once
// How a calculation that finds two points from two stations (a
// trilateration, an arc-line intersection) lists them before one is
// adopted: under its heading, each solution's coordinates, then the
// direction and distance from each station to it.

#include <array>

#include "database/points/survey_coord.h"
#include "survey/calculations/calc_plan_point.h"

// heading without its indent ("Trilateration"): an empty line, the heading,
// an empty line, the column heads, "  Point 1:" and its two station lines,
// an empty line, "  Point 2:" and its two.
void surveyCalcListSolutions(const char* heading, const std::array<SURVCOORD, 2>& stations,
                             const std::array<CalcPlanPoint, 2>& solutions);
