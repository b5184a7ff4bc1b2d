#pragma once
// The library-wide drag state of the mouse: what a press and the moves after
// it are doing (moving or copying the selection, scaling, dragging a handle,
// a box), with the points the constraints and the release need.

#include "cad/base/cad_export.h"

class tCadView;

// Modes the window's button handlers act on.
inline constexpr int kDragNone = 0;
inline constexpr int kDragBoxFollows = 2;  // the drag box moves with the cursor
inline constexpr int kDragPress = 5;       // a press that may select
inline constexpr int kDragMoveSelection = 6;
inline constexpr int kDragScale = 8;
inline constexpr int kDragBox = 9;
inline constexpr int kDragHandle = 15;

struct tDragState {
    int mode = kDragNone;
    tCadView* window = nullptr;
    double anchorX = 0, anchorY = 0;        // the fixed point of the drag (drawing units)
    double referenceX = 0, referenceY = 0;  // the reference point of scaling
    double pressX = 0, pressY = 0;          // where the button went down
    bool control = false;                   // Control was held at the press
    // The box of mode 2 as it lies while the cursor is on the anchor (drawing units).
    double boxMinX = 0, boxMinY = 0, boxMaxX = 0, boxMaxY = 0;
};
CAD_EXPORT tDragState& cadDragState();

// With Shift held while the selection moves, scales or a handle is dragged,
// keeps the cursor on the constrained position (drawing units, in and out).
CAD_EXPORT void cadApplyShiftConstraint(double& x, double& y, bool shiftDown);

// Drag mode 2 for the window: the box (drawing units, as it lies while the
// cursor is on the anchor) follows the cursor until the drag ends.
CAD_EXPORT void cadBeginBoxDrag(tCadView* window, double anchorX, double anchorY, double minX, double minY,
                                double maxX, double maxY);
CAD_EXPORT void cadEndDrag();
