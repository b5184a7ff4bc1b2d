#pragma once
// The runners of the tacheometric reduction's dialogs: each shows its dialog
// modal over the main frame and answers 1 on OK, 0 on Cancel, handing back
// nothing after a Cancel.

#include "survey/adjustments/tache_orientation.h"
#include "survey/adjustments/tache_setup.h"

// "Orientation Details" on the set: on OK the set takes the entries as
// edited and enabled there and the correction taken, which correction is too.
int surveyTacheOrientDialog(TacheOrientSet& set, double& correction);
// "Orientation observation" on the set's current entry, stored back on OK.
int surveyTacheOrientEditDialog(TacheOrientSet& set);
// "Station setup details" on the values, copied back on OK with the book's
// suffix of reduced points and their surface (tacheBookSettings()).
int surveyTacheSetupDialog(TacheSetup& setup);
