#pragma once
// The input protocol of the string commands' CAD hooks: the user's snap kept
// and given back, a prompt while the hook runs, a rubber band drawn
// exclusive-or so that drawing it again takes it away, and the held
// standard prompt released at the end.

#include "cad/window/cad_window.h"

struct StringsHookCommand {
    const char* prompt;
    // Draws the band where it stands now, in the draw mode set.
    void (*drawBand)(CCadWindow& cad);
    // Moves the band's free end to the cursor (world across, up).
    void (*moveBand)(double x, double y);
    // The point given.
    void (*apply)(CCadWindow& cad, double x, double y);
};

struct StringsHookState {
    short savedSnap = 0;
    bool bandDrawn = false;
    bool suspended = false;
};

// One code of the CAD window for the command's hook; codes 4, 6, 11 and 12
// and any other are ignored.
void stringsHookInput(const StringsHookCommand& command, StringsHookState& state, CCadWindow* cad, short code,
                      double x, double y);
