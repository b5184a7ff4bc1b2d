#pragma once
// How long work notices the user: pauses that keep the windows alive, looks at
// the key presses waiting in the queue (Escape above all), the program-wide
// switch that suspends user breaks, and the end of the program.

#include "cad/base/cad_export.h"

// Waits hundredths of a second while every waiting message is dispatched.
CAD_EXPORT void cadDelay(int hundredths);
// 0 while breaks are suspended; else takes one waiting key press out of the
// queue: 1 when it is Escape, otherwise it is translated and dispatched (0).
CAD_EXPORT int cadPollEscape();
// 1 when the key press waiting first in the queue is Escape; it stays there.
CAD_EXPORT int cadEscapePending();
// 1 when any key press waits in the queue; it stays there.
CAD_EXPORT int cadKeyPending();

// While set, the user's break is not looked for (a dialog or a walk that must
// not be cut short runs).
CAD_EXPORT void cadSetBreakSuspended(bool on);
CAD_EXPORT bool cadBreakSuspended();

// Ends the program: the quit message with code -1 posted, and WM_QUIT with -1
// sent to the host's frame.
CAD_EXPORT void cadQuitApplication();
