#pragma once
// The verbs through which a macro talks to the user and to the host program:
// messages, waits, points and values asked of the user, menus and the file
// dialog, the prompt and help texts, the host's windows and programs started,
// and the macro dump flag. Each file registers its own verbs.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"

// How long WAIT waits for a number of seconds: at most 300 seconds, nothing
// for 0 or less.
CAD_EXPORT int macWaitMilliseconds(double seconds);

// The side menu's proposed answer: the items joined with commas, up to the
// first empty one, while the text is shorter than the menu's width (the item
// that takes it past the width is still offered).
CAD_EXPORT std::string cadSideMenuAnswer(const std::vector<std::string>& items);
