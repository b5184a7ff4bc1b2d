#pragma once
// The owner of the library's message boxes: the main frame handed over at
// start-up (null before: the calling thread's main window).

#include "platform/win/windefs.h"

HWND mapMessageOwner();
// The error box ("Error") over the main frame.
void mapError(const char* text);
