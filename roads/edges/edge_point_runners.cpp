/*
 * Gives each dialog a single call that runs it modally. The three point editors pass their
 * dialog's result through EdgeEditEnded, while the auxiliary lane dialog is built and run here and
 * its end code returned as it is.
 */
#include "edges/edge_point_runners.h"

#include "edges/auxiliary_lane_dlg.h"
#include "edges/edge_point_details_dlg.h"
#include "edges/edge_widths_dlg.h"
#include "runners/dialog_runner.h"
#include "runners/edge_runners.h"

int DisplayEdgePointDetailsDlg(EdgePointData* point) {
    return EdgeEditEnded(RunRoadDialog<CEdgePointDetailsDlg>(point));
}

int DisplayEdgeSingleWidthsDlg(EdgePointData* point, const EdgePointData& interpolated, int interpolate) {
    return EdgeEditEnded(RunRoadDialog<CEdgeSingleWidthsDlg>(point, interpolated, interpolate));
}

int DisplayEdgeDualWidthsDlg(EdgePointData* point, const EdgePointData& interpolated, int interpolate) {
    return EdgeEditEnded(RunRoadDialog<CEdgeDualWidthsDlg>(point, interpolated, interpolate));
}

INT_PTR DisplayAuxiliaryLaneDlg(int dual, CSpreadFrame* sheets, CWnd* parent, UI_LIST* climbingLanes,
                                double chainage1, double chainage2, int side) {
    // A named object, so that it lives until the function returns and covers both the dialog's
    // construction and its modal loop.
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CWnd* owner = parent ? parent : static_cast<CWnd*>(roadState().frame);
    CAuxiliaryLaneDlg dialog(dual, sheets, owner, climbingLanes, chainage1, chainage2, side);
    return dialog.DoModal();
}
