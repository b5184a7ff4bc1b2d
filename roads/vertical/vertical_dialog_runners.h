#pragma once
// The runners of the vertical alignment's own dialogs, beside them since
// they show the vertical edit state.

// "Carriageway Details": 1 on OK, the side chosen then the one the vertical
// commands edit (verticalState().activeSide); 0 and the side kept on Cancel.
int DisplayCarriageWayDlg();
// "Road Design Criteria" on the project's design settings and the road's
// curve shape (and the horizontal design speed it had): 1 on OK.
int DisplayVerDesignDlg();
// "VPI Details" on the active side's VPIs (existing 1: VPI selectedRow,
// 0: a new one at currentPoint): 1 on OK, the point then in currentPoint
// and the alignment marked changed.
struct VerticalPoint;
int DisplayVerCurveDetailsDlg(const VerticalPoint* points, int count, int existing);
// [VertCurve] KCurve loaded, "K Curve Details" shown: 1 on OK.
int DisplayKFitDetailsDlg();
// [VertCurve] FitCurve loaded, "Curve Fit Details" shown: 1 on OK.
int DisplayVerCurveFitDlg();
// "Sight distance check" on the caller's settings (mode 0 the check, 1 the
// sight distance profile): the dialog's end code, the record and the
// project's SightDist line changed only on OK.
struct SightDistSettings;
int DisplayVerSightDistDlg(int dual, SightDistSettings* settings, int mode);
// "Ground Line Details" on the four ground lines ([VertCurve] Line1 to
// Line4, their heights as the alignment read them) and the user and
// intersection lines of the design file: 1 on OK; the long-section legend
// is drawn again whatever the answer.
int DisplayVerGroundDlg();
// "Alignment Analysis": the design speed evaluation of chainage ranges.
void DisplayCalcDesignSpeedDlg();
