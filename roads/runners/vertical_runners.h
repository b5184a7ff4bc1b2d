#pragma once
// The runners of the vertical alignment, design criteria and speed profile
// dialogs: each loads the vertical module's values its dialog shows.

#include "platform/win/windefs.h"

class UI_LIST;

// A VPI's details dialog ended with endCode: an accepted edit marks the
// vertical alignment changed.
int VerCurveDetailsEnded(INT_PTR endCode);
// The road's chainage range (the project's range of its current road when
// the design file has none) edited in "Chainage Range Details": 1 on OK,
// the range left in the vertical values and not stored; Cancel clears the
// prompt line.
int DisplayRangeDetailsDlg();
// The speed profile wizard ended with endCode: 1 when it finished with
// climbing lanes and the user applies them to the edge levels, else 0.
int SpeedProfileWizardEnded(INT_PTR endCode, const UI_LIST* climbingLanes);
