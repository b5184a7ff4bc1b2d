#pragma once
// The horizontal range edits as the CAD window runs them: the range picked,
// the taper shown and given by value or by the cursor, the change
// confirmed.

#include "string_horizontal_edit.h"

class CCadWindow;

// The worker of the four commands.
void stringsHorizontalEdit(int mode);

// The tapered positions of points 1 to n-2 of the plan point array for the
// end offset; drawn in the rubber-band mode with draw, written back into the
// array with store. Nothing with fewer than 3 points.
void stringsTaperPreview(double offset, bool draw, bool store);

// Writes the taper of the end offset into the string of the edit state.
void stringsTaperApply(double offset);

// The hook of the graphical taper (world across, up).
void stringsTaperHook(CCadWindow* cad, short code, double x, double y);
