#pragma once
// The plan geometry of picking and crossing lines between points.

#include "core/geometry_records.h"

// What terrainDistanceToSegment gives a line that is no candidate.
inline constexpr double kNotOnSegment = 2147483647.0;

// The perpendicular distance from the pick to the segment Q-P in plan, when
// the foot of the perpendicular lies on the segment; otherwise, and for a
// segment of no length, kNotOnSegment.
double terrainDistanceToSegment(PNT_3D_record pick, PNT_3D_record q, PNT_3D_record p);

// True when the segments A-B and P-Q cross at a point that is none of their
// ends: lines that share an end, or where one ends on the other, do not cross,
// nor do parallel ones.
bool terrainSegmentsCross(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                          const PNT_2D_record& q);
