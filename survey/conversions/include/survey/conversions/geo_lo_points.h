#pragma once
// The stored points a geographical or LO conversion walks: the points the
// user names, or every point the project's filter passes (numbered first
// where the file names lines by point number).

#include <functional>

#include "database/points/survey_coord.h"

class GeoLoPointFile;

// Which points, as the state's all-points flag says: the names asked for,
// or the project's filter shown for editing. False when either is cancelled.
bool surveyGeoLoChooseNamesOrFilter();
// The same, and for all points then the file chosen under title. False
// when any is cancelled or the file cannot be made.
bool surveyGeoLoChoosePoints(GeoLoPointFile& file, const char* title);

// Each chosen point handed to convert in turn, until it answers false or
// Escape is pressed. numbered: all points numbered by the filter first and
// only the numbered ones walked (nothing when Escape stops the numbering),
// status shown again once they are.
void surveyGeoLoWalkPoints(bool numbered, const char* status,
                           const std::function<bool(const SURVCOORD&)>& convert);
