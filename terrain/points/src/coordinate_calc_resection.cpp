// TERRAINRESECTION: a new point from the directions to three picked points.
// Near the danger circle directions typed to whole seconds fix no point, so
// the geometry refuses it there, as it does two points in one place or three
// seen in one line.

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

// Runs on a pick but goes on only once terrainCalcThirdPick returns true. It then draws a line
// from this pick back to the first point and starts the calculation.
void Step(tCalcHook& hook, CCadWindow& cad, unsigned /*ref*/, const SURVCOORD& pick) {
    if (!terrainCalcThirdPick(hook, cad, pick))
        return;
    SURVCOORD first{};
    if (terrainCalcPicked(1, first))
        terrainCalcDrawLine(cad, pick, first, terrainState().defaultPen);
    terrainCalcResection();
}

const tCalcCommand kResection{
    {"Resection: Snap on start point", "Resection: Snap on next point", "Resection: Snap on last point"},
    false,
    Step};

// The static is built at the first call and the same object serves each later one, so what the
// hook holds lasts from click to click.
tCalcHook& Hook() {
    static tCalcHook hook(kResection);
    return hook;
}

// The default branch answers for the danger circle and for any other value, so call this only with
// a result that is a refusal.
const char* RefusalText(tResectionResult result) {
    switch (result) {
        case tResectionResult::kSamePlace:
            return "Resection: two of the points picked are in the same place";
        case tResectionResult::kInLine:
            return "Resection: the three points are seen in one line and fix no point";
        default:
            return "Resection: the new point lies on the danger circle through the three points and "
                   "cannot be fixed";
    }
}

void Refuse(tResectionResult result) {
    InfoMessage(RefusalText(result), terrainMainWindow());
}

}  // namespace

void terrainGraphicalResection() {
    terrainCalcStartCommand("  Resection Calculations",
                            "  ======================", terrainGraphicalResectionHook);
}

void terrainGraphicalResectionHook(CCadWindow* cad, short code, double x, double y) {
    terrainCalcHookInput(Hook(), cad, code, x, y);
}

// Each step returns early on failure, so a refused or cancelled resection stores, draws and
// reports nothing.
void terrainCalcResection() {
    SURVCOORD p[3] = {};
    // Picks are numbered from 1 and the array from 0, so pick 1 lands in p[0].
    for (int i = 0; i < 3; ++i)
        if (!terrainCalcPicked(i + 1, p[i]))
            return;
    // Asking for directions to points that cannot fix one would be in vain.
    if (terrainSamePlace(p[0], p[1]) || terrainSamePlace(p[1], p[2]) || terrainSamePlace(p[0], p[2])) {
        Refuse(tResectionResult::kSamePlace);
        return;
    }
    if (terrainResectionDetailDialog() != 1)
        return;
    GraphicalFamily& family = terrainFamilies().graphical;
    // This works on the family's own directions, so both the solver and the report lines below use
    // the values it leaves.
    terrainResectionUnwrap(family.directions);
    PNT_2D_record at{};
    if (const tResectionResult result = terrainResectionPoint(p[0], p[1], p[2], family.directions, at);
        result != tResectionResult::kSolved) {
        Refuse(result);
        return;
    }
    // The point is stored before anything is drawn or listed, because the lines and the last
    // report row take their figures from rec.
    SURVCOORD rec{};
    if (!terrainCalcStoreAt(at, rec))
        return;
    // Only the drawing depends on a CAD window; the report is written without one.
    if (CCadWindow* cad = terrainState().cad)
        for (const SURVCOORD& point : p)
            terrainCalcDrawLine(*cad, point, rec, family.constructionPen);
    terrainCalcReportBlank();
    terrainCalcReport("  Resection");
    // The strings behind c_str() are temporaries that live until the whole call ends, which is
    // long enough for the line to be formatted.
    for (int i = 0; i < 3; ++i)
        terrainCalcReport("  %s  %s", terrainCalcPointColumns(p[i]).c_str(),
                          terrainCalcDms(family.directions[i]).c_str());
    terrainCalcReport("%s", kDashes);
    terrainCalcReport("  %s", terrainCalcPointColumns(rec).c_str());
}
