// TERRAINMULTPOLYTODTM's hook: the crossing line's two points, a rubber band
// from the first to the cursor; the second point converts the polylines the
// line crosses and ends the command.

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "point_edit_frame.h"
#include "poly_to_dtm_crossing_command.h"
#include "terrain/cad_to_dtm.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kFirstPrompt = "Indicate first point of crossing selection";
constexpr const char* kSecondPrompt = "Indicate second point of crossing selection";
constexpr int kXorDrawing = 10;
constexpr int kNormalDrawing = 13;

// Points are the window's (x across, y up).
struct CrossingInput {
    // 1 while the first point is awaited, 2 once it is taken and the band follows the cursor.
    int state = 1;
    PNT_2D_record first{};
    PNT_2D_record second{};
    PNT_2D_record cursor{};
    // Whether the band from first to cursor is on the screen now. It must match what is drawn, or
    // the next exclusive-or pass would leave a stray line instead of erasing one.
    bool rubberShown = false;
    PointHookSnap snap;
};

// One static record holds the input between hook calls, which lets a suspended command resume with
// its first point and cursor.
CrossingInput& Input() {
    static CrossingInput input;
    return input;
}

void DrawLine(CCadWindow* cad, PNT_2D_record a, PNT_2D_record b) {
    cad->gsDisplayLine(a.x, a.y, b.x, b.y, terrainState().defaultPen, 1, 0.0f, nullptr);
}

// Exclusive-or drawing: drawn once more, the band is gone.
void ShowRubberBand(CCadWindow* cad, bool show) {
    CrossingInput& in = Input();
    // A repeated request must not draw, since a second pass would turn the band to the opposite of
    // what was asked.
    if (in.rubberShown == show)
        return;
    cad->gsSetDrawMode(kXorDrawing);
    // Erasing needs the same end points as drawing, so callers hide the band before they change
    // first or cursor.
    DrawLine(cad, in.first, in.cursor);
    cad->gsSetDrawMode(kNormalDrawing);
    in.rubberShown = show;
}

const char* Prompt(int state) {
    return state == 1 ? kFirstPrompt : kSecondPrompt;
}

void TakePoint(CCadWindow* cad, PNT_2D_record at) {
    CrossingInput& in = Input();
    // In snap mode the position is adjusted first and passed back to the window, so both the band
    // and the crossing search start from the snapped point.
    if (terrainIsSnapMode() != 0) {
        pointSnapPosition(*cad, at.x, at.y);
        cad->gsSetCurrCoord(at.x, at.y);
    }
    if (in.state == 1) {
        // All three points start equal, so the band has no length until the cursor moves.
        in.first = in.second = in.cursor = at;
        in.state = 2;
        cad->gsSetPrompt(kSecondPrompt);
        return;
    }
    // The band goes before the lasting line is drawn; hiding it also puts normal drawing mode
    // back.
    ShowRubberBand(cad, false);
    in.second = at;
    DrawLine(cad, in.first, in.second);
    terrainPolyToDTMCrossing(in.first, in.second);
}

void terrainMultPolyToDTMHook(CCadWindow* cad, short code, double x, double y) {
    CrossingInput& in = Input();
    const bool snapping = terrainIsSnapMode() != 0;
    switch (code) {
        case kCodeStart:
            in.state = 1;
            // Cleared without drawing: a new command begins with no band of its own to erase.
            in.rubberShown = false;
            cad->gsSetDrawMode(kNormalDrawing);
            pointHookBegin(*cad, in.snap, kFirstPrompt, snapping);
            break;
        case kCodeMove:
            if (in.state == 2) {
                // The old band is erased at the old cursor, then drawn at the new one. Moving from
                // (5, 5) to (8, 2) redraws the line to (5, 5) before cursor changes.
                ShowRubberBand(cad, false);
                in.cursor = {x, y};
                ShowRubberBand(cad, true);
            }
            break;
        case kCodePoint:
            TakePoint(cad, {x, y});
            break;
        // A right press drops the first point, so the selection starts over without leaving the
        // command.
        case kCodeRightDown:
            ShowRubberBand(cad, false);
            in.state = 1;
            cad->gsSetPrompt(kFirstPrompt);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            ShowRubberBand(cad, false);
            pointHookFinish(*cad, in.snap);
            // Only an end resets the state. A suspend keeps it, so a resume in state 2 shows the
            // band again and asks for the second point.
            if (code == kCodeEnd)
                in.state = 1;
            break;
        case kCodeResume:
            if (in.state == 2)
                ShowRubberBand(cad, true);
            pointHookBegin(*cad, in.snap, Prompt(in.state), snapping);
            break;
        default:
            break;
    }
}

}  // namespace

// The hook is installed only when the command opening succeeds.
void terrainMultPolyToDTM() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    terrainState().cad->FunctionHook(terrainMultPolyToDTMHook);
}
