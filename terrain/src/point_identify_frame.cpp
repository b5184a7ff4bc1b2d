/*
 * Brackets a point-picking hook: start and resume switch the snap mode and cursor, end and suspend
 * undo it, and terrainPickPoint turns a click into a point reference between the two. The mode to
 * give back lives in the caller's savedSnap, which must last from one call to the next.
 */
#include "point_identify_frame.h"

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/point_records.h"

bool terrainPointHookFrame(CCadWindow* cad, short code, short& savedSnap, const char* prompt) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            savedSnap = cad->gsSetSnapMode(0);
            cad->gsCursorSnapPoint();
            cad->gsSetPrompt(prompt);
            return true;
        case kCodeEnd:
        case kCodeSuspend:
            cad->gsSetPrompt("");
            // The snap before the cursor: restoring the cursor records the
            // snap in force, which the next start keeps.
            cad->gsSetSnapMode(savedSnap);
            cad->gsSetCursor(nullptr);
            cad->gsSetHoldStdPrompt(false);
            return true;
        // Other codes change nothing here, and false leaves them to the calling hook.
        default:
            return false;
    }
}

unsigned terrainPickPoint(CCadWindow* cad, double first, double second, SURVCOORD& rec, NAMEFILT* filter) {
    // The record takes the vertical value first, so the click's two values are swapped here;
    // gsSetCurrCoord below takes the horizontal one first again.
    const unsigned ref =
        dbfFindClosest(PNT_3D_record{second, first, 0}, filter, filter != nullptr ? 1 : 0, 1);
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return 0;
    cad->gsSetCurrCoord(rec.y, rec.x);
    return ref;
}
