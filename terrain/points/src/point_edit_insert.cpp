// The insert command's hook: a new point where the user clicks, proposed in
// "Point Details" and named on from the last one stored.

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "point_edit_frame.h"
#include "point_proposal_dialog.h"
#include "terrain/point_edit.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Indicate position for new point";
PointHookSnap gSnap;
// Kept while the library is loaded: the next proposal starts from the last.
unsigned short gSurface = 1;
double gHeight = 0;

}  // namespace

void terrainInsertPoint() {
    pointCommandStart(terrainInsertPointHook);
}

void terrainInsertPointHook(CCadWindow* window, short code, double h, double v) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            // With terrain snap off the picks use the CAD window's own snaps.
            pointHookBegin(*window, gSnap, kPrompt, terrainIsSnapMode() != 0);
            return;
        case kCodePoint:
            break;
        default:
            pointHookFrame(*window, code, gSnap, kPrompt);
            return;
    }
    pointSnapPosition(*window, h, v);
    double height = gHeight;
    if (terrainIsAutoInterp() != 0) {
        const TerrainState& s = terrainState();
        height = dbfCalcHeight(h, v, s.interpSurface, s.interpDistance);
    }
    SURVCOORD rec;
    dbfPackStruct(terrainFamilies().point.nextName, h, v, height, gSurface, rec);
    pointStoreProposal(rec, gSurface);
    // The dialog's answers are the record the next proposal starts from.
    gHeight = rec.z;
    window->gsSetPrompt(kPrompt);
}
