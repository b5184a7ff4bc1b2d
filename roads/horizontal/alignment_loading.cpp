// The stored alignment read for the commands that work without the
// spreadsheet.

#include "database/points/site_display.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"

void CHorAlignment::LoadFromDesignFile() {
    HorizontalState& state = horState();
    if (roadModules().horizontal.elementMode) {
        state.rowsRead = ReadElements();
    } else {
        state.rowsRead = ReadAlignment();
        // The element rows always follow the PIs last read or saved.
        WriteElementsFromPIs();
    }
    state.loaded = 1;
    dbfSetRedrawHook(ReplotAlignmentHook);
    _bsRECT none{};
    ReplotAlignmentHook(&none);
}
