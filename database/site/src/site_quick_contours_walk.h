#pragma once
// The walk of quick contours over the points of a window: for each point
// of a contoured surface, each of its own lines cut on both sides, Escape
// polled before each point and between the sides.

#include <functional>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

class tSiteQuickPolygons;

// side(surface's pen pass, a, b, za, zb) for each directed side; second is
// true for the second surface's pass.
using tSiteQuickSide = std::function<void(bool second, unsigned a, unsigned b, double za, double zb)>;

// The points are walked and kept in points, and the far end of each line read there.
void SiteWalkQuickContours(int& escape, RRect window, unsigned short surface, unsigned short secondSurface,
                           bool withSecond, tSiteQuickPolygons& points, const tSiteQuickSide& side);
