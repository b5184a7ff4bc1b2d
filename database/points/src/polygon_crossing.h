#pragma once
// The one edge test of the point-in-polygon rule, shared by the plain test
// and the prepared polygon so that both give the same answer.

#include "core/geometry_records.h"
#include "core/numeric_functions.h"
#include "tolerance.h"

// Whether the edge from y = c to y = e crosses the level y, its lower end included.
inline bool dbfStraddles(double y, double c, double e) {
    return (y >= c - dbfTolerance(c) && y < e - dbfTolerance(e)) ||
           (e <= y + dbfTolerance(y) && y < c - dbfTolerance(c));
}

// Whether the edge crosses the level of p at p's x or beyond it.
inline bool dbfCrossesBeyond(const PNT_2D_record& p, const PNT_2D_record& from, const PNT_2D_record& to) {
    if (!dbfStraddles(p.y, from.y, to.y))
        return false;
    const double x = from.x + (to.x - from.x) * coreDoubleDivide(p.y - from.y, to.y - from.y);
    return p.x - dbfTolerance(p.x) <= x;
}
