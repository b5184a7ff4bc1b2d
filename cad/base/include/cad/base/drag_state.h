#pragma once
// The library-wide drag state of the mouse: what a press and the moves after
// it are doing (moving or copying the selection, scaling, dragging a handle,
// a box), with the points the constraints and the release need.

#include "cad/base/cad_export.h"

class tCadView;

// Modes the window's button handlers act on.
inline constexpr int kDragNone = 0;
inline constexpr int kDragBoxFollows = 2;  // the drag box moves with the cursor
inline constexpr int kDragBoxTurns = 3;    // the drag box turns about the anchor
inline constexpr int kDragPress = 5;       // a press that may select
inline constexpr int kDragMoveSelection = 6;
inline constexpr int kDragRotate = 7;
inline constexpr int kDragScale = 8;
inline constexpr int kDragBox = 9;
inline constexpr int kDragMoveMarked = 10;  // transform commands: the move begins at once
inline constexpr int kDragNodePress = 14;   // a node handle is pressed
inline constexpr int kDragHandle = 15;

struct tDragState {
    int mode = kDragNone;
    tCadView* window = nullptr;
    double anchorX = 0, anchorY = 0;        // the fixed point of the drag (drawing units)
    double referenceX = 0, referenceY = 0;  // the reference point of scaling
    double pressX = 0, pressY = 0;          // where the button went down
    bool control = false;                   // Control was held at the press
    bool shift = false;                     // Shift was held at the press
    // The box of modes 2 and 3 as it lies while the cursor is on the anchor (drawing units).
    double boxMinX = 0, boxMinY = 0, boxMaxX = 0, boxMaxY = 0;
    double startAngle = 0;            // degrees, of rotations
    double offsetX = 0, offsetY = 0;  // the displacement shown (modes 6 and 15)
    double rotationCos = 1, rotationSin = 0;
    double scaleX = 1, scaleY = 1;
    int step = 0;  // counts the steps of one mode

    int GetMode() const { return mode; }
    // A new mode restarts the step count; mode 0 forgets the window.
    void SetMode(int newMode, tCadView* owner) {
        if (newMode != mode)
            step = 0;
        mode = newMode;
        window = newMode != kDragNone ? owner : nullptr;
        if (newMode == kDragNone)
            step = 0;
    }
};
CAD_EXPORT tDragState& cadDragState();

// With Shift held while the selection moves, scales or a handle is dragged,
// keeps the cursor on the constrained position (drawing units, in and out).
CAD_EXPORT void cadApplyShiftConstraint(double& x, double& y, bool shiftDown);
