#pragma once
// The intelli-line passes over a work area: each point a pass takes joined
// to its nearest partner in each of eight directions within the pass's
// distance, unless the link would cross a line between other points.

#include "core/geometry_records.h"

struct AutoLineFamily;
class tPreparedPolygon;

// fence: the points joined from lie inside it (null: the whole area). False
// when Escape ended the work; the lines made until then stay.
bool terrainRunAutoLinePasses(AutoLineFamily& family, const RRect& area, const tPreparedPolygon* fence);

// The direction sector (0 to 7) of a direction in (0, 2π]: sector 0 takes
// those above 15π/8 or up to π/8, sector k those above (2k − 1)π/8 and up
// to (2k + 1)π/8, each bound widened by its tolerance.
int terrainAutoLineSector(double direction);

// The sector of the direction from a point to one dx, dy from it, the same
// as terrainAutoLineSector of coreGetAngle's direction: told by the offset's
// quadrant and slope, the angle itself worked out only near a sector's bound.
int terrainAutoLineSectorOf(double dx, double dy);
