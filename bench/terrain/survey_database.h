#pragma once
// A survey put into the open point database, as a survey import leaves it:
// its points on surface 1 in their order, then its feature lines; and the
// order a walk of the whole database gives them back.

#include <vector>

#include "survey_points.h"

// The height a point of the survey is given: a plane rising eastwards.
double SurveyHeight(const tSurvey& survey, double east);

// The database position of each of the survey's points.
std::vector<unsigned> AddSurveyToDatabase(const tSurvey& survey);

// The survey's point indices in the order dbfStartCoord and dbfNextCoord
// hand them out.
std::vector<int> WalkedOrder(const std::vector<unsigned>& refs);
