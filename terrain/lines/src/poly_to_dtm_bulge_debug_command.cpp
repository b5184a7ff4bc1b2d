// DebugTestBulgeIntersections: where a line drawn by two picks meets the arcs
// of a polyline, each meeting stored as a point of surface 1, the meetings
// joined in turn by feature lines, with the line's two ends beside them.

#include "cad/window/cad_window.h"
#include "database/points/surfaces.h"
#include "poly_to_dtm_bulge_debug.h"
#include "poly_to_dtm_convert_cad.h"
#include "poly_to_dtm_geometry.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_state.h"

namespace {

constexpr short kPolyline = 36;

bool Pick(CCadWindow& cad, const char* prompt, PNT_2D_record& at) {
    return cad.gsGetPointFromUser(prompt, &at.x, &at.y) == 0;
}

}  // namespace

void DebugTestBulgeIntersections() {
    if (!terrainCommandOpening(true) || dbfValidSurface(1) == 0)
        return;
    CCadWindow& cad = *terrainState().cad;
    PNT_2D_record pick{}, start{}, end{};
    if (!Pick(cad, "Indicate polyline", pick) || !Pick(cad, "Indicate line start", start) ||
        !Pick(cad, "Indicate line end", end))
        return;
    PolylineRead line;
    if (cad.gsNearestPrim(kPolyline, pick.x, pick.y) != kPolyline || !polyReadPolyline(cad, line))
        return;
    if (polyStoreBulgeMeetings(line, start, end))
        cad.gsRefresh();
}
