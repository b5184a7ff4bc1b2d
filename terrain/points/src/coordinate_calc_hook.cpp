/*
 * Runs a command made of numbered pick stages from the codes that reach terrainCalcHookInput. A
 * start resets the hook and takes the cursor; a point code looks up the nearest database point,
 * files its reference in the slot of the current stage and hands it to the command's step, which
 * moves the stage on through the helpers further down. The rubber band's state lives in the same
 * hook, and the band is taken away by inverted drawing, so an erase must repeat the line last
 * drawn. World x is the survey y, so the axes are swapped wherever a record meets the window.
 */
#include "coordinate_calc_hook.h"

#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kNormalMode = 13;
constexpr int kInvertMode = 10;

// A record with x 200 and y 500 is drawn at world (500, 200).
PNT_2D_record WorldOf(const SURVCOORD& rec) {
    return {rec.y, rec.x};
}

// A band of no length is not drawn: drawn twice it would still leave a dot.
void DrawBand(const tCalcHook& hook, CCadWindow& cad) {
    const PNT_2D_record& s = hook.bandStart;
    const PNT_2D_record& e = hook.bandEnd;
    if (s.x != e.x || s.y != e.y)
        cad.gsDisplayLine(s.x, s.y, e.x, e.y, terrainState().defaultPen, 1, 0.0f, nullptr);
}

// Stages count from 1 and prompts from 0, so stage 3 shows prompts[2]; a step must leave the hook
// at a stage its command has a prompt for.
void SetStagePrompt(const tCalcHook& hook, CCadWindow& cad) {
    cad.gsSetPrompt(hook.command.prompts[hook.stage - 1]);
}

// A command keeps its hook in a static, so whatever the last run left in it is cleared here. The
// band's ends need no reset, as arming sets both.
void Start(tCalcHook& hook, CCadWindow& cad) {
    hook.stage = 1;
    hook.bandOn = false;
    hook.suspended = false;
    hook.chainPending = true;
    cad.gsSetDrawMode(kNormalMode);
    hook.savedSnap = terrainCalcTakeCursor(cad);
    SetStagePrompt(hook, cad);
}

void Move(tCalcHook& hook, CCadWindow& cad, double x, double y) {
    if (hook.stage <= 1 || !hook.bandOn || hook.suspended)
        return;
    cad.gsSetDrawMode(kInvertMode);
    // The first call inverts the old line away and the second puts in the new one, so bandEnd may
    // change only between them. Just after arming both ends are equal and the first call draws
    // nothing.
    DrawBand(hook, cad);
    hook.bandEnd = {x, y};
    DrawBand(hook, cad);
    cad.gsSetDrawMode(kNormalMode);
}

void Point(tCalcHook& hook, CCadWindow& cad, double x, double y) {
    SURVCOORD pick{};
    if (const unsigned ref = terrainCalcPick(cad, x, y, pick); ref != 0) {
        // The slot is filled before the step runs, since the step may change the stage or start a
        // calculation that reads the slots.
        terrainFamilies().graphical.picked[hook.stage - 1] = ref;
        hook.command.step(hook, cad, ref, pick);
    }
    // Set after the step, so it shows the new stage's prompt; a click that finds no point repeats
    // the current one.
    SetStagePrompt(hook, cad);
}

void RightClick(tCalcHook& hook, CCadWindow& cad) {
    if (hook.bandOn)
        terrainCalcEraseBand(hook, cad);
    hook.bandOn = false;
    // With secondLineRestart, a right click at stage 4 goes back to 3 and the first line's two
    // picks stay in their slots; from stage 2 or 3 it goes back to 1.
    hook.stage = hook.command.secondLineRestart && hook.stage == 4 ? 3 : 1;
    hook.chainPending = true;
    SetStagePrompt(hook, cad);
}

void End(tCalcHook& hook, CCadWindow& cad) {
    if (hook.bandOn)
        terrainCalcEraseBand(hook, cad);
    hook.stage = 1;
    hook.bandOn = false;
    hook.suspended = false;
    hook.chainPending = true;
    cad.gsSetDrawMode(kNormalMode);
    if (COutputWnd* output = terrainState().output)
        output->NewLine();
    terrainCalcGiveBackCursor(cad, hook.savedSnap);
}

// The stage, bandOn and the band's ends are kept, so that Resume can put the same band back and go
// on from the same pick.
void Suspend(tCalcHook& hook, CCadWindow& cad) {
    hook.suspended = true;
    if (hook.bandOn)
        terrainCalcEraseBand(hook, cad);
    terrainCalcGiveBackCursor(cad, hook.savedSnap);
}

void Resume(tCalcHook& hook, CCadWindow& cad) {
    hook.suspended = false;
    if (hook.stage > 1 && hook.bandOn) {
        cad.gsSetDrawMode(kNormalMode);
        DrawBand(hook, cad);
    }
    hook.savedSnap = terrainCalcTakeCursor(cad);
    SetStagePrompt(hook, cad);
}

}  // namespace

