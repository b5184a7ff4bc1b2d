#pragma once
// The horizontal range edits of a string: a taper moving the range's
// vertices sideways by amounts growing along it from 0 at the first vertex
// to an end offset at the second, a grade (a taper whose end offset is a
// grade of the plan distance between the two), the curve of the corner
// between them, and new cut and fill slopes over a toeline's range.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/geometry_records.h"

class UI_LIST;
struct StringRange;

enum StringHorizontalMode : int {
    kHorizontalTaper = 2,
    kHorizontalGrade = 3,
    kHorizontalCurve = 4,
    kHorizontalSlope = 5,
};

// The tapered positions of points 1 to n-2 of the plan point array for the
// end offset, rounded to the millimetre; none with fewer than 3 points.
void stringsTaperPoints(double offset, std::vector<PNT_2D_record>& moved);
// The tapered positions written back into the plan point array.
void stringsTaperStore(double offset);

// Writes the taper of the end offset into the range's string, the family
// following; false when the family file does not open.
bool stringsTaperWrite(const StringRange& range, double offset);

// The edit state and the plan point array from the range of the string's
// vertices: the range's points, then the vertex beyond it; the parent
// chainage and skew of the range's last vertex out. False when the range
// does not reach its end.
bool stringsFillHorizontalRange(const StringRange& range, UI_LIST& vertices, double& parentChainage,
                                double& skew);

// The string settings' cut and fill slopes written over the range of the
// string read from the open file at position, its bank and parent
// following; the family file is closed after.
void stringsSlopeChangeWrite(const StringRange& range, UI_LIST& vertices, std::uint32_t position, FILE* file);
