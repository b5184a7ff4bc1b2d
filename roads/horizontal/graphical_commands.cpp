// The commands that hook a graphical editing function of the alignment on
// the CAD window: each opens the alignment with its spreadsheet, paints it,
// and hooks its function under the PI method.

#include "cad/window/cad_window.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/graphical_edit.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "roads/horizontal_graphical.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

void HookGraphicalFunction(int operation, tInputFunction hook) {
    if (!roadHorizontalCommandOpens())
        return;
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Graphical);
    CCadWindow* cad = roadState().cad;
    if (!alignment || !cad)
        return;
    ReadHorDesignCriteria();
    if (CWnd* frame = cad->GetParentFrame()) {
        frame->ShowWindow(SW_SHOW);
        frame->BringWindowToTop();
    }
    alignment->PlotAlignment(1);
    // The mouse edits PIs only.
    if (roadModules().horizontal.elementMode)
        return;
    HorizontalState& state = horState();
    state.piCount = alignment->Compute(1);
    state.escape = 0;
    state.operation = operation;
    alignment->SetCommandActive(true);
    cad->FunctionHook(hook);
}

}  // namespace

void roadHorizontalGraphicalInsert() {
    HookGraphicalFunction(kHorGraphicalInsert, GraphicalInsertHook);
}

void roadHorizontalGraphicalDelete() {
    HookGraphicalFunction(kHorGraphicalDeleteOrEdit, GraphicalDeleteHook);
}

void roadHorizontalGraphicalEdit() {
    HookGraphicalFunction(kHorGraphicalDeleteOrEdit, GraphicalEditHook);
}

void roadHorizontalGraphicalMove() {
    HookGraphicalFunction(kHorGraphicalMove, GraphicalMoveHook);
}
