// The edge commands that edit: the editor frame (the current edge control
// kept while it has its spreadsheet, else replaced by one with editor) and
// the design sequence's edge step on it.

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_editor_frame.h"
#include "edges/edge_sheet.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_app.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// The spreadsheet restored when minimised and made the main window's
// active child.
void BringToTop(CSpreadFrame& sheet) {
    if (sheet.IsIconic())
        sheet.ShowWindow(SW_SHOWNORMAL);
    if (CMDIFrameWnd* main = sheet.GetMDIFrame())
        main->MDIActivate(&sheet);
    sheet.BringWindowToTop();
}

}  // namespace

CEdgeControl* EdgeEditorControl(bool showingSheets) {
    EdgeEditState& state = edgeState();
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (showingSheets)
        state.followMe = 0;
    if (!dbfTerrainIsOpen())
        return nullptr;
    dbfRoadInit(1, 0);
    if (showingSheets && dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1) == -1)
        DisplaySuperDevMethod();
    if (CEdgeControl* control = state.current; control && control->Spread()) {
        dbfRoadOpen();
        if (showingSheets)
            BringToTop(*control->Spread());
        return control;
    }
    if (!dbfRoadChangeOrExit())
        return nullptr;
    delete state.current;
    state.current = nullptr;
    CEdgeControl* made = CEdgeControl::Create(1);
    state.constructing = 0;
    return made;
}

void roadEdgeEditStep(int run) {
    if (!run)
        return;
    CEdgeControl* control = EdgeEditorControl(true);
    if (!control)
        return;
    RdShowPrompt();
    EdgeValues& v = roadModules().edge;
    v.escape = 0;
    if (CSpreadFrame* sheet = control->Spread()) {
        sheet->Sheet(kEdgeCrossfallSheet, 1);
        sheet->ShowWindow(SW_SHOW);
        if (v.spreadFocus) {
            BringToTop(*sheet);
            return;
        }
    }
    dbfRoadRedraw();
    dbfRoadSetFocus();
}
