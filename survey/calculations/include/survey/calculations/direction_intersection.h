#pragma once
// Where two oriented directions observed at two known stations meet (an
// intersection), in the survey sense: x drawn vertically, directions from +x
// towards +y. The lines are intersected, not the rays, so a point behind a
// station is found as well.

#include <optional>

#include "survey/calculations/calc_plan_point.h"

// Directions in radians. Empty when the directions are parallel (or the
// point found is no number), so no point is fixed.
std::optional<CalcPlanPoint> surveyIntersectDirections(CalcPlanPoint first, double firstDirection,
                                                       CalcPlanPoint second, double secondDirection);
