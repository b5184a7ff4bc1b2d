#pragma once
// The intelli-line passes over a work area: each point a pass takes joined
// to its nearest partner in each of eight directions within the pass's
// distance, unless the link would cross a line between other points.

#include <algorithm>
#include <cmath>

#include "core/geometry_records.h"

struct AutoLineFamily;
class tPreparedPolygon;

// Told of each line a pass adds as it is stored, from the point joined to its
// partner (survey x, y); pass counts from 0, feature is 1 for feature lines.
using AutoLineAdded = void (*)(const AutoLineFamily& family, int pass, int feature, PNT_2D_record from,
                               PNT_2D_record to);

// fence: the points joined from lie inside it (null: the whole area). False
// when Escape ended the work; the lines made until then stay.
bool terrainRunAutoLinePasses(AutoLineFamily& family, const RRect& area, const tPreparedPolygon* fence,
                              AutoLineAdded added);

// The direction sector (0 to 7) of a direction in (0, 2π]: sector 0 takes
// those above 15π/8 or up to π/8, sector k those above (2k − 1)π/8 and up
// to (2k + 1)π/8, each bound widened by its tolerance.
int terrainAutoLineSector(double direction);

// terrainAutoLineSector of coreGetAngle's direction of dx, dy.
int terrainAutoLineSectorByAngle(double dx, double dy);

// The sector of the direction from a point to one dx, dy from it, the same
// as terrainAutoLineSectorByAngle: told by the offset's quadrant and slope,
// the angle itself worked out only near a sector's bound. Inline, as every
// partner a pass finds takes it.
inline int terrainAutoLineSectorOf(double dx, double dy) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    // tan(π/8): the slope of the bound between an axis's sector and a diagonal's.
    constexpr double kSlope = 0.41421356237309503;
    // Far wider than the bounds' tolerances and the angle's rounding.
    const double margin = 1e-9 * (ax + ay);
    if (std::min(ax, ay) <= 1e-9 || std::fabs(ay - kSlope * ax) <= margin ||
        std::fabs(ax - kSlope * ay) <= margin)
        return terrainAutoLineSectorByAngle(dx, dy);
    // 0 by the x axis, 1 on the diagonal, 2 by the y axis, in the first quadrant.
    const int part = ay < kSlope * ax ? 0 : ax < kSlope * ay ? 2 : 1;
    if (dx > 0)
        return dy > 0 ? part : (8 - part) % 8;
    return dy > 0 ? 4 - part : 4 + part;
}
