#pragma once
// The coordinate transformation of a drawing from the open project's Lo
// system to another central meridian (same datum, projection and hemisphere),
// behind an opaque handle. Points are passed as y then x, as the projection
// calls take them. Each call returns non-zero when it succeeded.

#include "platform/win/windefs.h"

// A transformation to the central meridian given, written to the handle; 0
// (null handle) when the meridian is outside -180 to 180. The window is the
// owner of any question; none is asked.
int vlkInitTransform(void** handle, int centralMeridian, HWND window);
// Accepts the area the points will come from (two opposite corners): 0 when
// a corner cannot be converted.
int vlkInitCoordTransform(void* handle, double y1, double x1, double y2, double x2);
// The point in the new system; 0, outputs untouched, when it cannot be converted.
int vlkTransformCoord(void* handle, double y, double x, double* newY, double* newX);
// Null is ignored.
void vlkFreeTransform(void* handle);
