#include "runners/edge_runners.h"

#include "core/defaults.h"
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

int DisplayEdgeSlaveDetailsDlg(int* second) {
    roadModules().vertical.designCriteria = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    if (second != nullptr)
        *second = 0;
    return RunnerAccepted(DialogToCome());
}
