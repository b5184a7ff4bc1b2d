// TERRAINPOLAR: a new point at the direction and distance from a picked base
// point, asked in "Polar from".

#include "coordinate_calc_hook.h"
#include "coordinate_calc_new_point.h"
#include "coordinate_calc_report.h"
#include "core/survey_functions.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Polar: Snap on base point";

// The polar command has no rubber band: each pick is a base point.
short g_savedSnap = 0;

}  // namespace

void terrainGraphicalPolar() {
    terrainCalcStartCommand("  Polar Calculations", "  ==================", terrainGraphicalPolarHook);
}

// Answers the codes itself instead of through a tCalcHook, since there is no stage or band to
// keep. Moves and right clicks fall to the default and do nothing.
void terrainGraphicalPolarHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
            g_savedSnap = terrainCalcTakeCursor(*cad);
            cad->gsSetPrompt(kPrompt);
            break;
        case kCodePoint: {
            SURVCOORD base{};
            if (const unsigned ref = terrainCalcPick(*cad, x, y, base); ref != 0) {
                // Slot 1 must hold the reference before the call, as terrainCalcPolar reads its
                // base point from there.
                terrainFamilies().graphical.picked[0] = ref;
                terrainCalcPolar();
            }
            // Set again whether or not a point was found or stored, so the next click can pick
            // another base point.
            cad->gsSetPrompt(kPrompt);
            break;
        }
        case kCodeEnd:
            terrainCalcReportBlank();
            terrainCalcGiveBackCursor(*cad, g_savedSnap);
            break;
        case kCodeSuspend:
            terrainCalcGiveBackCursor(*cad, g_savedSnap);
            break;
        case kCodeResume:
            // The snap mode is saved afresh, because the suspension gave the earlier one back and
            // it may have changed since.
            g_savedSnap = terrainCalcTakeCursor(*cad);
            cad->gsSetPrompt(kPrompt);
            break;
        default:
            break;
    }
}

void terrainCalcPolar() {
    SURVCOORD base{};
    // The order matters: the dialog is given the base point, so it is opened only once that has
    // been read. Any answer but 1 leaves without storing or reporting.
    if (!terrainCalcPicked(1, base) || terrainPolarDetailDialog(&base) != 1)
        return;
    const GraphicalFamily& family = terrainFamilies().graphical;
    PNT_2D_record at{};
    // Both positions go across first: a base at x 100, y 200 is passed as 200, 100, and the result
    // comes back into at.y and then at.x.
    coreSurvPolar(base.y, base.x, family.directions[0], family.distances[0], at.y, at.x);
    SURVCOORD rec{};
    if (!terrainCalcStoreAt(at, rec))
        return;
    terrainCalcReportBlank();
    terrainCalcReport("  Polar");
    terrainCalcReport("                                 %s", terrainCalcPointColumns(base).c_str());
    // Direction and distance are the values used for the calculation, while the name and the
    // position below come from the stored record, which the user may have changed in the dialog.
    terrainCalcReport("  %-16s to %-16s   %s %10.3lf", base.name, rec.name,
                      terrainCalcDms(family.directions[0]).c_str(), family.distances[0]);
    terrainCalcReport("                                 %s", terrainCalcPointColumns(rec).c_str());
}
