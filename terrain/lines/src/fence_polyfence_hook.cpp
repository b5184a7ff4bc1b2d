// The polyfence command and its hook: clicks pick lines, the polygon found
// is drawn and saved under a name.

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "fence_polyfence.h"
#include "point_edit_frame.h"
#include "terrain/fences.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "PolyFence: Indicate inside desired polygon near a line";

FenceCommands& State() {
    return terrainFamilies().point.fences;
}

// A click that finds no line or no closed polygon gives its own message and returns with the hook
// still in place, so the user can click again. A polygon that is found is drawn first, so it is in
// view when it is saved under a name.
void Pick(CCadWindow* cad, const PNT_2D_record& p) {
    CArray<PNT_2D_record> polygon;
    switch (terrainPolyFenceAt(p, polygon)) {
        case PolyFenceTrace::kNoLine:
            ErrorMessage("No line near indicated position", terrainMainWindow());
            return;
        case PolyFenceTrace::kNoPolygon:
            ErrorMessage("Unable to gather polygon points", terrainMainWindow());
            return;
        case PolyFenceTrace::kFound:
            break;
    }
    dbfDisplayFence(polygon);
    terrainSavePolyFence(polygon);
    cad->gsSetPrompt(kPrompt);
}

// Clicks pick lines, not the window's snaps.
void StartPicking(CCadWindow* cad) {
    // The mode that was set before is kept in the shared state, from where pointHookFinish
    // receives it when picking stops.
    State().snap.saved = cad->gsSetSnapMode(0);
    cad->gsCursorSnapLine();
    cad->gsSetPrompt(kPrompt);
}

}  // namespace

void terrainPolyFenceDefine() {
    if (!terrainCommandOpening(true))
        return;
    CCadWindow* cad = terrainState().cad;
    // The user has to click near a line, so hidden lines are switched on and the view is refreshed
    // before picking begins. They are not switched off again here.
    if (!dbfIsShowLine()) {
        dbfToggleLines();
        cad->gsRefresh();
    }
    cad->FunctionHook(terrainPolyFenceHook);
}

// Suspend is handled like the end, and resume like the start, so another command does not run with
// the snap mode set for picking. Each start must be matched by one finish, or the saved mode would
// be overwritten by the picking mode.
void terrainPolyFenceHook(CCadWindow* window, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            StartPicking(window);
            break;
        case kCodePoint:
            // The window's across is the survey y.
            Pick(window, PNT_2D_record{y, x});
            break;
        case kCodeEnd:
        case kCodeSuspend:
            pointHookFinish(*window, State().snap);
            break;
        default:
            break;
    }
}
