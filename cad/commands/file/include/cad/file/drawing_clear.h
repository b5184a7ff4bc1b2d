#pragma once
// Clearing a drawing to a new one: the window library registers how its
// window does it (the window's state and view start again with the drawing);
// a drawing without a window gets its drawing objects made new.

#include "cad/base/cad_export.h"

class tCadEngine;

// True when the engine's window was cleared; false for an engine without one.
using tDrawingClearer = bool (*)(tCadEngine& engine);
CAD_EXPORT void cadSetDrawingClearer(tDrawingClearer clearer);
// Clears the drawing without offering to store it.
CAD_EXPORT void cadClearDrawing(tCadEngine& engine);
