// ROADEDGESLAVESUPER: the superelevation of the road's horizontal curves
// written into the Crossfalls sheet. The curves are read back from the
// rows they wrote, the curve dialog shows them, and on OK the curves it
// marked are developed again (all of them into a rebuilt sheet after
// Recalculate All).

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_editor_frame.h"
#include "edges/edge_sheet.h"
#include "platform/ui/message_box.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

void StatusText(const char* text) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetStatus(text);
}

}  // namespace

void roadEdgeSlaveSuper(int saveFirst) {
    CEdgeControl* control = EdgeEditorControl(true);
    if (!control || control->HorizontalElements().Count() == 0)
        return;
    CSpreadFrame* sheet = control->Spread();
    if (!sheet) {
        ErrorMessage("The Edge level spreadsheet could not be created");
        return;
    }
    dbfRoadSetBusyFlag(1);
    roadModules().edge.escape = 0;
    if (saveFirst)
        control->SaveIfModified(0);

    sheet->StartLongOp();
    StatusText("Extracting Horizontal Curves: Please wait");
    control->ReadCurveSuper();
    StatusText("");
    control->SetWarnings(0);
    int all = 0;
    int warnings = 0;
    const int accepted = DisplayEdgeSlaveDetailsDlg(&control->HorizontalElements(), 0, &all, &warnings);
    control->SetWarnings(warnings);
    if (accepted)
        control->RedevelopCurves(all);
    sheet->EndLongOp();
    if (control->Warnings())
        MessageBox(nullptr, "You have warnings. Please see Output Window", "Warnings",
                   MB_OK | MB_ICONWARNING);

    dbfRoadSetBusyFlag(0);
    coreSetJobDefault("Vazuv", "Display", "1");
    sheet->Sheet(kEdgeCrossfallSheet, 1);
    sheet->ShowWindow(SW_SHOW);
    sheet->UpdateData();
    dbfRoadRedraw();
    sheet->SetFocus();
}
