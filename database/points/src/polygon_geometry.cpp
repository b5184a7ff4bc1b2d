// Point in polygon, Bezier smoothing of polyline segments, and the forward
// difference of two angles.

#include <cmath>

#include "core/geometry_directions.h"
#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "polygon_crossing.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The weight divides the distance, so 2 gives the midpoint and 4 a point a quarter of the way
// along.
PNT_2D_record Toward(const PNT_2D_record& from, const PNT_2D_record& to, double weight) {
    return {from.x + (to.x - from.x) / weight, from.y + (to.y - from.y) / weight};
}

// The Bezier polynomial in powers of u: at 0 it gives p0, and at 1 the control values cancel and
// leave p3.
double Cubic(double p0, double c1, double c2, double p3, double u) {
    return p0 + 3 * (c1 - p0) * u + (3 * c2 - 6 * c1 + 3 * p0) * u * u +
           (p3 - 3 * c2 + 3 * c1 - p0) * u * u * u;
}

// A value reduced into -tolerance .. 2 pi + tolerance.
double Reduced(double angle) {
    while (angle < -1e-12)
        angle += kTwoPi;
    while (angle > kTwoPi + coreTolerance(kTwoPi))
        angle -= kTwoPi;
    return angle;
}

}  // namespace

// Counts the edges that cross the point's level at its x or beyond; an odd count means inside.
// Only neighbouring entries form edges, so the polygon has to repeat its first point at the end.
// In a square from 0 to 10, the point (5, 5) meets only the side at x 10, which gives 1.
int dbfPointInPoly(PNT_2D_record p, CArray<PNT_2D_record>& poly) {
    int crossings = 0;
    for (INT_PTR i = 1; i < poly.GetSize(); ++i)
        crossings += dbfCrossesBeyond(p, poly[i - 1], poly[i]) ? 1 : 0;
    return crossings % 2;
}

int dbfPointInPoly(const SURVCOORD& rec, CArray<PNT_2D_record>& poly) {
    return dbfPointInPoly(PNT_2D_record{rec.x, rec.y}, poly);
}

void dbfBezSmooth(int segment, int& count, double tension, PNT_2D_record pts[4], CArray<PNT_2D_record>& out,
                  double minLength) {
    // Keeps the divisor in Toward from being 0 at a tension of 0.
    const double w = tension + 1e-21;
    const int first = segment == 1 ? 0 : segment == 2 ? 1 : 2;
    const PNT_2D_record& a = pts[first];
    const PNT_2D_record& b = pts[first + 1];
    out.RemoveAll();
    // A short segment stays straight, and count, the number of points asked for, is changed to 2.
    if (Distance(a, b) < minLength - coreTolerance(minLength)) {
        out.Add(a);
        out.Add(b);
        count = 2;
        return;
    }
    PNT_2D_record c1{}, c2{};
    if (segment == 1) {
        // The outer end of a first or last segment has no neighbour, so its handle lies on the
        // segment itself.
        c1 = Toward(a, b, w);
        c2 = coreBezHandle(tension, pts[0], pts[1], pts[2], minLength);
    } else if (segment == 2) {
        // Each handle's points run from the far end of the segment through its own end to the
        // neighbour outside.
        c1 = coreBezHandle(tension, pts[2], pts[1], pts[0], minLength);
        c2 = coreBezHandle(tension, pts[1], pts[2], pts[3], minLength);
    } else {
        c1 = coreBezHandle(tension, pts[3], pts[2], pts[1], minLength);
        c2 = Toward(pts[3], pts[2], w);
    }
    out.SetSize(count);
    for (int k = 0; k < count; ++k) {
        // Both ends are included: a count of 5 gives 0, 0.25, 0.5, 0.75 and 1. A count of 1 would
        // divide by zero and gives only the start.
        const double u = count > 1 ? static_cast<double>(k) / (count - 1) : 0.0;
        out[k] = {Cubic(a.x, c1.x, c2.x, b.x, u), Cubic(a.y, c1.y, c2.y, b.y, u)};
    }
}

double dbfAngleSubtract(double a, double b) {
    a = Reduced(a);
    b = Reduced(b);
    const int qa = tg_quadrant_rad(a);
    const int qb = tg_quadrant_rad(b);
    // The tolerance makes nearly equal angles differ by about 0, not by a full circle. Otherwise a
    // smaller a goes round: 1 less 2 gives about 5.283.
    if (qb < qa || (qa == qb && a >= b - coreTolerance(b)))
        return a - b;
    if (qa == qb)
        return kTwoPi - (b - a);
    return a + (kTwoPi - b);
}