// When the opening is refused, nothing is reported and no hook goes in. A missing output window
// drops the headings but does not keep the hook from being installed.
void terrainCalcStartCommand(const char* heading, const char* underline, tInputFunction hook) {
    if (!terrainCommandOpening(true, terrainInitGraphicalCommand, &terrainFamilies().graphical.escape))
        return;
    if (COutputWnd* output = terrainState().output) {
        output->Setup(1);
        output->Add(heading);
        output->Add(underline);
    }
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(hook);
}

void terrainCalcHookInput(tCalcHook& hook, CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
            Start(hook, *cad);
            break;
        case kCodeMove:
            Move(hook, *cad, x, y);
            break;
        case kCodePoint:
            Point(hook, *cad, x, y);
            break;
        case kCodeRightDown:
            RightClick(hook, *cad);
            break;
        case kCodeEnd:
            End(hook, *cad);
            break;
        case kCodeSuspend:
            Suspend(hook, *cad);
            break;
        case kCodeResume:
            Resume(hook, *cad);
            break;
        default:
            break;
    }
}

unsigned terrainCalcPick(CCadWindow& cad, double x, double y, SURVCOORD& rec) {
    // The database's points are in the survey sense: across is its y.
    const unsigned ref = dbfFindClosest(PNT_3D_record{y, x, 0}, nullptr, 0, 1);
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return 0;
    cad.gsSetCurrCoord(rec.y, rec.x);
    return ref;
}

short terrainCalcTakeCursor(CCadWindow& cad) {
    const short saved = cad.gsSetSnapMode(0);
    cad.gsCursorSnapPoint();
    return saved;
}

void terrainCalcGiveBackCursor(CCadWindow& cad, short savedSnap) {
    // The snap before the cursor: the cursor shown records the snap it
    // shows, which a resume saves again.
    cad.gsSetSnapMode(savedSnap);
    cad.gsSetCursor(nullptr);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

// Adding one to the stage, rather than setting it, lets this serve both lines of the intersection:
// 1 becomes 2 and 3 becomes 4.
void terrainCalcArm(tCalcHook& hook, const SURVCOORD& pick) {
    hook.bandOn = true;
    terrainCalcRestartBand(hook, pick);
    ++hook.stage;
}

void terrainCalcRestartBand(tCalcHook& hook, const SURVCOORD& pick) {
    hook.bandStart = hook.bandEnd = WorldOf(pick);
}

void terrainCalcEraseBand(tCalcHook& hook, CCadWindow& cad) {
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(hook, cad);
    cad.gsSetDrawMode(kNormalMode);
}

// While suspended the band is already off the screen, so neither the erase nor the line is drawn
// and the band's ends stay as they were.
void terrainCalcClose(tCalcHook& hook, CCadWindow& cad, const SURVCOORD& pick) {
    if (hook.suspended)
        return;
    // The erase needs the old bandEnd, so it comes before the restart; it also leaves normal mode
    // on for the lasting line.
    terrainCalcEraseBand(hook, cad);
    const PNT_2D_record to = WorldOf(pick);
    cad.gsDisplayLine(hook.bandStart.x, hook.bandStart.y, to.x, to.y, terrainState().defaultPen, 1, 0.0f,
                      nullptr);
    terrainCalcRestartBand(hook, pick);
}

// A second pick leaves the stage at 2 and lastPick unchanged. The caller can still read the
// earlier reference, and then either chains on, as the join does, or goes back to stage 1 itself,
// as the midpoint does.
bool terrainCalcPairPick(tCalcHook& hook, CCadWindow& cad, unsigned ref, const SURVCOORD& pick) {
    if (hook.stage == 1) {
        terrainCalcArm(hook, pick);
        hook.lastPick = ref;
        return false;
    }
    if (!hook.suspended)
        terrainCalcEraseBand(hook, cad);
    return true;
}

bool terrainCalcThirdPick(tCalcHook& hook, CCadWindow& cad, const SURVCOORD& pick) {
    if (hook.stage == 1) {
        terrainCalcArm(hook, pick);
        return false;
    }
    terrainCalcClose(hook, cad, pick);
    if (hook.stage == 2) {
        hook.stage = 3;
        return false;
    }
    hook.stage = 1;
    // No erase is needed: closing has put both ends on the pick, or the suspension had already
    // removed the band.
    hook.bandOn = false;
    return true;
}

void terrainCalcDrawLine(CCadWindow& cad, const SURVCOORD& from, const SURVCOORD& to, int pen) {
    cad.gsDisplayLine(from.y, from.x, to.y, to.x, pen, 1, 0.0f, nullptr);
}
