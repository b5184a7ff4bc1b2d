// The snap and cursor handling every graphical alignment function shares.

#include "horizontal/graphical_snap.h"

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "horizontal/graphical_edit.h"
#include "terrain/terrain_toggles.h"

// One state for all the graphical functions, made at the first call and kept between inputs.
GraphicalEditState& graphicalEdit() {
    static GraphicalEditState state;
    return state;
}

void TakeOverSnap(CCadWindow& cad) {
    // Setting the mode returns the one before it. A second call without giving the snap back would
    // save 0 over the user's mode.
    graphicalEdit().savedSnap = cad.gsSetSnapMode(0);
}

void SnapToSurveyPoint(CCadWindow& cad, double& y, double& x) {
    if (terrainIsSnapMode() == 0)
        return;
    // The database's points are in the survey sense: its y runs across.
    SURVCOORD rec{};
    const unsigned ref = dbfFindClosest(PNT_3D_record{x, y, 0}, nullptr, 0, 1);
    // With no point found or its record unreadable, y and x keep the picked position and the
    // cursor stays.
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return;
    y = rec.y;
    x = rec.x;
    cad.gsSetCurrCoord(y, x);
}

void PointSnapCursorOrUserSnap(CCadWindow& cad) {
    if (terrainIsSnapMode() != 0)
        cad.gsCursorSnapPoint();
    else
        cad.gsSetSnapMode(graphicalEdit().savedSnap);
}

void EndGraphicalFunction(CCadWindow& cad) {
    // Relies on an earlier TakeOverSnap, as savedSnap starts at 0.
    cad.gsSetSnapMode(graphicalEdit().savedSnap);
    cad.gsSetCursor(nullptr);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}
