#pragma once
// The project database may be open in other programs at once: the commands
// that change its tables ask first whether to go on, in a box of their own
// caption ("Remove Theme").

// True when the user answered Yes.
bool mapAskMultiUserContinue(const char* caption);
