/*
 * Hands each code of the CAD window to its step of a string command's hook. The steps share one
 * state: the snap kept at the start, which both suspending and ending put back, so the start code
 * has to come first. The band stands on the screen just when bandDrawn is set and suspended is
 * not, and the steps that draw test these first, as one drawing too many would bring back a band
 * meant to vanish.
 */
#include "strings_hook.h"

#include "database/points/site_display.h"

namespace {

constexpr int kNormalMode = 13;
constexpr int kInvertMode = 10;

void DrawInverted(const StringsHookCommand& command, CCadWindow& cad) {
    cad.gsSetDrawMode(kInvertMode);
    command.drawBand(cad);
    cad.gsSetDrawMode(kNormalMode);
}

void Start(const StringsHookCommand& command, StringsHookState& state, CCadWindow& cad) {
    // Read without changing it: the worker may change it, the end gives it back.
    state.savedSnap = cad.gsSetSnapMode(0);
    cad.gsSetSnapMode(state.savedSnap);
    cad.gsSetPrompt(command.prompt);
    state.bandDrawn = false;
    state.suspended = false;
}

void Move(const StringsHookCommand& command, StringsHookState& state, CCadWindow& cad, double x, double y) {
    if (state.suspended)
        return;
    // The old band goes before moveBand changes its end; drawn after, it would miss the lines on
    // the screen and leave them there.
    if (state.bandDrawn)
        DrawInverted(command, cad);
    command.moveBand(x, y);
    DrawInverted(command, cad);
    state.bandDrawn = true;
}

void GiveBack(const StringsHookState& state, CCadWindow& cad) {
    cad.gsSetCursor(nullptr);
    cad.gsSetSnapMode(state.savedSnap);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

void End(const StringsHookCommand& command, StringsHookState& state, CCadWindow& cad) {
    // A suspended band is off the screen already.
    if (state.bandDrawn && !state.suspended)
        DrawInverted(command, cad);
    state.bandDrawn = false;
    state.suspended = false;
    dbfSetRedrawHook(nullptr);
    GiveBack(state, cad);
}

void Suspend(const StringsHookCommand& command, StringsHookState& state, CCadWindow& cad) {
    if (state.bandDrawn && !state.suspended)
        DrawInverted(command, cad);
    // bandDrawn stays set, so that resuming knows there is a band to draw again.
    state.suspended = true;
    GiveBack(state, cad);
}

void Resume(const StringsHookCommand& command, StringsHookState& state, CCadWindow& cad) {
    if (state.suspended && state.bandDrawn)
        DrawInverted(command, cad);
    state.suspended = false;
    cad.gsSetPrompt(command.prompt);
}

}  // namespace

void stringsHookInput(const StringsHookCommand& command, StringsHookState& state, CCadWindow* cad, short code,
                      double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
    case kCodeStart:
        Start(command, state, *cad);
        break;
    case kCodeMove:
        Move(command, state, *cad, x, y);
        break;
    case kCodePoint:
        command.apply(*cad, x, y);
        break;
    case kCodeRightDown:
        cad->gsEndFunc();
        break;
    case kCodeEnd:
        End(command, state, *cad);
        break;
    case kCodeSuspend:
        Suspend(command, state, *cad);
        break;
    case kCodeResume:
        Resume(command, state, *cad);
        break;
    default:
        break;
    }
}
