#pragma once
// The runners of the heighting dialogs: each shows its dialog modal over the
// main frame and answers 1 on OK, 0 on Cancel or Close.

#include <span>

#include "survey/adjustments/heighting_records.h"
#include "survey/adjustments/simul_height_dlg.h"

// "Forward Heighting"; process runs at each "Process". It ends with Close, so 0.
int surveyForwardHeightDialog(HeightingProcess process);
// "Simultaneous Heighting"; process runs at each "Process". It ends with
// Cancel, so 0.
int surveySimulHeightDialog(CSimulHeightDlg::Process process);
// "Mean Heighting" over the caller's observations (at most their number
// filled); on OK input holds the base and how many were filled.
int surveyMeanHeightDialog(std::span<MeanHeightObservation> observations, MeanHeightInput& input);
