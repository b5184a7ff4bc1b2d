#pragma once
// The runners of the horizontal alignment's dialogs: each loads the
// dialog's settings into the walk settings or the horizontal dialog values,
// shows the dialog over the main frame and tells the command whether the
// user accepted it. They live beside the dialogs, which show the
// alignment's own state.

#include <cstdint>

struct HorCurveRec;
class UI_LIST;

// "Coordination Details" with [HorizCurve] Coord loaded; true on OK. A
// cancel clears the CAD prompt line.
bool DisplayCoordinateDetailsDlg();

// "Insert Details"; true on OK, the alignment then marked edited.
bool DisplayHorInsertDetailsDlg(int startIndex);

// "PI Details" for PI index (from 1) of the PI array; true on OK, the
// alignment then marked edited and autoTransition given the dialog's
// automatic transition flag.
bool DisplayHorEditDetailsDlg(int index, int startIndex, const HorCurveRec* rows, int* autoTransition);

// "Curve Fitting" with [HorizCurve] Fit loaded; true on OK.
bool DisplayHorCurveFitDlg();

// "Survey Details" with [HorizCurve] Survey and the road's range (0 to 100
// without one) loaded; true on OK.
bool DisplayHorSurveyDlg();

// "Validate Horizontal Alignment" on the findings (CHorValid records, may
// be null) and the start PI's move; action is 0 unless OK gives the start
// change (0 ignore, 1 alter the start chainage, 2 shift the vertical and
// edge points). An empty list with no move shows nothing and gives false.
bool DisplayHorValidateDlg(UI_LIST* findings, double startShift, std::int16_t* action);

// "Road Track Generator" with [Vazuv] Turn loaded as the offset; true on OK.
bool DisplayTrackGenDlg();
