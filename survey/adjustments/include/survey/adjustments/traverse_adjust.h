#pragma once
// The horizontal adjustments of a reduced traverse's misclosures.

#include "survey/adjustments/traverse_state.h"

// The angular misclosure e spread over the n-1 legs: leg r turned by r
// shares of it about its own start, keeping its length, and the set-ups
// after it carried along.
void surveyTraverseAngularAdjust(TraverseStations& stations, int n, double e);

// The coordinate misclosures dy, dx spread in proportion to the distance run
// (totalDistance over the whole traverse), the adjusted legs and stations
// listed, and every set-up but the closing one stored in the point database
// (an existing point keeps its height and surface).
void surveyTraverseBowditch(TraverseStations& stations, int n, double totalDistance, double dy, double dx);
