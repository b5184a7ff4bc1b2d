#pragma once
// Tablet points in a CAD window: a point moves the cursor to it, or, made
// with a button that has a tablet menu command and far enough from the point
// that last ran one, runs that command as if typed.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/input/digitiser.h"

class CCadWindow;

// Handles one tablet point (tablet counts) for the window.
CAD_EXPORT void cadOnDigitize(const tDigitPoint& point, CCadWindow& window);
// The point (drawing units) that last ran a command, and when (milliseconds).
CAD_EXPORT const tDigitPoint& cadLastCommandPoint();
CAD_EXPORT std::uint32_t cadLastCommandTime();
// Starts again as at load time: no command has run.
CAD_EXPORT void cadResetTabletCommands();
