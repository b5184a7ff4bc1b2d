#pragma once
// Small plan geometry of the civil libraries: the area of a polygon, the
// distance of a point to a segment, and interpolation along a length.

#include "core/geometry_records.h"
#include "platform/win/array.h"

// The area of the polygon (closed by repeating its first vertex); sign is +1
// for one sense of travel and -1 for the other, 0 below three vertices.
double dbfPolyArea(const CArray<PNT_2D_record>& poly, int& sign);
// The distance of p from the segment a-b; foot is the nearest point of its
// line, t its place along a-b (0 at a, 1 at b), side the signed offset in
// segment lengths.
double dbfDistToLine(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                     PNT_2D_record& foot, double& side, double& t);
double dbfInterpolateEle(double start, double end, double length, double distance);
