#pragma once
// The runners of the t-T and distance reduction dialogs: each shows its
// dialog over the main frame; a details dialog hands back only after OK
// (1, else 0).

#include "survey/conversions/conversion_state.h"

// "t-T Correction Details": base name and both constants into detail, the
// all-points flag into the state.
int surveyTTDetailDialog(CONVDETAIL& detail);
// "Sea and Scale Constant Details": base name, Y constant and elevation
// constant into detail.
int surveySeaScaleConstantDialog(CONVDETAIL& detail);
// "Sea Level and Scale Correction" from detail's base, reducing distances
// until closed; detail keeps the values processed last. 0 once closed.
int surveySeaScaleDetailDialog(CONVDETAIL& detail);
