#pragma once
// Where a line meets the arcs of a polyline, kept as points to look at: a
// check of the arc crossing the polyline conversions use.

#include "core/geometry_records.h"

struct PolylineRead;

// Points START and END at the line's ends and one at each meeting with an
// arc (DEBUG1, DEBUG2, ...), all on surface 1 at height 0, the meetings
// joined in turn by feature lines; true when any meeting was stored.
bool polyStoreBulgeMeetings(const PolylineRead& line, PNT_2D_record start, PNT_2D_record end);
