#pragma once
// The runners of the name commands' dialogs, on the runner contract
// (survey_runner.h): each shows its dialog on the point-command parameters
// and, on OK, puts what it took back into them; 1 on OK, else 0.

// "Name Details" on pointName and incrementName.
int surveyNameChangeDialog();
// "Constant Details" on nameConstant; OK sets nameConstant and optionIndex
// (0 add to the start, 1 to the end, 2 remove).
int surveyNameConstantDialog();
