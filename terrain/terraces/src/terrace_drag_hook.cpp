/*
 * Turns CAD input into the two steps of a terrace drag, moving and then turning, and finally has
 * the points moved in the database. Starting the drag fills the outline and installs the hooks;
 * the input hook then passes cursor positions and clicks to the shared drag state, whose phase
 * decides whether they move the outline, turn it or are ignored. On each cursor move the outline
 * is erased at its old place before it changes and drawn again after. Answering No to the
 * question, or clicking while turning, ends the drag and moves the points.
 */
#include "terrace_drag_hook.h"

#include <vector>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "platform/ui/message_box.h"
#include "point_edit_frame.h"
#include "terrace_drag.h"
#include "terrace_shared.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kInvertMode = 10;
constexpr int kNormalMode = 13;

constexpr const char* kMovePrompt = "Indicate new terrace position";
constexpr const char* kRotatePrompt = "Indicate rotation for terrace";

// The user's CAD snap, given back at the end.
PointHookSnap& Snap() {
    static PointHookSnap snap;
    return snap;
}

// Drawing the outline a second time at the same place takes it away.
void DrawOutline(CCadWindow& cad) {
    terrainTerraceDrawOutline(kInvertMode, terrainFamilies().terrace.perimPen);
    cad.gsSetDrawMode(kNormalMode);
}

void SnapSetup(CCadWindow& cad, const char* prompt) {
    pointHookBegin(cad, Snap(), prompt, terrainIsSnapMode() != 0);
}

void CursorMoved(CCadWindow& cad, double h, double v) {
    TerraceDragState& s = terrainTerraceDragState();
    // The message box handles messages while it is open, so a cursor move can still arrive; it
    // must not shift the outline then.
    if (s.phase == kTerraceDragAsking)
        return;
    // This erases the old outline, so it has to come before the points change.
    DrawOutline(cad);
    s.cursorY = h;
    s.cursorX = v;
    if (s.phase == kTerraceDragMoving)
        terrainTerraceDragMoveOutline();
    else
        terrainTerraceDragTurnOutline();
    DrawOutline(cad);
}

void Clicked(CCadWindow& cad, double h, double v) {
    TerraceDragState& s = terrainTerraceDragState();
    if (s.phase == kTerraceDragAsking)
        return;
    if (terrainIsSnapMode() != 0) {
        SURVCOORD found{};
        // A picked point replaces the click with its own position; when nothing is picked the raw
        // click stands.
        if (pointPick(cad, h, v, found, &terrainTerraceShared().pickFilter) != 0) {
            h = found.y;
            v = found.x;
        }
    }
    s.cursorY = h;
    s.cursorX = v;
    if (s.phase == kTerraceDragMoving) {
        // A snapped click may lie off the last cursor position: the outline
        // is shown where the terrace will go.
        DrawOutline(cad);
        terrainTerraceDragMoveOutline();
        DrawOutline(cad);
        // Turning works by the difference from this total, so it starts at 0: bearings of 0.5 and
        // then 0.7 turn the outline by 0.5 and then 0.2.
        s.totalRotation = 0;
        // Set before the box opens, so that input arriving meanwhile is ignored.
        s.phase = kTerraceDragAsking;
        if (MessageBox(terrainMainWindow(), "Rotate terrace", "Rotate", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            cad.gsSetCurrCoord(h, v);
            s.phase = kTerraceDragRotating;
            cad.gsSetPrompt(kRotatePrompt);
            return;
        }
    } else {
        // The turn leaves the outline's first point in place, so terrainMoveTerracePoints can
        // still take the shift from that point and the angle from the total rotation.
        terrainTerraceDragTurnOutline();
    }
    cad.gsSetPrompt("");
    terrainTransformTerracePoints();
}

}  // namespace

void terrainTerraceStartDrag() {
    CCadWindow* cad = terrainState().cad;
    // The outline gets one entry for each perimeter point, so refusing an empty perimeter also
    // keeps back() below valid.
    if (cad == nullptr || terrainTerraceShared().perimeter.empty() || !terrainTerraceDragOutlineFromPerimeter())
        return;
    const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    cad->gsSetCurrCoord(outline.back().y, outline.back().x);
    int& escape = terrainFamilies().terrace.escape;
    dbfCheckEscape(escape, 1);
    escape = 0;
    // The first cursor move begins by erasing, so the outline must already be on the screen.
    DrawOutline(*cad);
    dbfSetRedrawHook(terrainTerraceDragRedraw);
    cad->FunctionHook(terrainTerraceDragHook);
}

void terrainTerraceDragHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    TerraceDragState& s = terrainTerraceDragState();
    const bool outlined = !terrainTerraceShared().dragOutline.empty();
    switch (code) {
        case kCodeStart:
            s.phase = kTerraceDragMoving;
            SnapSetup(*cad, kMovePrompt);
            break;
        case kCodeMove:
            if (outlined)
                CursorMoved(*cad, x, y);
            break;
        case kCodePoint:
            if (outlined)
                Clicked(*cad, x, y);
            break;
        case kCodeRightDown:
            cad->gsEndFunc();
            break;
        case kCodeEnd:
            dbfSetRedrawHook(nullptr);
            pointHookFinish(*cad, Snap());
            break;
        // Unlike the end, a suspension leaves the redraw hook in place, so a repaint still shows
        // the outline.
        case kCodeSuspend:
            pointHookFinish(*cad, Snap());
            break;
        case kCodeResume:
            // The phase survives a suspension, so a drag stopped while turning goes on turning.
            SnapSetup(*cad, s.phase == kTerraceDragMoving ? kMovePrompt : kRotatePrompt);
            break;
        default:
            break;
    }
}

void terrainTerraceDragRedraw(_bsRECT*) {
    if (CCadWindow* cad = terrainState().cad)
        DrawOutline(*cad);
}

void terrainTransformTerracePoints() {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
        cad->gsSetPrompt("");
    }
    dbfSetRedrawHook(nullptr);
    // The move is tested first, so the points are moved even without a CAD window.
    if (terrainMoveTerracePoints() && cad != nullptr)
        cad->gsRefresh();
}

void terrainTerraceDrawOutline(int drawMode, int pen) {
    CCadWindow* cad = terrainState().cad;
    const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    if (cad == nullptr) {
        return;
    }
    // The mode is left set for the caller to put back, as DrawOutline does. The outline is not
    // closed here: four points give three lines, and fewer than two give none.
    cad->gsSetDrawMode(drawMode);
    // The screen's across is the y of a point.
    for (std::size_t i = 1; i < outline.size(); ++i) {
        cad->gsDisplayLine(outline[i - 1].y, outline[i - 1].x, outline[i].y, outline[i].x, pen & 0xff, 1,
                           0.0f, nullptr);
    }
}
