#pragma once
// Starting the polygon input for one of its uses, after the command
// opening, and what the procedures it hands polygons to share.

#include "core/geometry_records.h"
#include "platform/win/array.h"
#include "polygon_state.h"

struct NAMEFILT;

void terrainStartPolygonInput(tPolygonUse use);
// For the loops of a polygon's procedure: Escape pressed (which ends the
// polygon input when that runs).
bool terrainPolygonEscaped();
// The point filter the procedure works with, asked with the pages it does
// not use (filter-sheet page bits) reset and hidden; false on Cancel.
bool terrainAskPolygonFilter(NAMEFILT& filter, unsigned hiddenPages);
// The polygon's bounding rectangle, widened by 10, with its status shown.
RRect terrainPolygonBounds(CArray<PNT_2D_record>& polygon);
