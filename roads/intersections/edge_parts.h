#pragma once
// Which parts an intersection edge has: a lead-in or lead-out stands when
// its PI offset is a length and its type is not none; a centre of (0, 0)
// marks a straight part.

#include <cmath>

#include "intersections/intersection_records.h"

inline bool LeadInPresent(const EDGEGEOMETRY& edge) {
    return edge.leadInPiOffset > 1e-12 && edge.leadInType != kPortionNone;
}

inline bool LeadOutPresent(const EDGEGEOMETRY& edge) {
    return edge.leadOutPiOffset > 1e-12 && edge.leadOutType != kPortionNone;
}

inline bool StraightPart(const PlanPoint& centre) {
    return std::fabs(centre.y) <= 1e-12 && std::fabs(centre.x) <= 1e-12;
}
