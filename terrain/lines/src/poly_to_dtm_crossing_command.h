#pragma once
// The polylines a line drawn in the CAD window crosses, and their conversion
// at heights rising from one to the next, asked in a dialog and reported.

#include "core/geometry_records.h"

class UI_LIST;

// For each visible polyline the segment p-q crosses, a CrossedPolyline of the
// start vertex of the crossed edge nearest p and that crossing's distance
// from p, in order of distance.
void terrainFindCrossedPolylines(PNT_2D_record p, PNT_2D_record q, UI_LIST& list);
// Ends the hook, then asks the heights and converts the crossed polylines.
void terrainPolyToDTMCrossing(PNT_2D_record p, PNT_2D_record q);
