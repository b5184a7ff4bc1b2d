#pragma once
// The runners of the levelling dialogs, on the runner contract
// (survey_runner.h): 1 on OK with the results handed back, else 0 and
// nothing changed.

// "Bend Point Details" on the level book's bend point, which OK replaces.
int surveyLevelBendPointDialog();
// "Constant Details" on the point commands' height constant; OK stores the
// constant and the mode (1 add, 2 multiply) in surveyPointParams().
int surveyLevelConstantDialog();
