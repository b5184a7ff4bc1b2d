// TERRAINJOIN: the distance and direction from each pick to the next, in a
// box and in the report.

#include "coordinate_calc_geometry.h"
#include "coordinate_calc_hook.h"
#include "coordinate_calc_new_point.h"
#include "coordinate_calc_report.h"
#include "core/messages.h"
#include "database/points/point_records.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_state.h"

namespace {

void Join(tCalcHook& hook, const SURVCOORD& a, const SURVCOORD& b) {
    const tJoinFigures f = terrainJoinFigures(a, b);
    InfoMessage(terrainJoinBoxText(a, b, f).c_str(), terrainMainWindow());
    if (hook.chainPending) {
        terrainCalcReport("  Join(s) from %s", a.name);
        terrainCalcReport("     %s", terrainCalcPointColumns(a).c_str());
        hook.chainPending = false;
    }
    terrainCalcReport("     %s          %s  %.3lf", terrainCalcPointColumns(b).c_str(),
                      terrainCalcDms(f.direction).c_str(), f.distance);
}

// Each pick after the first is joined from the one before, until a right
// click or the end starts a new chain.
void Step(tCalcHook& hook, CCadWindow& cad, unsigned ref, const SURVCOORD& pick) {
    if (!terrainCalcPairPick(hook, cad, ref, pick))
        return;
    SURVCOORD previous{};
    if (ref == hook.lastPick)
        InfoMessage("Join calculated back to itself is undefined", terrainMainWindow());
    else if (dbfGrabCoord(previous, hook.lastPick))
        Join(hook, previous, pick);
    hook.lastPick = ref;
    terrainCalcRestartBand(hook, pick);
}

const tCalcCommand kJoin{{"Join: Snap on start point", "Join: Snap on next point"}, false, Step};

tCalcHook& Hook() {
    static tCalcHook hook(kJoin);
    return hook;
}

}  // namespace

void terrainGraphicalJoin() {
    terrainCalcStartCommand("  Join Calculations", "  =================", terrainGraphicalJoinHook);
}

void terrainGraphicalJoinHook(CCadWindow* cad, short code, double x, double y) {
    terrainCalcHookInput(Hook(), cad, code, x, y);
}
