#pragma once
// How an intersection, a resection and a trilateration list their
// calculation, in the calculations' conventions (calc_listing.h).

#include <array>

#include "database/points/survey_coord.h"
#include "survey/calculations/calc_plan_point.h"

// The two stations with the direction and distance from each to the new
// point, then the new point.
void surveyListIntersection(const SURVCOORD& first, const SURVCOORD& second, const SURVCOORD& point);

// The three points with the directions observed to them (radians, as
// typed), the final directions and distances from the station, then the
// station with the orientation correction.
void surveyListResection(const std::array<SURVCOORD, 3>& points, const std::array<double, 3>& observed,
                         const SURVCOORD& station, double correction);

// Both solutions, each with the direction and distance from either station.
void surveyListTrilateration(const SURVCOORD& first, const SURVCOORD& second,
                             const std::array<CalcPlanPoint, 2>& solutions);
