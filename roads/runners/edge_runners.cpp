#include "runners/edge_runners.h"

#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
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

int DisplayEdgeRangeDetailsDlg() {
    EdgeValues& v = roadModules().edge;
    v.levelLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
    v.layerWorkDepth = coreGetJobDefaultDouble("Areas", "LayerWork", 0.0);
    v.subtractKerbs = coreGetJobDefaultInt("KerbFiles", "SubtractKerbs", 1);
    v.range = LoadRoadRange(100.0, true);
    return ClearPromptUnlessAccepted(DialogToCome());
}

int DisplayEdgeLevelLinesDlg() {
    const int accepted = RunnerAccepted(DialogToCome());
    dbfRoadSetEdgeLegend();
    return accepted;
}
