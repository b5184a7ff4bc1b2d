#pragma once
// The direction of an imported ring by one rule for every number of
// corners: mapAreaPerim gives a triangle the opposite sign of every other
// ring, which would store triangles the other way round from all other
// regions.

#include <vector>

#include "cad/base/cad_pt.h"

// The area of the ring (its first point not repeated at its end), positive
// when it runs clockwise; centroid, when given, gets mapAreaPerim's.
double mapClockwiseArea(const std::vector<_CadPt>& ring, _CadPt* centroid = nullptr);
