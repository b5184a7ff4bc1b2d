#pragma once
// The road the fast cross sections lay along the picked line.

#include "core/geometry_records.h"

// The current road rebuilt as the straight line from start to end (points as
// the CAD window gives them: x across, y up), with a chainage every interval
// and one on the end point, then extracted.
void terrainFastSectionRoad(const PNT_2D_record& start, const PNT_2D_record& end);
