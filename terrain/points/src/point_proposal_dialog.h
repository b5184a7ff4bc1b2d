#pragma once
// A new point's details asked and the point added, as the insert and
// interpolate commands end.

#include "database/points/survey_coord.h"

// The proposal shown in the new point's details dialog and, on OK, added:
// drawn, the family's next name following it and surface set to its surface.
// False when the user closed the dialog or the database refused the point.
bool pointStoreProposal(SURVCOORD& proposal, unsigned short& surface);
