/*
 * Draws one stored line at once in the CAD window; pass and feature serve directly as indexes into
 * the family's pens and line types, so callers must keep them in range.
 */
#include "auto_line_passes_display.h"

#include "cad/window/cad_window.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainDrawAutoLine(const AutoLineFamily& family, int pass, int feature, PNT_2D_record from,
                         PNT_2D_record to) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    // Survey y runs across the window.
    cad->gsDisplayLine(from.y, from.x, to.y, to.x, family.passPens[pass],
                       static_cast<short>(family.lineTypes[feature]), 0.0f, nullptr);
}
