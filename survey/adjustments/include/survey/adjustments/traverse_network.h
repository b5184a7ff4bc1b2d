#pragma once
// A traverse with extra observations adjusted as a network by variation of
// coordinates: the first and last set-ups and every point outside the
// traverse held, the set-ups between them free, one orientation unknown per
// set-up, iterated to the closure of the adjustment settings; then the
// observations checked, the coordinates listed and stored and the free
// set-ups' error ellipses shown.

#include <string_view>
#include <vector>

#include "survey/adjustments/network_shared.h"
#include "survey/adjustments/traverse_state.h"

// The first of the n set-ups of the table whose row carries the name, -1
// when none does.
int surveyTraverseSetupIndex(std::string_view name, int n, const TraverseStations& stations);

// The adjustment's names: the first set-up fixed; the set-ups between the
// first and the last free, their unknowns in book order; the last fixed, as
// a point of its own in a circular traverse (its name, 16 characters cut to
// 13, with "!*c"); then every other name of the book, fixed, in row order.
// Empty, after a message naming it, when a set-up's name repeats (the
// circular closing set-up apart).
std::vector<NetworkStation> surveyTraverseNetworkStations(int n, const TraverseStations& stations, bool circular);

struct TraverseNetworkResult {
    // Listed and stored, the ellipses shown.
    bool adjusted = false;
    int observations = 0;
    int unknowns = 0;
    int iterations = 0;
    double sigma0 = 0;
};

// The adjustment of the n set-ups of the table as the horizontal adjustment
// left them (the free ones moved in the table as the iterations go), with
// the weights and closure of the settings. What it ends with is told the
// user; the result is for those who look at the run.
TraverseNetworkResult surveyTraverseNetwork(int n, TraverseStations& stations, bool circular,
                                            const NetAdjustWeights& weights);
