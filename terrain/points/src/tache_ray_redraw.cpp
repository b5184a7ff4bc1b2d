// The rays are display lines drawn by the site display's repaint, so a zoom
// or pan draws them again for the new view and nothing of them is stored.

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "tache_ray_state.h"
#include "terrain/tache_rays.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainTacheRaysRedraw(_bsRECT* rect) {
    CCadWindow* cad = terrainState().cad;
    GraphicalFamily& family = terrainFamilies().graphical;
    const TacheRayState& rays = terrainTacheRayState();
    // The latch stays set after an Escape: no more rays for this command.
    if (cad == nullptr || rect == nullptr || family.escape != 0 || !rays.running)
        return;
    // The painted rectangle runs across (y) by left and right, up (x) by
    // bottom and top.
    RRect window;
    window.minY = rect->left;
    window.maxY = rect->right;
    window.minX = rect->bottom;
    window.maxX = rect->top;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfNameFilter(rec.name, rays.filter[0]))
            cad->gsDisplayLine(rays.stationY, rays.stationX, rec.y, rec.x, family.constructionPen, 1, 0.0f,
                               nullptr);
        // Escape with the command running ends it, from inside the poll.
        if (dbfCheckEscape(family.escape, 1) || !rays.running)
            break;
    }
}
