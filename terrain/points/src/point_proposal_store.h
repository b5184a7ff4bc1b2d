#pragma once
// A new point added, as the insert and interpolate commands end.

#include "database/points/survey_coord.h"

// The point added and drawn, the family's next name following it and
// surface set to its surface. False when the database refused it (the user
// is told).
bool pointAddProposal(SURVCOORD& proposal, unsigned short& surface);
