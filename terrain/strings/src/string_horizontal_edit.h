#pragma once
// The horizontal range edits of a string: a taper moving the range's
// vertices sideways by amounts growing along it from 0 at the first vertex
// to an end offset at the second, a grade (a taper whose end offset is a
// grade of the plan distance between the two), the curve of the corner
// between them, and new cut and fill slopes over a toeline's range.

class CCadWindow;

enum StringHorizontalMode : int {
    kHorizontalTaper = 2,
    kHorizontalGrade = 3,
    kHorizontalCurve = 4,
    kHorizontalSlope = 5,
};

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
