#pragma once
// Editing the PI alignment with the mouse on the CAD window: the input
// functions the graphical commands hook, and what they keep between inputs.
// One function runs at a time.

class CCadWindow;

// The hooks: code and the window's point (the PI's Y across, X up).
void GraphicalInsertHook(CCadWindow* cad, short code, double y, double x);
void GraphicalDeleteHook(CCadWindow* cad, short code, double y, double x);
void GraphicalEditHook(CCadWindow* cad, short code, double y, double x);
void GraphicalMoveHook(CCadWindow* cad, short code, double y, double x);

enum class MovePart : int { PI = 0, CurveStart = 1, CurveEnd = 2 };

struct GraphicalEditState {
    // The CAD snap the user had when the function started, given back at its end.
    short savedSnap = 0;
    // Move: picking (1) or dragging (2) what part.
    int movePhase = 1;
    MovePart movePart = MovePart::PI;
    // The radius the drag gave the moved curve.
    double dragRadius = 0.0;
};

GraphicalEditState& graphicalEdit();
