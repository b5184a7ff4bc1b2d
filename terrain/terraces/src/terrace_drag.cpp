#include "terrace_drag.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "terrace_shared.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kUnstorablePlace =
    "Large coordinate impossible for current projection.\nCheck your data or use Local projection.";

std::vector<PNT_2D_record>& Outline() {
    return terrainTerraceShared().dragOutline;
}

// (y, x) turned about (y0, x0) by the bearing whose sine and cosine are
// given: a direction of bearing 0 (along x) comes out at that bearing.
void RotateAbout(double& y, double& x, double y0, double x0, double sinA, double cosA) {
    const double dy = y - y0, dx = x - x0;
    y = y0 + dy * cosA + dx * sinA;
    x = x0 - dy * sinA + dx * cosA;
}

}  // namespace

TerraceDragState& terrainTerraceDragState() {
    static TerraceDragState state;
    return state;
}

void terrainTerraceDragReset() {
    terrainTerraceDragState() = {};
}

namespace {
// At load: every start of the terrace family clears the drag.
const bool g_dragResetAtTerraceStart = (terrainSetTerraceStartHook(&terrainTerraceDragReset), true);
}  // namespace

bool terrainTerraceDragOutlineFromPerimeter() {
    const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
    std::vector<PNT_2D_record> outline;
    outline.reserve(perimeter.size());
    for (unsigned ref : perimeter) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, ref))
            return false;
        outline.push_back({rec.x, rec.y});
    }
    Outline() = std::move(outline);
    return true;
}

void terrainTerraceDragMoveOutline() {
    TerraceDragState& s = terrainTerraceDragState();
    std::vector<PNT_2D_record>& outline = Outline();
    s.offsetY = s.cursorY - outline[0].y;
    s.offsetX = s.cursorX - outline[0].x;
    for (PNT_2D_record& p : outline) {
        p.y += s.offsetY;
        p.x += s.offsetX;
    }
}

void terrainTerraceDragTurnOutline() {
    TerraceDragState& s = terrainTerraceDragState();
    std::vector<PNT_2D_record>& outline = Outline();
    const PNT_2D_record pivot = outline[0];
    double distance = 0, bearing = 0;
    coreSurvJoin(pivot.y, pivot.x, s.cursorY, s.cursorX, distance, bearing);
    if (!(distance > 1e-9 * (std::fabs(pivot.y) + std::fabs(pivot.x) + 1)))
        return;
    const double step = bearing - s.totalRotation;
    s.totalRotation = bearing;
    s.stepSin = std::sin(-step);
    s.stepCos = std::cos(-step);
    for (std::size_t i = 1; i < outline.size(); ++i)
        RotateAbout(outline[i].y, outline[i].x, pivot.y, pivot.x, -s.stepSin, s.stepCos);
}

bool terrainMoveTerracePoints() {
    const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
    const std::vector<PNT_2D_record>& outline = Outline();
    SURVCOORD pivot{};
    if (perimeter.empty() || outline.empty() || !dbfGrabCoord(pivot, perimeter[0]))
        return false;
    const double dy = outline[0].y - pivot.y, dx = outline[0].x - pivot.x;
    const double pivotY = pivot.y + dy, pivotX = pivot.x + dx;
    const double a = terrainTerraceDragState().totalRotation;
    const double sinA = std::sin(a), cosA = std::cos(a);
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;

    const auto moving = [work](const SURVCOORD& rec) {
        return rec.work[0] != 0 && dbfCheckSurface(rec.surface, work) != 0;
    };
    const auto movedTo = [&](const SURVCOORD& rec) {
        SURVCOORD moved = rec;
        moved.y += dy;
        moved.x += dx;
        RotateAbout(moved.y, moved.x, pivotY, pivotX, sinA, cosA);
        moved.work[0] = 0;
        return moved;
    };

    // Escape is not read: a terrace moved in part would be torn apart.
    dbfDispStatus("Transforming terrace points (Esc to cancel)", 4);
    SURVCOORD rec{};
    // The site's limits taken once: every edit leaves them to be found again
    // by a scan of the whole database, which a walk without a window would
    // make at each start.
    RRect site{};
    dbfBuckLimit(&site, 0);
    // A place the projection cannot hold for one of the points keeps the
    // whole terrace where it was, told once rather than at every point.
    bool storable = true;
    for (unsigned ref = dbfStartCoord(rec, &site); ref != 0 && storable; ref = dbfNextCoord(rec, ref))
        storable = !moving(rec) || dbfCoordStorable(movedTo(rec));
    if (!storable) {
        dbfDispStatus("", 5);
        ErrorMessage(kUnstorablePlace, terrainMainWindow());
        return true;
    }
    // The last point met and left where it is: the edit packs the edited
    // point's bucket and may move the point into another block, so the walk
    // takes up again after this one. Points moved carry mark 0.
    unsigned before = 0;
    unsigned ref = dbfStartCoord(rec, &site);
    while (ref != 0) {
        if (moving(rec)) {
            dbfPlotPoint(ref, rec, 0);
            SURVCOORD moved = movedTo(rec);
            // A point the database still refuses (it says why) is left as
            // it was; the walk goes on past it.
            if (const unsigned stored = dbfEditCoord(moved, ref); stored != 0) {
                dbfPlotPoint(stored, moved, 1);
                if (before == 0) {
                    ref = dbfStartCoord(rec, &site);
                } else {
                    ref = before;
                    ref = dbfNextCoord(rec, ref);
                }
                continue;
            }
        }
        before = ref;
        ref = dbfNextCoord(rec, ref);
    }
    dbfDispStatus("", 5);
    return true;
}
