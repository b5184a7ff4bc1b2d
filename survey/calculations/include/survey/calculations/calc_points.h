#pragma once
// The stations a calculation looks up and the points it makes.

#include <string>

#include "database/points/survey_coord.h"

// The station of that name with its reference; a name not in the database
// is asked for with the point dialog (an existing point chosen there, or one
// typed in and added). 0 when there is none; name becomes the name of the
// point found.
unsigned surveyCalcLookup(std::string& name, SURVCOORD& rec);

// A new point's record: zeroed, the name trimmed and cut to 16 characters,
// the coordinates and height (0 when none is computed), the state's
// destination surface.
SURVCOORD surveyCalcNewPoint(const std::string& name, double y, double x, double z);

// The point added to the database and drawn; its reference, or 0 when the
// database refused it (the database says why) and nothing was drawn.
unsigned surveyCalcAddPoint(SURVCOORD& rec);
