#include "runners/edge_runners.h"

#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/module_values.h"

int EdgeEditEnded(INT_PTR endCode) {
    return MarkChangedUnlessCancelled(endCode, roadModules().edge.changed);
}

int DisplayEdgePointDetailsDlg() {
    return EdgeEditEnded(DialogToCome());
}

int DisplayEdgeDualWidthsDlg() {
    return EdgeEditEnded(DialogToCome());
}

int DisplayEdgeSingleWidthsDlg() {
    return EdgeEditEnded(DialogToCome());
}
