#pragma once
// SURVEYAUTOSCREEN and SURVEYMANUALSCREEN: the points the filter passes that
// lie within the screen distance of each other, screened without asking
// (one of each pair deleted, or the neighbours set onto the examined point)
// or pair by pair in "Manual Details". The points to delete are marked in
// the search and removed, each listed, in a pass after it.

void surveyPointScreenAuto();
void surveyPointScreenManual();

// The screening worker both commands run once their dialog is done, by the
// point-command parameters' screenMode (1 automatic, 2 manual): the filter
// sheet, the search pass and the removal pass.
void surveyScreenPoints();
