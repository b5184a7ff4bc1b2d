#pragma once
// The colour the road window draws a pen number in.

#include "platform/gdi/gdi_defs.h"

// The CAD pen of the number's low byte; a negative number takes pen 1. Black
// when no CAD window is open.
COLORREF RoadPenColour(int pen);
