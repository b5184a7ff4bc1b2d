#pragma once
// The design-environment frame's five button sets (0 terrain, 1 sewer,
// 2 storm, 3 water, 4 GIS) and its buttons: prompt and tip, what each runs,
// the data it needs, and its picture.

#include <span>

#include "button_image_painter.h"
#include "shell/main_frame.h"

inline constexpr int kIdeToolbarSets = 5;

// What a button needs before it is enabled.
enum class tButtonNeed { always, terrain, roadEditing, sewer, storm, water, map };

struct tIdeButton {
    UINT id;
    const char* text;      // the status-bar prompt, a newline, the tip
    const char* function;  // what the button runs
    tButtonNeed need;
    // The display toggles: the menu word whose check follows the display, and the query it reads.
    const char* toggleWord = nullptr;
    int (*shown)() = nullptr;
    // What runs, null while the library of the function is not part of the program.
    void (*run)() = nullptr;
    // A macro the frame's CAD window runs instead, or null.
    const char* macro = nullptr;
};

struct tIdeToolbarSet {
    int resource;
    std::span<const UINT> ids;  // 0 for a separator
};

// Set 0 to 4; null for any other.
const tIdeToolbarSet* IdeToolbarSet(int set);
// The button of a command id, null when no set has it.
const tIdeButton* IdeButton(UINT id);
// Draws the button's 16 x 15 picture.
void PaintIdeButton(tButtonImagePainter& p, UINT id);
