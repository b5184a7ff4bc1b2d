// The edit command's hook: the picked point highlighted while "Point Details"
// edits it.

#include "cad/window/cad_window.h"
#include "database/site/site_points.h"
#include "edit_point_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_edit_frame.h"
#include "terrain/point_edit.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Snap on point to edit";
// Passed to pointHookFrame on each event, so it must outlive a single hook call.
PointHookSnap gSnap;

}  // namespace

void terrainEditPoint() {
    pointCommandStart(terrainEditPointHook);
}

void terrainEditPointHook(CCadWindow* window, short code, double h, double v) {
    // Codes other than a point click end here, whether or not pointHookFrame handled them.
    if (pointHookFrame(*window, code, gSnap, kPrompt) || code != kCodePoint)
        return;
    SURVCOORD rec{};
    if (const unsigned ref = pointPick(*window, h, v, rec); ref != 0) {
        // Mode 0 highlights the point and mode 1 restores it. Both OK and Cancel reach the second
        // call, because DoModal's result is not tested.
        dbfPlotPoint(ref, rec, 0);
        CEditPointDlg dialog(terrainState().frame, ref, 1);
        dialog.DoModal();
        dbfPlotPoint(ref, rec, 1);
    }
    window->gsSetPrompt(kPrompt);
}
