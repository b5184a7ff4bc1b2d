#pragma once
// The heights of a reduced traverse: carried along the legs by their
// vertical angles and spread by the height misclosure.

#include <string>

#include "survey/adjustments/traverse_state.h"

// Each set-up's z carried from the one before by the leg's vertical angles
// (the mean of both ways when observed both ways), with the curvature and
// refraction term. 1 when heights were carried; 0 for a book without
// instrument heights, for a leg with no vertical angle ("Insufficient data
// for vertical traverse") or on Esc.
int surveyTraverseHeights(TraverseStations& stations, int n);

// The height misclosure dz spread in proportion to the stored legs' lengths
// (totalDistance over the whole traverse), listed, and the adjusted height
// stored on every set-up but the closing one.
void surveyTraverseVerticalAdjust(TraverseStations& stations, int n, const std::string& startName,
                                  double startHeight, double dz, double totalDistance);
