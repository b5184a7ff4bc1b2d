#pragma once
// The terrace drag: the terrace's outline moved with the mouse as an
// exclusive-or rubber band, then turned about its first perimeter point,
// and at the last click every marked terrace point moved in the database.
// The CAD hook that drives it is terrace_drag_hook's.

#include "core/geometry_records.h"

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
};

TerraceDragState& terrainTerraceDragState();
// The state as at the start, no rotation; the terrace commands' initialiser
// calls it.
void terrainTerraceDragReset();

// The outline filled from the shared perimeter's points; false, the outline
// as it was, when one of them cannot be read.
bool terrainTerraceDragOutlineFromPerimeter();
// The outline moved so that its first point lies at the state's cursor.
void terrainTerraceDragMoveOutline();
// The outline turned about its first point until the total rotation is the
// bearing from there to the state's cursor. A cursor on the first point has
// no bearing: the rotation stays as it is.
void terrainTerraceDragTurnOutline();
// The drag's translation and rotation applied to every marked work-surface
// point, each once. A place the projection cannot hold for any of them moves
// none, told once. False when there was nothing to move (no perimeter or
// outline), else the points were walked and the view wants redrawing.
bool terrainMoveTerracePoints();
