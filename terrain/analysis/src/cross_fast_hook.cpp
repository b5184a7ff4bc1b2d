// Fast cross sections in the CAD window: the command, and the hook that picks
// the line the road is laid along with a rubber band.

#include "cross_fast_hook.h"

#include <cstdio>

#include "analysis_dialog_runners.h"
#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "cross_fast.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "platform/ui/message_box.h"
#include "terrain/cross_sections.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kCopyMode = 13;
constexpr int kInvertMode = 10;

// World points as the window gives them: x across (a point's y), y up (its x).
struct FastSectionPicks {
    bool lineProcessed = false;
    int pickState = 1;  // 2 while a start point is held
    PNT_2D_record start{}, end{};
    PNT_2D_record bandStart{}, bandEnd{}, cursor{};
    short savedSnap = 0;
    int pen = -1;  // taken on the hook's first call
};

FastSectionPicks& Picks() {
    static FastSectionPicks picks;
    return picks;
}

// Band drawing, prompts and the erasing in the hook all hang on this test, so a step that drops
// the start must erase the band before it sets pickState back to 1.
bool StartHeld() {
    return Picks().pickState == 2;
}

void DrawBand(CCadWindow& cad) {
    const FastSectionPicks& p = Picks();
    cad.gsDisplayLine(p.bandStart.x, p.bandStart.y, p.bandEnd.x, p.bandEnd.y, p.pen, 1, 0.0f, nullptr);
}

// Inverting the same pixels twice brings the old picture back, so the band is erased by drawing it
// again between the ends it was last drawn with. bandStart and bandEnd must therefore not change
// between a drawing and its erasing.
void EraseBand(CCadWindow& cad) {
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(cad);
    cad.gsSetDrawMode(kCopyMode);
}

void RestoreSnap(CCadWindow& cad) {
    FastSectionPicks& p = Picks();
    // Setting mode 0 is also how the mode in force is learnt: the call's result is kept for
    // GiveBackCursor. With terrain snap off it is put straight back.
    p.savedSnap = cad.gsSetSnapMode(0);
    if (terrainIsSnapMode() != 0)
        cad.gsCursorSnapPoint();
    else
        cad.gsSetSnapMode(p.savedSnap);
}

void PromptForPick(CCadWindow& cad) {
    cad.gsSetPrompt(StartHeld() ? "Indicate end point" : "Indicate start point");
}

void GiveBackCursor(CCadWindow& cad) {
    cad.gsSetPrompt("");
    cad.gsSetCursor(nullptr);
    cad.gsSetSnapMode(Picks().savedSnap);
    cad.gsSetHoldStdPrompt(false);
}

