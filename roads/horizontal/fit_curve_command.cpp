// ROADHORIZONTALFITCURVE: the curve fit on the current alignment, or on the
// stored one read for it; the element method has no PIs to fit.

#include "horizontal/alignment_commands.h"
#include "horizontal/hor_alignment.h"
#include "roads/horizontal_tools.h"
#include "shell/module_values.h"

void roadHorizontalFitCurve() {
    roadHorizontalDirectCommand(kHorFitCurve, false, [](CHorAlignment& alignment) {
        if (roadModules().horizontal.elementMode != 1)
            alignment.FitCurve();
        return 1;
    });
}
