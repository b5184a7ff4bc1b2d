#pragma once
// One leg of the traverse reduced: set-up i placed from set-up i-1.

#include <string>

#include "survey/adjustments/traverse_state.h"

// Leg i, from set-up i-1 (A) to set-up i (B): A oriented, the leg's
// distance reduced once, B placed at it and listed. A leg without a forward
// observation is solved as a triangle from the back observation and an
// outside orientation at B. distance gets the reduced distance; 0 on
// failure, message then saying why (empty when Esc or a refused point
// look-up ended it).
int surveyTraverseLeg(TraverseStations& stations, int i, double& distance, std::string& message);
