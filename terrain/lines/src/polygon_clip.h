#pragma once
// Deleting the filtered points inside a polygon (within a height range) or
// outside it, then laying the database out again for the points left. The
// polygon: survey sense, its last vertex repeating its first.

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct NAMEFILT;

// A polygon of no area has no inside: clipping outside it would take every
// point away.
bool terrainPolygonEnclosesNothing(CArray<PNT_2D_record>& polygon);
// The clip as its settings say, drawing off the points it deletes; after an
// outside clip that left fewer points (but some), askResize is asked whether
// to resize the database (true: resize).
void terrainClipPolygonPoints(CArray<PNT_2D_record>& polygon, const NAMEFILT& filter, bool (*askResize)());
