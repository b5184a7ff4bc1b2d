// The edge commands that add lanes: an auxiliary lane typed into the lane
// dialog, and the speed profile's climbing lanes, each on the editor
// frame's spreadsheet.

#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_editor_frame.h"
#include "edges/edge_point_runners.h"
#include "roads/road_edges.h"
#include "vertical/speed_profile_sheet.h"

namespace {

void AddLanes(UI_LIST* climbingLanes) {
    CEdgeControl* control = EdgeEditorControl(false);
    if (!control || !control->Spread())
        return;
    // The edge view shows what the sheets hold.
    if (DisplayAuxiliaryLaneDlg(edgeState().dualCarriageway, control->Spread(), nullptr, climbingLanes,
                                kEdgeBlankCell, kEdgeBlankCell, 0) == IDOK)
        dbfRoadRedraw();
}

[[maybe_unused]] const bool kClimbingLanesSet = (roadSetClimbingLanesApplier(&ApplyClimbingLanes), true);

}  // namespace

void AddAuxilaryLane() {
    AddLanes(nullptr);
}

void ApplyClimbingLanes(UI_LIST* lanes) {
    AddLanes(lanes);
}
