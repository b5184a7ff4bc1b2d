#pragma once
// The traverse network adjustment's own pieces: the book's observation rows
// as it reads them, and its listing.

#include <string>
#include <vector>

#include "survey/adjustments/network_shared.h"
#include "survey/adjustments/traverse_state.h"

// One observation row of the book: its set-up, its target and what it holds.
struct TraverseNetworkSight {
    int setup = 0;
    std::string target;
    // The set-up table entry of a target that is a set-up, else -1 with the
    // stored point's coordinates.
    int targetSetup = -1;
    double targetY = 0;
    double targetX = 0;
    bool direction = false;
    bool distance = false;
    // The mean direction and the horizontal distance as observed.
    double mean = 0;
    double horizontal = 0;
};

// The book's observation rows, each under its set-up, those without a
// direction or a distance left out; false, after a message naming it, when
// a target is neither a set-up nor a stored point.
bool surveyTraverseNetworkSights(int n, const TraverseStations& stations, const std::vector<NetworkStation>& list,
                                 std::vector<TraverseNetworkSight>& sights);

// An angle of a check line: "%4d%c%02d%c%02d", the degrees signed.
std::string surveyTraverseNetworkAngle(double radians);
// The free set-ups' provisional and final coordinates, then every set-up's
// final coordinates with the legs between them; all but the first and last
// stored.
void surveyTraverseNetworkListing(int n, const TraverseStations& provisional, const TraverseStations& adjusted);
