#pragma once
// The arc through a point as the CAD window runs it: the range picked, the
// arc drawn through the cursor, the string bent at the click.

#include "core/geometry_records.h"

class CCadWindow;

// Picks the range and starts the hook; 0 always.
int stringsArcBegin();

// The CAD input hook of the arc (world across, up).
void stringsArcHook(CCadWindow* cad, short code, double x, double y);

// Bends the string of the edit state through a, p and b about the centre
// (direction 1: bearings growing from a to b) and brings its family along.
void stringsArcApply(const PNT_2D_record& a, const PNT_2D_record& p, const PNT_2D_record& b,
                     const PNT_2D_record& centre, int direction);
