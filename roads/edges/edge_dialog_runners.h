#pragma once
// The runners of the edge module's own dialogs, beside them since they show
// and set the edge state.

class UI_LIST;

// "Range Details": the edge levels' layer (the applied one first), the
// layerworks depth, the kerbs subtracted and the range with the project's
// fallback loaded, then the dialog (mode 1 for generation: with the depth
// and the kerbs; 0 without). 1 on OK; 0 and the prompt line cleared after
// Cancel.
int DisplayEdgeRangeDetailsDlg(int mode);
// "Edge Level lines": whether OK was pressed; the road window's edge legend
// is drawn again whatever the answer.
int DisplayEdgeLevelLinesDlg();
// "Super Development": whether OK was pressed.
int DisplaySuperDevMethod();
// "Horizontal Curve No." over the road's horizontal elements, from the
// curve numbered startCurve (0: the first), with the design criteria in use
// loaded ([RoadVDesign] Design). Both flags are cleared before the dialog
// shows and, once it has closed, take whether Recalculate All was used and
// whether a transition warning was written. 1 on OK.
int DisplayEdgeSlaveDetailsDlg(UI_LIST* elements, int startCurve, int* recalculatedAll, int* warnings);
// "Curve Search": the number entered, 0 on Cancel.
int DisplayEdgeCurveSearch();
