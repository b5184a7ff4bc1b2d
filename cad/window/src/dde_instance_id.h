#pragma once
// The library's one DDE instance, shared by the service and the client verbs
// (0 when the DDE layer could not be started).

#include "platform/win/windefs.h"

DWORD cadDdeInstance();
