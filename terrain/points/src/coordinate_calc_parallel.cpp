// TERRAINPARALLEL: where the lines from the first pick to the second and from
// the second to the third meet once each is moved aside by its offset.

#include <cmath>

#include "coordinate_calc_geometry.h"
#include "coordinate_calc_hook.h"
#include "coordinate_calc_new_point.h"
#include "coordinate_calc_report.h"
#include "core/messages.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kDashes = "  --------------------------------------------";
// A crossing farther than this from the middle point is taken for nearly
// parallel lines rather than a survey.
constexpr double kFarthest = 1000 + (1000 * 1e-12 + 1e-12);

void Step(tCalcHook& hook, CCadWindow& cad, unsigned /*ref*/, const SURVCOORD& pick) {
    if (terrainCalcThirdPick(hook, cad, pick))
        terrainCalcParallel();
}

const tCalcCommand kParallel{
    {"Parallel Intersection: Snap on start point", "Parallel Intersection: Snap on next point",
     "Parallel Intersection: Snap on last point"},
    false,
    Step};

tCalcHook& Hook() {
    static tCalcHook hook(kParallel);
    return hook;
}

}  // namespace

void terrainGraphicalParallelLine() {
    terrainCalcStartCommand("  Parallel Calculations",
                            "  =====================", terrainGraphicalParallelHook);
}

void terrainGraphicalParallelHook(CCadWindow* cad, short code, double x, double y) {
    terrainCalcHookInput(Hook(), cad, code, x, y);
}

void terrainCalcParallel() {
    SURVCOORD a{}, b{}, c{};
    if (!terrainCalcPicked(1, a) || !terrainCalcPicked(2, b) || !terrainCalcPicked(3, c))
        return;
    // A line of no length has no direction to move it aside by.
    if (terrainSamePlace(a, b) || terrainSamePlace(b, c)) {
        InfoMessage("Parallel Intersection: a line's start and end points are in the same place",
                    terrainMainWindow());
        return;
    }
    // Lines in one line move aside into parallel lines that cross nowhere;
    // the origin given for them passes the distance check near it.
    if (terrainLinesParallel(a, b, b, c)) {
        InfoMessage("Parallel Intersection: the two lines run in one line and their offsets do not cross",
                    terrainMainWindow());
        return;
    }
    if (terrainParallelDetailDialog() != 1)
        return;
    const GraphicalFamily& family = terrainFamilies().graphical;
    const double o1 = family.distances[0], o2 = family.distances[1];
    const PNT_2D_record at = terrainParallelPoint(a, b, c, o1, o2);
    if (std::hypot(at.x - b.x, at.y - b.y) > kFarthest) {
        ErrorMessage("Data looks a little suspect", terrainMainWindow());
        return;
    }
    SURVCOORD rec{};
    if (!terrainCalcStoreAt(at, rec))
        return;
    terrainCalcReportBlank();
    terrainCalcReport("  Parallel Offset Intersection");
    terrainCalcReport("  %s  %.3lf", terrainCalcPointColumns(a).c_str(), o1);
    terrainCalcReport("  %s  %.3lf/%.3lf", terrainCalcPointColumns(b).c_str(), o1, o2);
    terrainCalcReport("  %s  %.3lf", terrainCalcPointColumns(c).c_str(), o2);
    terrainCalcReport("%s", kDashes);
    terrainCalcReport("  %s", terrainCalcPointColumns(rec).c_str());
}
