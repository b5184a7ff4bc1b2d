/*
 * Works on sections as polylines of offset and elevation, with offsets rising from left to right.
 * BatterIntersect picks a side, and the side's function carries the line through the second and
 * third points from that end outwards until it meets a reference segment. A meeting moves the end
 * there and is remembered, so that a later layer which meets nothing can be brought out to the
 * same point. The nearest-crossing search stands apart and changes no section.
 */
#include "sections/solidify_geometry.h"

#include <cmath>

#include "core/plane_functions.h"

namespace {

constexpr double kTolerance = 1e-12;
// How far out the base line is carried to look for the batter slope.
constexpr double kBatterReach = 100.0;
// A remembered batter point's neighbour stands this far inside it.
constexpr double kBesideBatter = 0.005;

// The relative part grows with the value, and the fixed part keeps the tolerance above zero at
// offset 0.
double Tol(double value) {
    return std::fabs(value) * kTolerance + kTolerance;
}

// The level of the line through a and b at the offset; a's level when the
// line is vertical.
double LevelOnLine(const SECTMEM& a, const SECTMEM& b, double offset) {
    if (std::fabs(b.offset - a.offset) <= Tol(a.offset))
        return a.elevation;
    // The offset may lie far outside a and b: from (-4, 10.0) through (-5, 9.9), offset -100 gives
    // 10.0 - 9.6 = 0.4.
    return a.elevation + (b.elevation - a.elevation) * (offset - a.offset) / (b.offset - a.offset);
}

// The base line from inner through outer carried out to the reach, met with
// the reference segment from p to q.
bool MeetsSegment(const SECTMEM& inner, const SECTMEM& outer, double reach, const SECTMEM& p, const SECTMEM& q,
                  PNT_2D_record& at) {
    int onFirst = 0;
    int onSecond = 0;
    // The carried line starts at the outer point, so a crossing between inner and outer does not
    // count. The point is written even without a meeting and holds good only when the answer is
    // true.
    at = coreIntersectionLines(outer.offset, outer.elevation, reach, LevelOnLine(inner, outer, reach), p.offset,
                               p.elevation, q.offset, q.elevation, onFirst, onSecond);
    return onFirst != 0 && onSecond != 0;
}

int LeftBatter(const XSECTION& reference, XSECTION& outline, BatterPoints& remembered) {
    SECTMEM& end = outline.points[0];
    const SECTMEM& inner = outline.points[2];
    const SECTMEM& outer = outline.points[1];
    for (int i = reference.count - 2; i >= 0; --i) {
        // The search goes outwards from the end. With the end at -8, a segment starting at -6 is
        // passed over, while one from -10 to -6 is tried because it reaches past the end.
        if (reference.points[i].offset > end.offset + Tol(end.offset))
            continue;
        PNT_2D_record at{};
        if (MeetsSegment(inner, outer, -kBatterReach, reference.points[i], reference.points[i + 1], at)) {
            end.offset = at.x;
            end.elevation = at.y;
            remembered.left = end;
            return 1;
        }
    }
    if (BatterPointSet(remembered.left) && end.offset > remembered.left.offset) {
        // With -12 remembered and the end at -10, the end moves to -11.995 on the base line and
        // the point at -12 is added.
        const double offset = remembered.left.offset + kBesideBatter;
        end.elevation = LevelOnLine(outer, inner, offset);
        end.offset = offset;
        // Added last, because end, inner and outer refer to places in the outline that an added
        // point may shift.
        dbfAddOffsetElevation(remembered.left.offset, remembered.left.elevation, 0, 0, &outline);
    }
    return 0;
}

int RightBatter(const XSECTION& reference, XSECTION& outline, BatterPoints& remembered) {
    SECTMEM& end = outline.points[outline.count - 1];
    const SECTMEM& inner = outline.points[outline.count - 3];
    const SECTMEM& outer = outline.points[outline.count - 2];
    for (int i = 1; i < reference.count; ++i) {
        // The mirror of the left side: with the end at 8, a segment ending at 6 is passed over and
        // one ending at 10 is tried.
        if (reference.points[i].offset < end.offset - Tol(end.offset))
            continue;
        PNT_2D_record at{};
        if (MeetsSegment(inner, outer, kBatterReach, reference.points[i - 1], reference.points[i], at)) {
            end.offset = at.x;
            end.elevation = at.y;
            remembered.right = end;
            return 1;
        }
    }
    if (BatterPointSet(remembered.right) && end.offset < remembered.right.offset) {
        const double offset = remembered.right.offset - kBesideBatter;
        end.elevation = LevelOnLine(inner, outer, offset);
        end.offset = offset;
        dbfAddOffsetElevation(remembered.right.offset, remembered.right.elevation, 0, 0, &outline);
    }
    return 0;
}

}  // namespace

bool SolidifyNear(double a, double b) {
    return std::fabs(a - b) <= Tol(a);
}

bool BatterPointSet(const SECTMEM& point) {
    // Only an exact (0, 0) means none; a point on the centre line with a level other than 0 is
    // set.
    return point.offset != 0.0 || point.elevation != 0.0;
}

int nearestSectionIntersection(const XSECTION& section, double x1, double y1, double x2, double y2, double& x,
                               double& y) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    double best = 2147483647.0;
    int found = -1;
    for (int k = 1; k < section.count; ++k) {
        const SECTMEM& p = section.points[k - 1];
        const SECTMEM& q = section.points[k];
        int onRay = 0;
        int onSegment = 0;
        const PNT_2D_record at =
            coreIntersectionLines(x1, y1, x2, y2, p.offset, p.elevation, q.offset, q.elevation, onRay, onSegment);
        // The flag for the first line is not asked, since (x2, y2) gives only the direction and a
        // crossing beyond it counts too.
        if (onSegment == 0)
            continue;
        // Ahead of the ray's start, not behind it.
        const double distance = std::hypot(at.x - x1, at.y - y1);
        const double product = length * distance;
        // The two agree only when the crossing lies in the ray's direction. For a ray from (0, 0)
        // to (1, 0), a crossing at (3, 0) gives 3 and 3, but one at (-3, 0) gives -3 against 3 and
        // is dropped.
        const double dot = dx * (at.x - x1) + dy * (at.y - y1);
        if (std::fabs(dot - product) > product * kTolerance + kTolerance)
            continue;
        // A crossing equally near within the tolerance does not replace the first, so a ray
        // through a shared point reports the earlier segment.
        if (found < 0 || distance < best - Tol(best)) {
            best = distance;
            found = k;
            x = at.x;
            y = at.y;
        }
    }
    return found;
}

int BatterIntersect(const XSECTION& reference, XSECTION& outline, int side, BatterPoints& remembered) {
    // The base line needs two points inside the end.
    if (outline.count < 3)
        return 0;
    return side < 0 ? LeftBatter(reference, outline, remembered) : RightBatter(reference, outline, remembered);
}
