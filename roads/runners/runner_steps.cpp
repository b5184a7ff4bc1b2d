/*
 * Turns a dialog's end code into RunnerAccepted's answer and adds one side effect; a refused run
 * leaves changed untouched, and without a CAD window no prompt is cleared.
 */
#include "runners/runner_steps.h"

#include "cad/window/cad_window.h"
#include "runners/dialog_runner.h"

void ClearCadPrompt() {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetPrompt("");
}

int ClearPromptUnlessAccepted(INT_PTR endCode) {
    const int accepted = RunnerAccepted(endCode);
    if (accepted == 0)
        ClearCadPrompt();
    return accepted;
}

int MarkChangedUnlessCancelled(INT_PTR endCode, int& changed) {
    const int accepted = RunnerAccepted(endCode);
    if (accepted != 0)
        changed = 1;
    return accepted;
}
