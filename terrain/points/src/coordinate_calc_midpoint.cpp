// TERRAINMIDPOINT: a new point halfway between two picked points, at half
// their heights' sum.

#include "coordinate_calc_geometry.h"
#include "coordinate_calc_hook.h"
#include "coordinate_calc_new_point.h"
#include "coordinate_calc_report.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kDashes = "  -------------------------------------------------------";

// The first pick only arms the band. The second ends the pair, so the hook goes back to stage 1
// before anything can refuse it, and the next click starts a new pair whatever the outcome.
void Step(tCalcHook& hook, CCadWindow& cad, unsigned ref, const SURVCOORD& pick) {
    if (!terrainCalcPairPick(hook, cad, ref, pick))
        return;
    hook.stage = 1;
    hook.bandOn = false;
    // Compares references, not positions: two different points in one place still give a midpoint
    // there.
    if (ref == hook.lastPick) {
        InfoMessage("Midpoint calculated back to itself is undefined", terrainMainWindow());
        return;
    }
    GraphicalFamily& family = terrainFamilies().graphical;
    // terrainCalcMidPoint takes no arguments and reads slots 1 and 2, so both references must be
    // in place before the call.
    family.picked[0] = hook.lastPick;
    family.picked[1] = ref;
    terrainCalcMidPoint();
}

// Two prompts are enough, as Step keeps the stage at 1 or 2.
const tCalcCommand kMidPoint{{"Midpoint: Snap on start point", "Midpoint: Snap on end point"}, false, Step};

tCalcHook& Hook() {
    static tCalcHook hook(kMidPoint);
    return hook;
}

void ReportPoint(const SURVCOORD& rec) {
    terrainCalcReport("  %s  %9.3lf", terrainCalcPointColumns(rec).c_str(), rec.z);
}

}  // namespace

void terrainGraphicalMidPoint() {
    terrainCalcStartCommand("  MidPoint Calculations",
                            "  =====================", terrainGraphicalMidPointHook);
}

void terrainGraphicalMidPointHook(CCadWindow* cad, short code, double x, double y) {
    terrainCalcHookInput(Hook(), cad, code, x, y);
}

void terrainCalcMidPoint() {
    SURVCOORD a{}, b{};
    if (!terrainCalcPicked(1, a) || !terrainCalcPicked(2, b))
        return;
    GraphicalFamily& family = terrainFamilies().graphical;
    // The name is stepped on before the record is made; storing with takeName then keeps the name
    // the user accepted, from which the next midpoint steps on.
    dbfIncrString(family.nextName);
    // The mean height, never an interpolated one.
    const PNT_3D_record mid = terrainMidPoint(a, b);
    SURVCOORD rec = terrainCalcNewRecord(family.nextName, {mid.x, mid.y}, mid.z);
    if (!terrainCalcStorePoint(rec, true))
        return;
    terrainCalcReportBlank();
    terrainCalcReport("  Mid Point");
    ReportPoint(a);
    ReportPoint(b);
    terrainCalcReport("%s", kDashes);
    // Printed from rec after storing, so it shows any changes made in the dialog.
    ReportPoint(rec);
}
