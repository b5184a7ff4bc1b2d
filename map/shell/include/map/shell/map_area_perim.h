#pragma once
// Area, perimeter and centroid of a ring of map points, as the importers and
// the geometry editor measure their regions.

#include "cad/base/cad_pt.h"
#include "platform/win/array.h"

// The ring is the first count points, closed by repeating its first point.
// The area keeps its sign, and a triangle (count 4) takes the opposite sign
// of any other ring run the same way: positive when a triangle runs
// counterclockwise, when a longer ring runs clockwise. Callers after a size
// take the absolute value. The centroid of a triangle is the mean of its
// corners; any other ring whose area is within 1e-12 of zero has the first
// point as its centroid. A count beyond the array is cut to it; no points give zeros.
double mapAreaPerim(CArray<_CadPt>* points, int count, double& perimeter, double& centreX, double& centreY);
