#pragma once
// The system's millisecond counter that pacing and waits are measured by. It
// wraps after 49.7 days, so compare ticks by unsigned difference, never by
// order. Tests put their own counter here.

#include "platform/win/windefs.h"

extern DWORD (*cadTickSource)();

// Milliseconds of a steady clock, from cadTickSource.
DWORD cadTickCount();
// The steady clock cadTickSource starts with.
DWORD cadSystemTickCount();
