// TERRAINLINELINE, a CAD hook on the calculations' picking protocol: two
// lines of two picks each, and a new point where they cross, its height run
// along the line "Height Interpolation" names. A line from a point to itself
// has no direction and parallel lines cross nowhere: both are refused.

#include "coordinate_calc_geometry.h"
#include "coordinate_calc_hook.h"
#include "coordinate_calc_new_point.h"
#include "coordinate_calc_report.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "intersect_interp_dlg.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kDashes = "  ----------------------------------------------------------";

// Two lines, each armed at its start and closed at its end; no band runs
// between them.
void Step(tCalcHook& hook, CCadWindow& cad, unsigned /*ref*/, const SURVCOORD& pick) {
    if (hook.stage == 1 || hook.stage == 3) {
        terrainCalcArm(hook, pick);
        return;
    }
    terrainCalcClose(hook, cad, pick);
    hook.bandOn = false;
    if (hook.stage == 2) {
        hook.stage = 3;
        return;
    }
    hook.stage = 1;
    terrainCalcIntersection();
}

const tCalcCommand kIntersection{
    {"Line Intersection: Snap on line 1 start point", "Line Intersection: Snap on line 1 end point",
     "Line Intersection: Snap on line 2 start point", "Line Intersection: Snap on line 2 end point"},
    true,
    Step};

tCalcHook& Hook() {
    static tCalcHook hook(kIntersection);
    return hook;
}

void ReportPoint(const SURVCOORD& rec) {
    terrainCalcReport("  %s  %12.3lf", terrainCalcPointColumns(rec).c_str(), rec.z);
}

}  // namespace

void terrainGraphicalIntersection() {
    terrainCalcStartCommand("  Intersection Calculations",
                            "  =========================", terrainGraphicalIntersectionHook);
}

void terrainGraphicalIntersectionHook(CCadWindow* cad, short code, double x, double y) {
    terrainCalcHookInput(Hook(), cad, code, x, y);
}

void terrainCalcIntersection() {
    SURVCOORD p[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!terrainCalcPicked(i + 1, p[i]))
            return;
    // A line of no length has no direction, and its height would divide by
    // its length.
    if (terrainSamePlace(p[0], p[1]) || terrainSamePlace(p[2], p[3])) {
        InfoMessage("Line Intersection: a line's start and end points are in the same place",
                    terrainMainWindow());
        return;
    }
    // Parallel lines have no crossing to offer, only a point at the origin.
    if (terrainLinesParallel(p[0], p[1], p[2], p[3])) {
        InfoMessage("Line Intersection: the two lines are parallel and do not cross", terrainMainWindow());
        return;
    }
    GraphicalFamily& family = terrainFamilies().graphical;
    dbfIncrString(family.nextName);
    const PNT_2D_record at = terrainLineCrossing(p[0], p[1], p[2], p[3]);
    double z = 0;
    if (terrainIntersectInterpDialog() == 1) {
        const int first = terrainIntersectInterpLine() == 0 ? 0 : 2;
        z = terrainHeightAlong(p[first], p[first + 1], at);
    }
    SURVCOORD rec = terrainCalcNewRecord(family.nextName, at, z);
    if (!terrainCalcStorePoint(rec, true))
        return;
    terrainCalcReportBlank();
    terrainCalcReport("  Two Line Intersection");
    for (const SURVCOORD& point : p)
        ReportPoint(point);
    terrainCalcReport("%s", kDashes);
    ReportPoint(rec);
}
