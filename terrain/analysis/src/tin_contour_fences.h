#pragma once
// The polyfences the contours leave out: preloaded as rectangles for a cheap
// first test, each polygon read again only for a point inside its rectangle.

#include "core/geometry_records.h"

// Replaces the contour family's fence list with one FenceCheck per selected
// fence name.
void terrainPreloadContourFences();
// Drops the fence list and the selected names.
void terrainForgetContourFences();
// Whether the point (survey x, y) lies inside one of the preloaded polyfences.
bool terrainContourExcluded(const PNT_2D_record& point);