bool OverwriteAgreed() {
    char question[64];
    std::snprintf(question, sizeof question, "OK to overwrite road %d", dbfCurrentRoadNumber());
    return MessageBox(terrainMainWindow(), question, "Overwrite", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The picked line made the road, after the interval's dialog and the
// overwrite question; the road closed when either is refused.
void LayRoad() {
    FastSectionPicks& p = Picks();
    // Set before EndFunc, so that an end code arriving from there on leaves the road open for the
    // dialogs and the road laying below.
    p.lineProcessed = true;
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    // The overwrite question is put only after the interval's dialog has been accepted. Since
    // lineProcessed now keeps the hook from closing the road, a refusal has to close it here.
    if (terrainXIntervalDialog() == 0 || !OverwriteAgreed()) {
        dbfRoadClose();
        return;
    }
    terrainFastSectionRoad(p.start, p.end);
}

// The pick, moved onto the nearest terrain point while terrain snap is on.
PNT_2D_record Snapped(CCadWindow& cad, double y, double x) {
    if (terrainIsSnapMode() == 0)
        return {y, x};
    SURVCOORD rec{};
    // The search takes x before y, while the window's pair and the returned pick have y first: a
    // pick at y 500, x 1200 searches from {1200, 500, 0} and, unsnapped, returns {500, 1200}. The
    // raw pick also stands when no point is found or its record cannot be read.
    const unsigned ref = dbfFindClosest(PNT_3D_record{x, y, 0}, nullptr, 0, 1);
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return {y, x};
    cad.gsSetCurrCoord(rec.y, rec.x);
    return {rec.y, rec.x};
}

// The first pick only fixes the start and a band of no length; the second replaces the inverted
// band with a line in copy mode and goes on to lay the road. Both ends go through Snapped, so
// p.start and p.end may lie off the place clicked.
void Picked(CCadWindow& cad, double y, double x) {
    FastSectionPicks& p = Picks();
    const PNT_2D_record pick = Snapped(cad, y, x);
    p.cursor = pick;
    if (!StartHeld()) {
        p.start = pick;
        p.pickState = 2;
        p.bandStart = p.bandEnd = p.cursor;
        PromptForPick(cad);
        return;
    }
    EraseBand(cad);
    p.bandEnd = p.cursor;
    cad.gsSetDrawMode(kCopyMode);
    DrawBand(cad);
    p.end = pick;
    LayRoad();
}

}  // namespace

void terrainFastSectionHook(CCadWindow* cad, short code, double y, double x) {
    FastSectionPicks& p = Picks();
    // The mask leaves 0 to 255, so this holds once only: Picks() outlives the command, and a later
    // change of defaultPen does not reach the band.
    if (p.pen < 0)
        p.pen = terrainState().defaultPen & 0xFF;
    switch (code) {
        case kCodeStart:
            p.pickState = 1;
            cad->gsSetDrawMode(kCopyMode);
            RestoreSnap(*cad);
            PromptForPick(*cad);
            break;
        case kCodeMove:
            if (!StartHeld())
                break;
            cad->gsSetDrawMode(kInvertMode);
            p.cursor = {y, x};
            // The first drawing takes the old band away, as bandEnd still holds the last position;
            // the second puts the new one up. Moving bandEnd before the first would leave the old
            // band on the screen.
            DrawBand(*cad);
            p.bandEnd = p.cursor;
            DrawBand(*cad);
            cad->gsSetDrawMode(kCopyMode);
            break;
        case kCodePoint:
            Picked(*cad, y, x);
            break;
        // Drops the held start but keeps the command running, ready for another start point;
        // without a held start the button does nothing here.
        case kCodeRightDown:
            if (!StartHeld())
                break;
            p.cursor = {y, x};
            EraseBand(*cad);
            p.pickState = 1;
            PromptForPick(*cad);
            break;
        case kCodeEnd:
            if (StartHeld())
                EraseBand(*cad);
            p.pickState = 1;
            cad->gsSetDrawMode(kCopyMode);
            GiveBackCursor(*cad);
            // A pick given up before its second point leaves the road opened by the command to be
            // closed here; after a processed line that is LayRoad's concern.
            if (!p.lineProcessed)
                dbfRoadClose();
            break;
        // pickState and the band's ends are kept, so that kCodeResume can draw the same band again
        // and go on with the held start.
        case kCodeSuspend:
            if (StartHeld())
                EraseBand(*cad);
            GiveBackCursor(*cad);
            break;
        case kCodeResume:
            if (StartHeld()) {
                cad->gsSetDrawMode(kCopyMode);
                DrawBand(*cad);
            }
            RestoreSnap(*cad);
            PromptForPick(*cad);
            break;
        default:
            break;
    }
}

void terrainCrossSectionFast() {
    // The picks are static, so the flag of an earlier run would otherwise keep the hook from
    // closing this run's road.
    Picks().lineProcessed = false;
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return;
    terrainInitCrossSectionCommand();
    terrainFamilies().crossSection.escape = 0;
    dbfRoadInit(1, 0);
    CCadWindow* cad = terrainState().cad;
    if (dbfRoadOpen() == 0 || cad == nullptr)
        return;
    cad->FunctionHook(terrainFastSectionHook);
}
