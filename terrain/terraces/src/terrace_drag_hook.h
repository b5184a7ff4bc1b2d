#pragma once
// The terrace drag's CAD side: the outline drawn as an exclusive-or rubber
// band that follows the mouse, the clicks, the "Rotate terrace" question and
// the hooks installed on the CAD window and the site display.

#include "cad/window/cad_window.h"

struct _bsRECT;

// After the terrace's perimeter was traced into the shared perimeter (its
// points marked): the outline filled from it, the cursor on its last point,
// Escape cleared, the outline drawn and both drag hooks installed. Nothing
// without a perimeter whose points can all be read.
void terrainTerraceStartDrag();

// The CAD input hook: codes 1 start, 2 cursor moved, 3 point, 5 right button
// down, 7 end, 8 suspend, 9 resume; x and y are the CAD's (survey y, x).
void terrainTerraceDragHook(CCadWindow* cad, short code, double x, double y);
// The site display's redraw hook: the outline drawn again where it stands.
void terrainTerraceDragRedraw(_bsRECT* rect);
// The CAD function ended, then the terrace points moved as the drag left
// them and the view redrawn.
void terrainTransformTerracePoints();

// The drag outline drawn in the CAD draw mode with the pen's low byte, a
// line between each pair of consecutive points.
void terrainTerraceDrawOutline(int drawMode, int pen);
