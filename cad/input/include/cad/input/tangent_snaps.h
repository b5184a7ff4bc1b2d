#pragma once
// The perpendicular ('P') and tangent ('T') snaps: each click under such a
// snap records what it was near (a line, or a circle for arcs and
// construction circles), and once the command has all its points the
// recorded snaps correct them: the ends of a line, the point of a circle of
// given centre, or the centre of a circle of given radius. Points are drawing
// units.

#include "cad/base/cad_export.h"

class tCadView;

struct tSnapSlot {
    int snap = 0;     // 0 none, 1 perpendicular, 2 tangent
    int element = 0;  // 0 none, 3 a line, 4 a circle
    double px = 0, py = 0;
    double g[3] = {};  // a line's normal form a x + b y = c, or a circle's centre and radius
};

// One state for the whole library; it holds no data of a window, the bound
// window only owns its warning boxes.
struct CAD_EXPORT tSnapState {
    int lineMode = 0;
    int circleMode = 0;
    int pickIndex = 0;
    int arcMode = 0;
    int circleFirstPoint = 0;
    int freeTangent = 0;  // the tangent snap is allowed whatever is drawn
    tSnapSlot slots[3];
    tCadView* window = nullptr;

    void Bind(tCadView* view) {
        if (view != nullptr)
            window = view;
    }
    // Clears the modes, the flags and the slots; the binding stays.
    void Reset() {
        tCadView* bound = window;
        *this = tSnapState();
        window = bound;
    }
    // A line starts: its first point is picked next.
    void Restart() {
        Reset();
        lineMode = 1;
    }
    // A circle starts: the click that follows fills the first slot.
    void StartCircle() {
        Reset();
        circleMode = 1;
    }
    void StartArc() { arcMode = 1; }
    void SetSecondPick() { pickIndex = 1; }
    void SetCircleFirstPoint(int on) { circleFirstPoint = on != 0; }
    void SetMode(int freeTangentMode) { freeTangent = freeTangentMode != 0; }
    // Whether a snap letter set by a macro or the user may stand now. A
    // warning box says why not; the caller then frees the cursor ('F').
    bool Validate(char letter) const;
};
CAD_EXPORT tSnapState& cadSnapState();
// Clears the state as at its making (library shutdown, a change of view).
// It is not deleted: a running command may still hold it.
CAD_EXPORT void cadFreeSnapState();

// Before a click: a perpendicular snap without a line, or a tangent snap
// without a line or circle, falls back to no snap ('F').
CAD_EXPORT void cadUpdateSnapState(tCadView& window);
// Records the snap of a click at a point: 1 when done or not needed, 0 when
// nothing lies near (the click is asked again).
CAD_EXPORT int cadSnapTangentPerp(tCadView& window, double x, double y);
// Corrects the first and second point of a line by the recorded snaps:
// 0, or -1 when they cannot be met.
CAD_EXPORT int cadResolveTangentSnap(double& fx, double& fy, double& sx, double& sy);
// Corrects the point of a circle about (cx, cy) by the snap of its click
// (the first slot): 0, or -1 when the snap cannot be met.
CAD_EXPORT int cadResolveCircleSnap(double cx, double cy, double& sx, double& sy);
// The centre of the circle of the radius through or tangent to what the two
// picks snapped to (the first slot belongs to the first pick), returned in
// the first pick: 0, or -1 when there is no such circle.
CAD_EXPORT int cadResolveTangentCircle(double& fx, double& fy, double sx, double sy, double radius);
// 1 when any slot holds a tangent snap, else 0.
CAD_EXPORT int cadAnyTangentSnap();
