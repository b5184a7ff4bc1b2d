#pragma once
// An edge's vertical profile from its length, the levels of its two ends
// and the grades leaving them.

#include "intersections/intersection_records.h"

// Grades in percent; the start grade leaves the start, the end grade runs
// into the end.
EDGEPROFILE EdgeProfile(double length, double startLevel, double endLevel, double startGrade,
                        double endGrade);
