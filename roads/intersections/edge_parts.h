#pragma once
// A centre of (0, 0) marks a straight part of an intersection edge.

#include "horizontal/chained_points.h"
#include "horizontal/curve_tolerance.h"

inline bool StraightPart(const PlanPoint& centre) {
    return roadIsZero(centre.y) && roadIsZero(centre.x);
}
