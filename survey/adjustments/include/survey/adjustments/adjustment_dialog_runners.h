#pragma once
// The runners of the traverse dialogs and of the observation matrix: each
// shows its dialog modal over the main frame and answers 1 on OK, 0 on
// Cancel, handing back nothing after a Cancel.

#include <span>

#include "survey/adjustments/adjustment_records.h"
#include "survey/adjustments/network_shared.h"

// "Temperature & Elevation corrections": the mean elevation and temperature
// correction of traverseBookSettings(), stored on OK.
int surveyTraverseCorrectDialog();
// "Orientation Correction": traverseBookSettings().orientation shown and, on
// OK, replaced by the value the user leaves.
int surveyTraverseOrientDialog();
// "Traverse Heighting": on OK table[0] holds the starting station, table[1]
// to table[count] the listed points with their height differences, count
// at most table.size() - 1; heightingCommandSettings().legCount is count.
int surveyTraverseHeightDialog(std::span<TraverseHeightEntry> table);
// "Observation Matrix Inspection" of count observations and their residuals
// (both arrays count long); 1 when the user presses "Proceed".
int surveyLMatrixDialog(int count, const AdjustMisclosure* residuals, const AdjustObservation* observations);
// "Adjustment Settings" on the project's [Network Adjustment] Settings; on
// OK the settings are stored and weights holds what an adjustment uses.
int surveyNetAdjustDialog(NetAdjustWeights& weights);
