#pragma once
// The CAD window's view put on one line of the point database, where a
// command shows the user a fault it found on that line.

#include "database/points/survey_coord.h"

// The view on the box of the point and the line's other end (its reference;
// the point alone when that cannot be read), each side of a box without width
// on an axis widened by 10 at both ends.
void terrainZoomToLine(const SURVCOORD& point, unsigned otherRef);
