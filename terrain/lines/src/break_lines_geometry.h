#pragma once
// The plan geometry of picking and crossing lines between points.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/plane_functions.h"

// What terrainDistanceToSegment gives a line that is no candidate.
inline constexpr double kNotOnSegment = 2147483647.0;

// The perpendicular distance from the pick to the segment Q-P in plan, when
// the foot of the perpendicular lies on the segment; otherwise, and for a
// segment of no length, kNotOnSegment.
double terrainDistanceToSegment(PNT_3D_record pick, PNT_3D_record q, PNT_3D_record p);

// terrainSegmentsCross's own pieces, inline with it.
namespace terrainBreakLines::detail {

inline bool Differs(double x, double y, const PNT_2D_record& end) {
    return std::fabs(x - end.x) > coreTolerance(end.x) || std::fabs(y - end.y) > coreTolerance(end.y);
}

}  // namespace terrainBreakLines::detail

// True when the segments A-B and P-Q cross at a point that is none of their
// ends: lines that share an end, or where one ends on the other, do not cross,
// nor do parallel ones. Inline, as the intelli-lines try it for every line
// near each link.
inline bool terrainSegmentsCross(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                                 const PNT_2D_record& q) {
    using terrainBreakLines::detail::Differs;
    double x = 0;
    double y = 0;
    if (coreIntOnLines(b.x, b.y, a.x, a.y, p.x, p.y, q.x, q.y, x, y) == 0)
        return false;
    return Differs(x, y, a) && Differs(x, y, b) && Differs(x, y, p) && Differs(x, y, q);
}
