// ROADHORIZONTALFITCURVE: the curve fit on the current alignment, or on the
// stored one read for it; the element method has no PIs to fit.

#include "database/road/road_state.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "roads/horizontal_tools.h"
#include "shell/module_values.h"

void roadHorizontalFitCurve() {
    if (!roadHorizontalCommandOpens())
        return;
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Direct);
    if (!alignment)
        return;
    HorizontalState& state = horState();
    dbfRoadSetBusyFlag(1);
    state.escape = 0;
    state.operation = kHorFitCurve;
    alignment->SetCommandActive(false);
    const bool elements = roadModules().horizontal.elementMode == 1;
    if (!state.loaded) {
        state.rowsRead = elements ? alignment->ReadElements() : alignment->ReadAlignment();
        state.loaded = 1;
    }
    if (!elements)
        alignment->FitCurve();
    dbfRoadSetBusyFlag(0);
}
