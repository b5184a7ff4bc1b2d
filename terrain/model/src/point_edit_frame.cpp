/*
 * Gives the point hooks a common start, end and pick on the CAD window. The user's snap mode is
 * saved on start or resume and restored on end or suspend, so a begin needs its finish. Picks
 * translate between the window's h and v and the survey record's y and x.
 */
#include "point_edit_frame.h"

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/site/site_points.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

void pointCommandStart(tInputFunction hook) {
    if (terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        terrainState().cad->FunctionHook(hook);
}

void pointHookBegin(CCadWindow& window, PointHookSnap& snap, const char* prompt, bool picksPoints) {
    // gsSetSnapMode returns the mode it replaces, so switching the snap off is also how the user's
    // mode is read; a hook that does not pick points puts it back at once.
    snap.saved = window.gsSetSnapMode(0);
    if (picksPoints)
        window.gsCursorSnapPoint();
    else
        window.gsSetSnapMode(snap.saved);
    window.gsSetPrompt(prompt);
}

void pointHookFinish(CCadWindow& window, const PointHookSnap& snap) {
    window.gsSetPrompt("");
    // The snap first: restoring the cursor records the snap it shows, which
    // the next start saves.
    window.gsSetSnapMode(snap.saved);
    window.gsSetCursor(nullptr);
    window.gsSetHoldStdPrompt(false);
}

bool pointHookFrame(CCadWindow& window, short code, PointHookSnap& snap, const char* prompt) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            pointHookBegin(window, snap, prompt);
            return true;
        case kCodeEnd:
        case kCodeSuspend:
            pointHookFinish(window, snap);
            return true;
        default:
            return false;
    }
}

void pointHookGiveBackSnap(CCadWindow& window, const PointHookSnap& snap) {
    window.gsSetSnapMode(snap.saved);
}

unsigned pointPick(CCadWindow& window, double h, double v, SURVCOORD& rec, NAMEFILT* filter) {
    // The record takes x first, and the window's v is x: a click at h 200, v 100 searches at x
    // 100, y 200.
    const unsigned ref = dbfFindClosest(PNT_3D_record{v, h, 0}, filter, filter != nullptr ? 1 : 0, 1);
    if (ref == 0)
        return 0;
    SURVCOORD found{};
    if (!dbfGrabCoord(found, ref))
        return 0;
    rec = found;
    window.gsSetCurrCoord(rec.y, rec.x);
    return ref;
}

void pointSnapPosition(CCadWindow& window, double& h, double& v) {
    if (terrainIsSnapMode() == 0)
        return;
    SURVCOORD found{};
    if (pointPick(window, h, v, found) != 0) {
        h = found.y;
        v = found.x;
    }
}
