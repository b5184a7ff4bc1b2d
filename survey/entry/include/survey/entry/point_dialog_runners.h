#pragma once
// The runners of the shared point dialogs, as the conversions,
// transformations, calculations and the network adjustment call them. Each
// shows its dialog over the main frame and hands its results back only
// after OK; 1 on OK, else 0 with the caller's values as they were.

#include "survey/entry/survey_records.h"

// "Point Selection": on OK references holds the listed points' references in
// list order and count how many (never more than maximum).
int surveyPointSelectDialog(unsigned* references, int maximum, int& count);
// "Point Adoption" on the calculation's two solutions (surveyCalcState()):
// on OK its solution is 1 or 2.
int surveySelectDetailsDialog();
// "Coordinate Details": on OK the four constants go back into conversion.
int surveyCoordDetailDialog(COORD_CONVERSION& conversion);
// "Point Type Details": on OK each station's free flag and free index are set.
int surveyNameSettingsDialog(int count, ADJ_STATION* stations);
