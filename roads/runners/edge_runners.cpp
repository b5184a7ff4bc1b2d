/*
 * Hands an edit's end code and the edges' changed flag to one shared step.
 */
#include "runners/edge_runners.h"

#include "runners/runner_steps.h"
#include "shell/module_values.h"

int EdgeEditEnded(INT_PTR endCode) {
    return MarkChangedUnlessCancelled(endCode, roadModules().edge.changed);
}
