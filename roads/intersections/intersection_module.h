#pragma once
// What the intersection functions share of the road shell: the module's
// values and the window their messages are shown over.

#include "platform/win/windefs.h"

struct IntersectionValues;

IntersectionValues& intersectionValues();
// The main frame, or none before the library has one.
HWND intersectionOwner();
