#pragma once
// The save-bits switch: whether pop-ups the library shows briefly (the flash
// message) ask for the screen behind them to be kept. Set by the verb
// SAVEBITS; on by default.

#include <cstdint>

#include "cad/base/cad_export.h"

class CWnd;
class tCadPrompts;

extern CAD_EXPORT std::int16_t cadSaveBits;

// True when the switch is on. The desktop keeps every window's picture
// itself, so there is no style left to add to the window.
CAD_EXPORT bool cadSaveBitsStyle(CWnd* window);
// SAVEBITS: asks "Enter savebits value" with the switch as default and sets
// it from the answer (a cancelled question keeps it). Returns the switch before.
CAD_EXPORT std::int32_t cadSaveBitsCommand(tCadPrompts& prompts);
