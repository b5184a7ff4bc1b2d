#pragma once
// The steps the road runners share around their dialogs' run.

#include "platform/win/windefs.h"

// The run of a dialog built with its module's own commands. Until it is, no
// dialog is shown and the runner goes on as after a Cancel, its values
// loaded for the module's commands.
inline INT_PTR DialogToCome() {
    return IDCANCEL;
}

// Empties the CAD window's prompt line, as a dialog left without its
// action does.
void ClearCadPrompt();
// RunnerAccepted's answer, the prompt line cleared when it is 0.
int ClearPromptUnlessAccepted(INT_PTR endCode);
// RunnerAccepted's answer, changed set to 1 when it is not 0: an accepted
// edit makes the module's commands save and redraw its data.
int MarkChangedUnlessCancelled(INT_PTR endCode, int& changed);
