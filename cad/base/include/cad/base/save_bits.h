#pragma once
// The save-bits switch: whether pop-ups the library shows briefly (the flash
// message) ask for the screen behind them to be kept. Set by the verb
// SAVEBITS; on by default.

#include <cstdint>

class CWnd;
class tCadPrompts;

extern std::int16_t cadSaveBits;

// True when the switch is on. The desktop keeps every window's picture
// itself, so there is no style left to add to the window.
bool cadSaveBitsStyle(CWnd* window);
// SAVEBITS: asks "Enter savebits value" with the switch as default and sets
// it from the answer (a cancelled question keeps it). Returns the switch before.
std::int32_t cadSaveBitsCommand(tCadPrompts& prompts);
