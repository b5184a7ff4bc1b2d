#pragma once
// The fixed table of the eight modes: the word of their menu items, the word
// of their toolbar buttons, their menu file, the design-environment frame's
// button set and the data their commands need.

#include "shell/main_frame.h"

struct tModeEntry {
    const char* commandWord;  // matched against menu items upper-cased
    const char* toolbarWord;  // matched against toolbar buttons as written
    const char* menuFile;
    int toolbarSet;   // -1: the design environment keeps the set loaded
    tComponent data;  // the design environment's commands need none; unused there
};

// The entry of mode 1 to 8, null for any other.
const tModeEntry* ModeEntry(int mode);
