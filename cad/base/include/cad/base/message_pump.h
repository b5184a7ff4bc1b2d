#pragma once
// Keeping the user interface alive during long work. Both pumps re-enter the
// message loop: callers must tolerate any window message, commands included,
// arriving inside them. User-interface thread only.

#include <functional>

#include "cad/base/cad_export.h"
#include "platform/ui/ui_defs.h"

// The filter of the library's modeless dialogs: it sees each message first
// and returns true when it took it (null: none).
CAD_EXPORT void cadSetModelessDialogFilter(std::function<bool(MSG&)> filter);

// At most once every kPumpInputInterval milliseconds, dispatches at most one
// waiting key press, one mouse move, one prompt-area message (1124 to 1129)
// and one message of the status bar the host handed to the library
// (cad_library.h). Always true.
inline constexpr DWORD kPumpInputInterval = 30;
CAD_EXPORT bool cadPumpInput();
// Dispatches every waiting message, each offered to the modeless-dialog
// filter first. A quit request is left posted for the main loop, and ends the
// pumping.
CAD_EXPORT void cadPumpAllMessages();
