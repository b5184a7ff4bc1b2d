// The runners of the road shell show the intersection dialogs through the
// runs set here as the library loads.

#include "intersections/int_coord_details_dlg.h"
#include "intersections/int_curves_dlg.h"
#include "intersections/int_layout_dlg.h"
#include "runners/dialog_runner.h"
#include "runners/exchange_runners.h"

namespace {

INT_PTR RunLayout(LAYOUTPOINT* points) {
    return RunRoadDialog<CIntLayoutDlg>(points);
}

INT_PTR RunCurves(CURVELAYOUT* left, CURVELAYOUT* right) {
    return RunRoadDialog<CIntCurvesDlg>(left, right);
}

INT_PTR RunCoordination() {
    return RunRoadDialog<CIntCoordDetailsDlg>();
}

[[maybe_unused]] const bool kDialogsSet =
    (roadSetIntersectionDialogs({&RunLayout, &RunCurves, &RunCoordination}), true);

}  // namespace
