#pragma once
// The system's millisecond counter that pacing and waits are measured by. It
// wraps after 49.7 days, so compare ticks by unsigned difference, never by
// order. Tests put their own counter here.

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

extern CAD_EXPORT DWORD (*cadTickSource)();

// Milliseconds of a steady clock, from cadTickSource.
CAD_EXPORT DWORD cadTickCount();
// The steady clock cadTickSource starts with.
CAD_EXPORT DWORD cadSystemTickCount();
