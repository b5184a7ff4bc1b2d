#pragma once
// What the user is told when an intersection's edges cannot be worked out.

#include <string>

#include "intersections/intersection_records.h"

// "Cannot fit the Left edge: " and the reason; side is "Left" or "Right".
std::string EdgeNotFittedMessage(const char* side, EdgeFit why);

// Two layout points on one another, named by their indices: "Cannot
// calculate the intersection: " and which lies on which.
std::string CoincidentLayoutPointsMessage(int moved, int onto);

// Three main-road points on one line with the intersection point outside
// the other two give no arc.
inline constexpr const char* kNoMainRoadArcMessage =
    "Cannot calculate the intersection: the intersection point lies in line with the main road points but "
    "not "
    "between them";
