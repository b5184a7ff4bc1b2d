#pragma once
// How a mouse drag across the 3D view moves its camera settings.

#include "view3d_settings.h"

// A left drag by (dx, dy) pixels in a width by height view: a full width
// turns 360 degrees, a full height tilts 90; the rotation wraps into
// 0..359 and the inclination stops at 0 and 90.
void ViewTurnByDrag(ViewParams& view, int dx, int dy, int width, int height);
// A right drag: a full width moves the eye 1 across, a full height 1 up
// (screen down is view down), each held in -1..1.
void ViewPanByDrag(ViewParams& view, int dx, int dy, int width, int height);
