#pragma once
// The terrace drag: the terrace's outline moved with the mouse as an
// exclusive-or rubber band, then turned about its first perimeter point,
// and at the last click every marked terrace point moved in the database.

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "point_edit_frame.h"

// 1 moving, 2 rotating, 3 waiting for the answer to "Rotate terrace".
enum TerraceDragPhase : int {
    kTerraceDragMoving = 1,
    kTerraceDragRotating = 2,
    kTerraceDragAsking = 3,
};

// Positions are survey (y, x): y across, x up.
struct TerraceDragState {
    int phase = kTerraceDragMoving;
    double cursorY = 0, cursorX = 0;  // the last cursor or clicked position
    double offsetY = 0, offsetX = 0;  // the translation of the last step
    double totalRotation = 0;         // bearing turned so far while rotating, radians
    double stepSin = 0, stepCos = 1;  // of minus the last rotation step
    PointHookSnap snap;               // the user's CAD snap, given back at the end
};

TerraceDragState& terrainTerraceDragState();
// The state as at the start, no rotation; the terrace commands' initialiser
// calls it.
void terrainTerraceDragReset();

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
// The drag's translation and rotation applied to every marked work-surface
// point, each once; the CAD function ended first. A place the projection
// cannot hold for any of them moves none, told once.
void terrainTransformTerracePoints();
