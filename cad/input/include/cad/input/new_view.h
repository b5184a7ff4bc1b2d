#pragma once
// A new CAD window asked of the host frame, for commands that open a drawing
// in a window of its own. The window layer registers how it is asked.

#include "cad/base/cad_export.h"

class tCadView;

// Returns the new window, or null when none could be made.
using tNewViewRequest = tCadView* (*)();

CAD_EXPORT void cadSetNewViewRequest(tNewViewRequest request);
// The new window; null when none could be made or nothing is registered.
CAD_EXPORT tCadView* cadRequestNewView();
