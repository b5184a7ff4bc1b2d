#pragma once
// A calculation that finds two points goes on with the one the user adopts
// in the point-adoption dialog ("Point Adoption"), which shows the state's
// two candidate texts and keeps the choice in the state.

#include <array>

#include "database/points/survey_coord.h"
#include "survey/calculations/calc_plan_point.h"

// Each candidate text "%d %12.3lf  %12.3lf" (the solution's number and its
// coordinates in listing order) into the state, then the dialog: the
// solution adopted, 1 or 2, or 0 when it was cancelled.
int surveyCalcAdopt(const std::array<CalcPlanPoint, 2>& solutions);

// The point adopted, as listed once it is stored: an empty line,
// "  Adopted :-", its name and coordinates, the closing rule.
void surveyCalcListAdopted(const SURVCOORD& point);
