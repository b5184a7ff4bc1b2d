#pragma once
// The perpendicular ('P') and tangent ('T') snaps of lines: each click under
// such a snap records what it was near, and once both points of a line are in
// the line is corrected to be perpendicular or tangent to it. Points are
// drawing units.

#include "cad/base/cad_export.h"

class tCadView;

struct tSnapSlot {
    int snap = 0;     // 0 none, 1 perpendicular, 2 tangent
    int element = 0;  // 0 none, 3 a line, 4 a circle
    double px = 0, py = 0;
    double g[3] = {};  // a line's normal form a x + b y = c, or a circle's centre and radius
};

struct tSnapState {
    int lineMode = 0;
    int pickIndex = 0;
    tSnapSlot slots[3];

    void Reset() { *this = tSnapState(); }
    // A line starts: its first point is picked next.
    void Restart() {
        Reset();
        lineMode = 1;
    }
    void SetSecondPick() { pickIndex = 1; }
    // Whether a snap letter set by a macro or the user may stand now: 'P'
    // and 'T' only for the second point of a line (no circle or arc command
    // takes these snaps here). A warning box says why not; the caller then
    // frees the cursor ('F').
    bool Validate(char letter) const;
};
CAD_EXPORT tSnapState& cadSnapState();

// Before a click: a perpendicular snap without a line, or a tangent snap
// without a line, falls back to no snap ('F').
CAD_EXPORT void cadUpdateSnapState(tCadView& window);
// Records the snap of a click at a point: 1 when done or not needed, 0 when
// nothing lies near (the click is asked again).
CAD_EXPORT int cadSnapTangentPerp(tCadView& window, double x, double y);
// Corrects the first and second point of a line by the recorded snaps:
// 0, or -1 when they cannot be met.
CAD_EXPORT int cadResolveTangentSnap(double& fx, double& fy, double& sx, double& sy);
