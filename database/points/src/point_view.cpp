/*
 * Forwards redraw, help text and zoom limit requests to the CAD window, and drops them when there
 * is none.
 */
#include "point_view.h"

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/database_app.h"

void dbfSetViewDirty() {
    if (CCadWindow* cad = dbfCadWindow())
        cad->gsSetViewDirty(true);
}

void dbfShowSnapText(const char* text) {
    if (CCadWindow* cad = dbfCadWindow()) {
        cad->gsSetHelpText(text);
        cad->gsSetHoldStdPrompt(true);
    }
}

void dbfSetZoomAllLimits(const RRect& limits) {
    // The limits are passed as maxY, minX, minY, maxX, not in pairs.
    if (CCadWindow* cad = dbfCadWindow())
        cad->gsSetZoomAllMyLimits(limits.maxY, limits.minX, limits.minY, limits.maxX);
}
