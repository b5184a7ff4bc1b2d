#include "terrace_shared.h"

#include <cmath>
#include <cstring>

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "terrain_state.h"

TerraceShared& terrainTerraceShared() {
    static TerraceShared shared;
    return shared;
}

namespace {

// A point the database's walk of the window meets: inside it, edges
// included, and on a surface the walk shows (the temporary surface's copies
// are not).
bool InWindow(const RRect& window, const SURVCOORD& rec) {
    auto slack = [](double v) { return std::fabs(v) * 1e-12 + 1e-12; };
    return dbfGetSurfaceStatus(static_cast<unsigned short>(rec.surface & 0xFF), static_cast<char>(0xFF)) !=
               0 &&
           rec.y >= window.minY - slack(window.minY) && rec.y <= window.maxY + slack(window.maxY) &&
           rec.x >= window.minX - slack(window.minX) && rec.x <= window.maxX + slack(window.maxX);
}

// The same point: a moved record keeps its own fields.
bool SamePoint(const SURVCOORD& a, const SURVCOORD& b) {
    return std::memcmp(a.name, b.name, sizeof a.name) == 0 && a.y == b.y && a.x == b.x && a.z == b.z &&
           a.surface == b.surface;
}

}  // namespace

unsigned terrainTerraceRemoveInWindow(unsigned ref, SURVCOORD& rec, const RRect& window, unsigned* follow) {
    SURVCOORD followed{};
    const bool following =
        follow != nullptr && *follow != 0 && *follow != ref && dbfGrabCoord(followed, *follow);
    const unsigned removed = ref;
    ref = dbfRemCoordGrabNext(ref, rec);
    // Only the bucket's last point moves, into the removed one's place.
    SURVCOORD now{};
    if (following && (!dbfGrabCoord(now, *follow) || !SamePoint(now, followed)))
        *follow = removed;
    while (ref != 0 && !InWindow(window, rec))
        ref = dbfNextCoord(rec, ref);
    return ref;
}

void terrainTerraceDrawOutline(int drawMode, int pen) {
    CCadWindow* cad = terrainState().cad;
    const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    if (cad == nullptr) {
        return;
    }
    cad->gsSetDrawMode(drawMode);
    // The screen's across is the y of a point.
    for (std::size_t i = 1; i < outline.size(); ++i) {
        cad->gsDisplayLine(outline[i - 1].y, outline[i - 1].x, outline[i].y, outline[i].x, pen & 0xff, 1,
                           0.0f, nullptr);
    }
}
