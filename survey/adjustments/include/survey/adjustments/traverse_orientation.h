#pragma once
// How a set-up of the traverse is oriented: the observations of one leg
// found in the book, the set-up's orientation list and its adopted
// orientation correction.

#include "survey/adjustments/traverse_state.h"

enum TraverseObservationKind {
    kTraverseForward,  // at set-up i-1 to set-up i
    kTraverseBack,     // called with i+1: at set-up i back to set-up i-1
};

// The row of the observation of leg i of the kind, searched below the
// observing set-up up to the next set-up row: the first "o", "u" or "%" row
// naming the set-up sought. 0 when there is none or Esc was pressed.
int surveyTraverseFindObservation(const TraverseStations& stations, TraverseObservationKind kind, int i);

// The orientation list of set-up i-1 into list: the back observation to
// set-up i-2 (for i > 1) and every outside orientation at the set-up, its
// point looked up by name (asked for when missing). count gets the entries;
// 0 when a look-up is refused or Esc is pressed. Past the most a set-up may
// use, the first ones are kept and the listing says so.
int surveyTraverseOrientations(const TraverseStations& stations, TraverseOrientations& list, int i, int& count);

// The orientation correction of set-up i-1 from its list of count entries:
// their corrections listed, the distance-weighted mean adopted (or the one
// entered when the orientation is manual). 0 when the manual dialog is
// cancelled or Esc is pressed.
int surveyTraverseOrient(const TraverseStations& stations, TraverseOrientations& list, int i, int count,
                         double& correction);
