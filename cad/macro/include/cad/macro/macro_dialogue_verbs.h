#pragma once
// The verbs through which a macro talks to the user and to the host program:
// messages, waits, points and values asked of the user, menus and the file
// dialog, the prompt and help texts, the host's windows and programs started,
// and the macro dump flag. Each file registers its own verbs.

#include "cad/base/cad_export.h"

// How long WAIT waits for a number of seconds: at most 300 seconds, nothing
// for 0 or less.
CAD_EXPORT int macWaitMilliseconds(double seconds);
