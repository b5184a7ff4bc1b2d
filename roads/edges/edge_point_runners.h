#pragma once
// The runners of the dialogs that edit the edge sheets in place: one point
// of the crossfall or the width graph (an accepted edit marks the edges
// changed), and an auxiliary lane. Each can be run on its own with the
// row it edits.

#include "platform/win/windefs.h"

class CSpreadFrame;
class CWnd;
class UI_LIST;
struct EdgePointData;

// "Super Details" on the point; 1 on OK.
int DisplayEdgePointDetailsDlg(EdgePointData* point);
// The widths of the point, interpolated showing the values between the
// rows either side and interpolate set between the first and the last
// width row; 1 on OK.
int DisplayEdgeSingleWidthsDlg(EdgePointData* point, const EdgePointData& interpolated, int interpolate);
int DisplayEdgeDualWidthsDlg(EdgePointData* point, const EdgePointData& interpolated, int interpolate);
// "Add Auxiliary Lane" (CAuxiliaryLaneDlg's arguments; a null parent is
// the main frame); its end code.
INT_PTR DisplayAuxiliaryLaneDlg(int dual, CSpreadFrame* sheets, CWnd* parent, UI_LIST* climbingLanes,
                                double chainage1, double chainage2, int side);
