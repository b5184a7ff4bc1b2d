// The road library's cursor on the terrain plan: a cross drawn exclusive-or, so
// that drawing it again at the same place takes it away.

#include "cad/window/cad_window.h"
#include "terrain/road_exports.h"
#include "terrain_state.h"

namespace {
constexpr double kHalfLength = 10;
constexpr int kRubberBandMode = 10, kNormalMode = 13;
}  // namespace

void terrainShowRoadCursor(short pen, double x, double y, int /*unused*/) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    cad->gsSetDrawMode(kRubberBandMode);
    cad->gsDisplayLine(x - kHalfLength, y, x + kHalfLength, y, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(x, y - kHalfLength, x, y + kHalfLength, pen, 1, 0.0f, nullptr);
    cad->gsSetDrawMode(kNormalMode);
}
