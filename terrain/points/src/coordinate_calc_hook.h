#pragma once
// The input protocol the picking coordinate calculations share: picks that
// snap to the nearest displayed point, a rubber band from the last pick, and
// the cursor and snap mode taken over while the command runs and given back
// at its end or suspension.

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

struct tCalcHook;

struct tCalcCommand {
    const char* prompts[4];  // by stage
    // A right click at the second line's end goes back to its start only.
    bool secondLineRestart = false;
    // The command's work on a point found at the hook's stage (already in
    // that stage's slot); it sets the next stage.
    void (*step)(tCalcHook& hook, CCadWindow& cad, unsigned ref, const SURVCOORD& pick) = nullptr;
};

struct tCalcHook {
    explicit tCalcHook(const tCalcCommand& c) : command(c) {}

    const tCalcCommand& command;
    int stage = 1;
    bool bandOn = false;
    bool suspended = false;
    short savedSnap = 0;
    PNT_2D_record bandStart{};  // world units, as drawn
    PNT_2D_record bandEnd{};
    unsigned lastPick = 0;     // join and midpoint
    bool chainPending = true;  // join
};

// The command export's work after the opening: the report's two heading
// lines and the hook installed.
void terrainCalcStartCommand(const char* heading, const char* underline, tInputFunction hook);
void terrainCalcHookInput(tCalcHook& hook, CCadWindow* cad, short code, double x, double y);

// The nearest displayed point to the click (world x, y), read into rec, the
// cursor put on it; 0 when there is none.
unsigned terrainCalcPick(CCadWindow& cad, double x, double y, SURVCOORD& rec);
// Snap mode 0 and the point-snap cursor; the mode they replace.
short terrainCalcTakeCursor(CCadWindow& cad);
// The standard cursor, the snap mode given back and the prompt cleared.
void terrainCalcGiveBackCursor(CCadWindow& cad, short savedSnap);

// The band turned on with both ends at the pick, and the next stage.
void terrainCalcArm(tCalcHook& hook, const SURVCOORD& pick);
// The band's both ends put at the pick, as its new start.
void terrainCalcRestartBand(tCalcHook& hook, const SURVCOORD& pick);
// The band erased and the line from its start to the pick drawn; the band
// then starts again at the pick.
void terrainCalcClose(tCalcHook& hook, CCadWindow& cad, const SURVCOORD& pick);
void terrainCalcEraseBand(tCalcHook& hook, CCadWindow& cad);
// The step of two-pick commands: the first pick arms and is remembered
// (false); a later one takes the band away (true), the command then joining
// the remembered pick to it.
bool terrainCalcPairPick(tCalcHook& hook, CCadWindow& cad, unsigned ref, const SURVCOORD& pick);
// The step of three-pick commands: the first arms, the second closes and
// moves on; the third closes and is true, the hook then back at its start.
bool terrainCalcThirdPick(tCalcHook& hook, CCadWindow& cad, const SURVCOORD& pick);
// A display line between two points in the current draw mode.
void terrainCalcDrawLine(CCadWindow& cad, const SURVCOORD& from, const SURVCOORD& to, int pen);
