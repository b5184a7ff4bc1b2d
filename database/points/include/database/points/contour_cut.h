#pragma once
// Where a contour height crosses a chain of corners (such as the vertices of
// a triangle fan around a contour), written once for every way the corners
// are held: inline, as a contour walk cuts a polygon at each of its steps.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/numeric_functions.h"
#include "database/points/point_bulk.h"

namespace contour_cut {

// The position and height of a corner, all a cut reads of its point.
struct tCorner {
    double x, y, z;
};

// A corner at the contour height (within hTolerance, the height's own
// tolerance) is raised a little so that the contour crosses an edge rather
// than touching a vertex.
inline void Lift(tCorner& corner, double h, double hTolerance) {
    if (std::fabs(corner.z - h) <= hTolerance)
        corner.z += 0.0001;
}

inline PNT_3D_record Cross(const tCorner& a, const tCorner& b, double h) {
    PNT_3D_record point{};
    point.y = a.y + coreDoubleDivide(h - a.z, coreDoubleDivide(a.z - b.z, a.y - b.y));
    point.x = a.x + coreDoubleDivide(h - a.z, coreDoubleDivide(a.z - b.z, a.x - b.x));
    return point;
}

inline bool Spans(const tCorner& a, const tCorner& b, double h) {
    const double low = dbfLowerHeight(a.z, b.z);
    const double high = dbfHigherHeight(a.z, b.z);
    return h >= low - coreTolerance(low) && h <= high + coreTolerance(high);
}

// Reads corner i of an array of corners read ahead, for a cut.
struct tCornerArray {
    const tContourCorner* corners;
    bool operator()(int i, tCorner& corner) const {
        const tContourCorner& read = corners[i];
        corner = {read.x, read.y, read.z};
        return read.found;
    }
};

}  // namespace contour_cut

// The cut of a chain of count corners at height h: start on the side from
// corner 0 to corner 1 (left as it was when either has no point); end and
// endIndex (end unchanged when no later side is crossed) on the side from
// corner endIndex - 1 to corner endIndex, of the crossings after the first
// side the first, or the last when that lies nearer to start. cornerAt(i,
// corner) reads corner i, false when its reference names no point: a side
// to it has no crossing.
template <class CornerAt>
void dbfCutContourChain(int count, double h, CornerAt&& cornerAt, PNT_3D_record& start, PNT_3D_record& end,
                        unsigned& endIndex) {
    using contour_cut::tCorner;
    if (count < 2)
        return;
    const double hTolerance = coreTolerance(h);
    const auto read = [&](int i, tCorner& corner) {
        if (!cornerAt(i, corner))
            return false;
        contour_cut::Lift(corner, h, hTolerance);
        return true;
    };
    tCorner first{}, a{};
    const bool hasFirst = read(0, first);
    bool hasA = read(1, a);
    if (hasFirst && hasA) {
        const PNT_3D_record cross = contour_cut::Cross(first, a, h);
        start.x = cross.x;
        start.y = cross.y;
    }
    // Of the crossings after the first side only the first and the last
    // count; each corner is taken once. No crossing has index 0.
    PNT_3D_record firstPoint{}, lastPoint{};
    unsigned firstIndex = 0, lastIndex = 0;
    for (int i = 2; i < count; ++i) {
        tCorner b{};
        const bool hasB = read(i, b);
        if (hasA && hasB && contour_cut::Spans(a, b, h)) {
            lastPoint = contour_cut::Cross(a, b, h);
            lastIndex = static_cast<unsigned>(i);
            if (firstIndex == 0) {
                firstPoint = lastPoint;
                firstIndex = lastIndex;
            }
        }
        a = b;
        hasA = hasB;
    }
    if (firstIndex == 0)
        return;
    // Of two crossings the nearer to the start, the first on a tie; a
    // polygon a level crosses twice, as most are, has no second to weigh.
    const PNT_3D_record* chosen = &firstPoint;
    unsigned chosenIndex = firstIndex;
    if (lastIndex != firstIndex) {
        const double firstDistance = std::hypot(start.x - firstPoint.x, start.y - firstPoint.y);
        const double lastDistance = std::hypot(start.x - lastPoint.x, start.y - lastPoint.y);
        if (lastDistance < firstDistance - coreTolerance(firstDistance)) {
            chosen = &lastPoint;
            chosenIndex = lastIndex;
        }
    }
    end.x = chosen->x;
    end.y = chosen->y;
    endIndex = chosenIndex;
}
