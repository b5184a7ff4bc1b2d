/*
 * Passes each batch of traced segments straight to the CAD window, keeping none itself.
 */
#include "tin_contour_track_display.h"

#include "cad/window/cad_window.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainDrawContourSegments(short count, const double* ends) {
    // With no CAD window the batch is dropped silently.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplaySegments(count, ends, terrainFamilies().contour.contPen, 1, 0.0f, nullptr);
}
