// The move command's hook: a picked point, then its new position.

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/site/site_points.h"
#include "point_edit_frame.h"
#include "terrain/point_edit.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

PointHookSnap gSnap;
// 1: a point to move is wanted, 2: its new position.
int gState = 1;
SURVCOORD gPicked{};

const char* Prompt() {
    return gState == 1 ? "Snap on point to move" : "Indicate new position for point";
}

// Back to picking a point: the CAD snap off again, as at the start.
void PickNext(CCadWindow& window) {
    gState = 1;
    window.gsSetSnapMode(0);
    window.gsCursorSnapPoint();
    window.gsSetPrompt(Prompt());
}

void Pick(CCadWindow& window, double h, double v) {
    const unsigned ref = pointPick(window, h, v, gPicked);
    if (ref == 0)
        return;
    dbfPlotPoint(ref, gPicked, 0);
    terrainFamilies().point.selected = ref;
    gState = 2;
    // Without terrain snap the new position may use the CAD window's snaps.
    if (terrainIsSnapMode() != 0)
        window.gsCursorSnapPoint();
    else
        pointHookGiveBackSnap(window, gSnap);
}

// Only the position changes: name, height, surface and lines stay. A
// position the database refuses (it says why) leaves the point where it was.
void Place(CCadWindow& window, double h, double v) {
    pointSnapPosition(window, h, v);
    SURVCOORD moved = gPicked;
    moved.y = h;
    moved.x = v;
    unsigned ref = dbfEditCoord(moved, terrainFamilies().point.selected);
    if (ref != 0)
        gPicked = moved;
    else
        ref = terrainFamilies().point.selected;
    dbfPlotPoint(ref, gPicked, 1);
    PickNext(window);
}

// The point waiting to be placed is shown highlighted only while the hook runs.
void Highlight(int mode) {
    if (gState == 2)
        dbfPlotPoint(terrainFamilies().point.selected, gPicked, mode);
}

}  // namespace

void terrainMovePoint() {
    pointCommandStart(terrainMovePointHook);
}

void terrainMovePointHook(CCadWindow* window, short code, double h, double v) {
    switch (code) {
        case kCodeStart:
            gState = 1;
            pointHookBegin(*window, gSnap, Prompt());
            break;
        case kCodeResume:
            Highlight(0);
            pointHookBegin(*window, gSnap, Prompt(), gState == 1 || terrainIsSnapMode() != 0);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            Highlight(1);
            pointHookFinish(*window, gSnap);
            break;
        case kCodePoint:
            if (gState == 1)
                Pick(*window, h, v);
            else
                Place(*window, h, v);
            window->gsSetPrompt(Prompt());
            break;
        case kCodeRightDown:
            if (terrainFamilies().point.selected != 0)
                dbfPlotPoint(terrainFamilies().point.selected, gPicked, 1);
            PickNext(*window);
            break;
        default:
            break;
    }
}
