/*
 * Asks whether to go on where the design leaves the ground, and marks the place if the answer is
 * to stop. The position and the Yes to All answer are kept in the shared grid volume family, so
 * the marker can read the position back at redraw and later questions can be skipped.
 */
#include "grid_volume_perimeter_messages.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainGroundErrorMarker(_bsRECT* /*rect*/) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    // The remembered position is (y, x): the window's across and up.
    const double h = f.errorMarkerY - 1.4142;
    // The leader runs 2 units diagonally, 1.4142 back on both axes, and the text starts at its far
    // end.
    const double v = f.errorMarkerX - 1.4142;
    const int pen = terrainState().defaultPen;
    cad->gsDisplayLine(f.errorMarkerY, f.errorMarkerX, h, v, pen, 1, 0.0f, nullptr);
    cad->gsDisplayText("ERROR", h, v, pen, 0, 0, -52.92f, 0.0f, nullptr, false, false);
}

int terrainConfirmDesignBeyondGround(double y, double x) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    if (f.yesToAll)
        return 1;
    const int answer = dbfYesToAllMessagebox(
        "The design surface extends beyond the ground surface extents. Continuing will use an interpolated "
        "point. We suggest you correct the ground surface. Do you want to continue?",
        "Insufficient ground data");
    if (answer == 2)
        f.yesToAll = true;
    // Yes to All comes through here as well, so it also answers the present question.
    if (answer != 0)
        return 1;
    f.errorMarkerY = y;
    f.errorMarkerX = x;
    dbfSetErrorRedrawHook(terrainGroundErrorMarker);
    return 0;
}
