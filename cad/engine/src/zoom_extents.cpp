/*
 * Picks the selection's extents or those of the whole drawing; the host's limits play no part in
 * the first.
 */
#include "cad/engine/zoom_extents.h"

#include "cad/engine/cad_engine.h"
#include "cad/store/drawing_extents.h"

CadRect cadGetZoomExtents(tCadEngine& engine, bool selected) {
    if (selected)
        return cadSelectionExtents(engine);
    CadRect extents = cadObjectsExtents(engine, true);
    const tZoomAllLimits& limits = engine.zoomAllLimits;
    if (limits.own) {
        // Two opposite corners take in the whole box.
        extents.ExtendToPoint(limits.minX, limits.minY);
        extents.ExtendToPoint(limits.maxX, limits.maxY);
    }
    return extents;
}
