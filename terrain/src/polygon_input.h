#pragma once
// Starting the polygon input for one of its uses, after the command
// opening, and what stops the loops of the procedures it hands polygons to.

#include "polygon_state.h"

void terrainStartPolygonInput(tPolygonUse use);
// For the loops of a polygon's procedure: Escape pressed (which ends the
// polygon input when that runs).
bool terrainPolygonEscaped();
