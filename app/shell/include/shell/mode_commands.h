#pragma once
// The mode switches of the command table.

// CADMODE: the design environment ("Orvanta"): its frame to the top, its
// menu file "IDE.MEN", mode 1 and the caption.
void IdeModeCommand();
