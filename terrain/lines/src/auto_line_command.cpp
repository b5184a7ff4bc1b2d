// The intelli-line command: its settings, the work area (the view, or the
// fence's bounds), the break lines deleted first when asked, then the passes.

#include <memory>

#include "auto_line_dlg.h"
#include "auto_line_passes.h"
#include "auto_line_passes_display.h"
#include "cad/window/cad_window.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/surfaces.h"
#include "fence_sections.h"
#include "terrain/auto_lines.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The fence's polygon and bounds in place of the view when it loads; a
// fence that does not load is switched off.
void LoadFence(AutoLineFamily& family, RRect& area) {
    family.fenceLoaded = 0;
    if (family.useFence == 0)
        return;
    if (dbfGrabFence(terrainFenceSection(family.fenceName, false).c_str(), family.fence) <= 0) {
        family.useFence = 0;
        return;
    }
    family.fenceLoaded = 1;
    dbfPolyToRect(family.fence, &area);
    if (CCadWindow* cad = terrainState().cad)
        cad->gsZoomRect(area.minY, area.minX, area.maxY, area.maxX);
}

// Every break line of the points of the area on the surface (inside the
// fence), whichever end holds it; feature lines stay. False on Escape.
bool DeleteBreakLines(AutoLineFamily& family, const RRect& area, const tPreparedPolygon* fence) {
    dbfDispStatus("Deleting existing lines", 4);
    // Escape is polled at every point; the waiting messages need not run at
    // each of those polls, only every few milliseconds.
    const CPacedMessagePolls paced;
    bool finished = true;
    RRect window = area;
    SURVCOORD p{};
    for (unsigned ref = dbfStartCoord(p, &window); ref != 0; ref = dbfNextCoord(p, ref)) {
        if (dbfCheckSurface(p.surface, family.surface) != 0 &&
            (fence == nullptr || fence->Contains(PNT_2D_record{p.x, p.y}) != 0)) {
            for (const std::uint32_t other : p.lines)
                if (other != 0)
                    dbfDelLine(ref, other, 0, 0);
            for (const std::uint32_t other : p.shadows)
                if (other != 0)
                    dbfDelLine(ref, other, 0, 0);
        }
        if (dbfCheckEscape(family.escape, 1) != 0) {
            finished = false;
            break;
        }
    }
    dbfDispStatus(nullptr, 5);
    dbfRefresh();
    return finished;
}

}  // namespace

void terrainAutoLines() {
    AutoLineFamily& family = terrainFamilies().autoLine;
    if (!terrainCommandOpening(true, terrainInitAutoLineCommand, &family.escape))
        return;
    if (terrainAutoLineDialog() != 1)
        return;
    RRect area;
    dbfGetViewRect(area);
    LoadFence(family, area);
    std::unique_ptr<tPreparedPolygon> fence;
    if (family.fenceLoaded != 0)
        fence = std::make_unique<tPreparedPolygon>(family.fence);
    // The stores of a pass go from bucket to bucket.
    const CBulkBucketWrites bulk;
    if (family.deleteExisting != 0) {
        if (!DeleteBreakLines(family, area, fence.get()))
            return;
    } else if (dbfIsShowLine() == 0) {
        // The lines there are stay in sight while the new ones are drawn.
        dbfToggleLines();
        dbfRefresh();
        dbfToggleLines();
    }
    if (fence != nullptr)
        dbfDisplayFence(family.fence);
    dbfDispStatus("Generating lines (Esc to cancel)", 4);
    terrainRunAutoLinePasses(family, area, fence.get(), terrainDrawAutoLine);
    dbfDispStatus(nullptr, 5);
}
