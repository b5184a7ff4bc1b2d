// The fast long section's picking: a start point, then further points, each
// a temporary bend point joined to the last by a line; a right click runs
// the long section along them, or starts the picking again when there is no
// segment yet.

#include "bend_points.h"
#include "bend_points_hooks.h"
#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"

namespace {

// Drawing the same line twice in this mode takes it off the screen again, which is how the moving
// band is erased. Each function that sets it puts kNormalMode back before returning.
constexpr int kNormalMode = 13;
constexpr int kInvertMode = 10;
constexpr const char* kStartPrompt = "Fast Long: Indicate start point";
constexpr const char* kNextPrompt = "Fast Long: Indicate next point";

// One set of picks lives for the whole program, so Start has to reset it. Stage 1 waits for the
// start point, stage 2 for further ones; started is true only in stage 2.
struct FastPicks {
    int stage = 1;
    bool started = false;
    bool suspended = false;
    PNT_2D_record fixed{};  // world: across, up
    // Equal to fixed when no band is on the screen.
    PNT_2D_record bandEnd{};
    short savedSnap = 0;
    // The end the extraction sends as it begins: it uses the points.
    bool extracting = false;
};

FastPicks& Picks() {
    static FastPicks picks;
    return picks;
}

long Pen() {
    return terrainFamilies().longSection.perimPen;
}

void Prompt(CCadWindow& cad) {
    cad.gsSetPrompt(Picks().stage == 1 ? kStartPrompt : kNextPrompt);
}

void DrawBand(CCadWindow& cad) {
    const FastPicks& p = Picks();
    if (p.fixed.x != p.bandEnd.x || p.fixed.y != p.bandEnd.y)
        cad.gsDisplayLine(p.fixed.x, p.fixed.y, p.bandEnd.x, p.bandEnd.y, Pen(), 1, 0.0f, nullptr);
}

// Must run while fixed and bandEnd still hold the ends the band was drawn with, and before stage
// leaves 2, or the band stays on the screen.
void EraseBand(CCadWindow& cad) {
    if (Picks().stage != 2)
        return;
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(cad);
    cad.gsSetDrawMode(kNormalMode);
}

// The earlier snap mode is saved whether or not point snapping is on, because GiveBackCursor
// restores it in both cases.
void TakeSnap(CCadWindow& cad) {
    FastPicks& p = Picks();
    p.savedSnap = cad.gsSetSnapMode(0);
    if (terrainIsSnapMode() != 0)
        cad.gsCursorSnapPoint();
    else
        cad.gsSetSnapMode(p.savedSnap);
}

void GiveBackCursor(CCadWindow& cad) {
    cad.gsSetCursor(nullptr);
    cad.gsSetSnapMode(Picks().savedSnap);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

void Start(CCadWindow& cad) {
    FastPicks& p = Picks();
    p.started = false;
    p.suspended = false;
    p.stage = 1;
    cad.gsSetDrawMode(kNormalMode);
    TakeSnap(cad);
    Prompt(cad);
}

void Move(CCadWindow& cad, double x, double y) {
    FastPicks& p = Picks();
    if (p.stage != 2 || !p.started || p.suspended)
        return;
    // The first draw removes the old band, the second shows the new one. With fixed at (0, 0) and
    // the band to (5, 5), a move to (8, 5) inverts the line to (5, 5), then the one to (8, 5).
    // Just after a pick both ends are equal and the first draw does nothing.
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(cad);
    p.bandEnd = {x, y};
    DrawBand(cad);
    cad.gsSetDrawMode(kNormalMode);
}

void Point(CCadWindow& cad, double x, double y) {
    FastPicks& p = Picks();
    if (terrainIsSnapMode() != 0) {
        // The database's points are in the survey sense: across is its y.
        // The point's plan position only: the bend point keeps height 0.
        SURVCOORD rec{};
        // The axes are swapped on the way in and swapped back below; with no point found the
        // picked position stands.
        const unsigned ref = dbfFindClosest(PNT_3D_record{y, x, 0}, nullptr, 0, 1);
        if (ref != 0 && dbfGrabCoord(rec, ref)) {
            x = rec.y;
            y = rec.x;
            cad.gsSetCurrCoord(x, y);
        }
    }
    // The survey y comes first in this call, so across goes in its place. A refused start point
    // leaves stage at 1, and the next pick is again a start.
    const int added = terrainAddFastBendPoint(x, y);
    if (p.stage == 1) {
        if (added != 0) {
            p.started = true;
            p.stage = 2;
            p.fixed = p.bandEnd = {x, y};
        }
    } else if (!p.suspended) {
        EraseBand(cad);
        cad.gsDisplayLine(p.fixed.x, p.fixed.y, x, y, Pen(), 1, 0.0f, nullptr);
        p.fixed = p.bandEnd = {x, y};
    }
    Prompt(cad);
}

void RightClick(CCadWindow& cad) {
    FastPicks& p = Picks();
    if (p.stage == 2 && p.started) {
        EraseBand(cad);
        p.bandEnd = p.fixed;  // erased: the end code must not draw it again
        // Two points make the first segment; a single one falls through, is deleted, and the
        // picking restarts.
        if (terrainFamilies().longSectionSettings.bendPoints.size() > 1) {
            // Set before the call, as End may arrive during it and would otherwise delete the
            // points being used.
            p.extracting = true;
            terrainExtractLongSection();
            return;
        }
    }
    terrainRemoveBendPoints();
    p.started = false;
    p.stage = 1;
    Prompt(cad);
}

void End(CCadWindow& cad) {
    FastPicks& p = Picks();
    EraseBand(cad);
    p.started = false;
    p.suspended = false;
    p.stage = 1;
    cad.gsSetDrawMode(kNormalMode);
    // Picking that ends without a run leaves none of its listed points in the database.
    if (!p.extracting)
        terrainRemoveBendPoints();
    p.extracting = false;
    GiveBackCursor(cad);
}

void Suspend(CCadWindow& cad) {
    Picks().suspended = true;
    EraseBand(cad);
    GiveBackCursor(cad);
}

// Stage and points outlast a suspension, but the snap mode was given back, so it is taken anew.
void Resume(CCadWindow& cad) {
    FastPicks& p = Picks();
    p.suspended = false;
    cad.gsSetDrawMode(kNormalMode);
    if (p.stage == 2)
        DrawBand(cad);
    TakeSnap(cad);
    Prompt(cad);
}

}  // namespace

void terrainFastLongHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
            Start(*cad);
            break;
        case kCodeMove:
            Move(*cad, x, y);
            break;
        case kCodePoint:
            Point(*cad, x, y);
            break;
        case kCodeRightDown:
            RightClick(*cad);
            break;
        case kCodeEnd:
            End(*cad);
            break;
        case kCodeSuspend:
            Suspend(*cad);
            break;
        case kCodeResume:
            Resume(*cad);
            break;
        default:
            break;
    }
}
