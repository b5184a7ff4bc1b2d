#pragma once
// The control network adjustment's lines in the output window: the check
// of every observation on the adjusted coordinates, the final coordinates
// beside the provisional ones, and the error ellipses of the free stations.

#include <vector>

#include "survey/adjustments/control_solve.h"

class COutputWnd;

// An observation whose adjusted value misses its booked one, after its
// residual, by more than its accuracy gets a line; true when none did.
bool surveyControlCheckObservations(const ControlNetwork& network, const ControlSolution& solution,
                                    const NetAdjustWeights& weights, COutputWnd& output);
// Each station in list order, a free one beside its coordinates still stored.
void surveyControlFinalListing(const ControlNetwork& network, COutputWnd& output);
// The free stations' ellipses (the standard ones scaled by sigma0), listed.
std::vector<ErrorEllipse> surveyControlEllipses(const ControlNetwork& network, const ControlSolution& solution,
                                                COutputWnd& output);
