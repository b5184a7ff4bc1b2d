// The water outline drawn on the screen as it is tracked.

#include "cad/window/cad_window.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

// Serves as the trace's stretch callback, so the outline appears piece by piece while it is still
// being followed. Without a CAD window nothing is drawn and the trace carries on. Each end is
// passed y first.
void DrawStretch(const PNT_2D_record& a, const PNT_2D_record& b) {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr)
        cad->gsDisplayLine(a.y, a.x, b.y, b.x, terrainState().defaultPen, 0, 0.0f, nullptr);
}

}  // namespace

int terrainDamTrackWaterLevel(double& level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter,
                              const CArray<unsigned>& perimeterRefs, CArray<PNT_2D_record>& outline, int& ray,
                              std::FILE* work) {
    return terrainDamTraceWaterLevel(level, start, perimeter, perimeterRefs, outline, ray, work, DrawStretch);
}
