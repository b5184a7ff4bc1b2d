#pragma once
// The polylines a drawn line crosses, nearest its first point first, and
// their conversion at heights rising from one to the next. Points are the
// window's world points (x across, y up).

#include "core/geometry_records.h"

class UI_LIST;

// -1, 0 or 1 as the first element's distance lies below, at or above the second's.
int terrainCompareCrossingDistance(void* first, void* second);
// For each visible polyline the segment p-q crosses, a PointElement of the
// start vertex of the crossed edge nearest p and that crossing's distance
// from p, in order of distance.
void terrainFindCrossedPolylines(PNT_2D_record p, PNT_2D_record q, UI_LIST& list);
// Ends the hook, then asks the heights and converts the crossed polylines.
void terrainPolyToDTMCrossing(PNT_2D_record p, PNT_2D_record q);
