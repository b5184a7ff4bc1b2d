#pragma once
// The horizontal adjustments of a reduced traverse's misclosures.

#include <string>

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

// A set-up's "Final" line with its coordinates in listing order, underlined.
void surveyTraverseWriteFinal(const std::string& name, const TraverseStation& station);
// The set-up stored at its adjusted position: a point of that name moved
// there with its height and surface kept, a new one added with height 0 on
// the reduction's surface.
void surveyTraverseStoreStation(const std::string& name, const TraverseStation& station);
