#pragma once
// The road window's arc in pixels, on the screen and on the printer alike:
// r is the distance from the centre to the start point, the box r high and
// r / ratio wide on either side of the centre; the arc runs from the start
// to the end point in the device's arc direction. The pen is the caller's.

#include "platform/gdi/dc.h"

void DrawRoadArc(CDC& dc, CPoint centre, CPoint start, CPoint end, int ratio);
