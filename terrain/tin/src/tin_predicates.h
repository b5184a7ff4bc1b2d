#pragma once
// The triangulation's geometric tests. Orientation and in-circle are decided
// exactly (survey coordinates leave doubles too few digits for near-degenerate
// points); closeness is judged with the mesh's 1e-6 tolerance.

#include <cmath>

#include "tin_records.h"

// Points closer than this are one point; a point this near a line is on it.
inline constexpr double kTinCoincidence = 1e-6;

// The sign of twice the signed area of a, b, c decided exactly, where the
// determinant in doubles leaves it in doubt.
int tinTriAreaExact(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c);

// The sign of twice the signed area of a, b, c: 1 when they turn
// counterclockwise, -1 clockwise, 0 on one line. The determinant in doubles
// decides when its rounding error cannot reach zero (the walk asks this most
// of all); the rest goes to the exact test.
inline int tinTriArea(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    // The bound of the error of the products' difference, relative to the
    // sum of their sizes: (3 + 16 eps) eps with eps = 2^-53.
    constexpr double kRelativeError = (3.0 + 16.0 * 0x1p-53) * 0x1p-53;
    const double left = (b.x - a.x) * (c.y - a.y);
    const double right = (b.y - a.y) * (c.x - a.x);
    const double area = left - right;
    const double bound = kRelativeError * (std::fabs(left) + std::fabs(right));
    if (area > bound)
        return 1;
    if (-area > bound)
        return -1;
    return tinTriAreaExact(a, b, c);
}
// The enclosing triangle's corners are the mesh's first three points.
inline bool tinIsEnclosingCorner(const TINPOINT& p) {
    return p.self >= 1 && p.self <= 3;
}
// The sign of the in-circle determinant of a, b, c (counterclockwise) and d
// where doubles decide it: its rounding error, bounded by (10 + 96 eps) eps
// times the sum of its terms' sizes (eps = 2^-53), cannot reach zero; 0 when
// they cannot.
[[gnu::always_inline]] inline int tinInCircleFiltered(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c,
                                                      const TINPOINT& d) {
    constexpr double kRelativeError = (10.0 + 96.0 * 0x1p-53) * 0x1p-53;
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double bc = bdx * cdy, cb = cdx * bdy;
    const double ca = cdx * ady, ac = adx * cdy;
    const double ab = adx * bdy, ba = bdx * ady;
    const double aLift = adx * adx + ady * ady;
    const double bLift = bdx * bdx + bdy * bdy;
    const double cLift = cdx * cdx + cdy * cdy;
    const double determinant = aLift * (bc - cb) + bLift * (ca - ac) + cLift * (ab - ba);
    const double permanent = (std::fabs(bc) + std::fabs(cb)) * aLift +
                             (std::fabs(ca) + std::fabs(ac)) * bLift +
                             (std::fabs(ab) + std::fabs(ba)) * cLift;
    const double bound = kRelativeError * permanent;
    if (determinant > bound)
        return 1;
    if (-determinant > bound)
        return -1;
    return 0;
}
// tinInCircle (or tinInPerturbedCircle) where a corner of the enclosing
// triangle takes part or doubles leave the sign in doubt.
bool tinInCircleBeyondDoubles(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c, const TINPOINT& d,
                              bool perturbTies);
template <bool kPerturbTies>
[[gnu::always_inline]] inline bool tinInCircleOf(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c,
                                                 const TINPOINT& d) {
    // Four points other than the corners, decided in doubles: the common case.
    if (!tinIsEnclosingCorner(a) && !tinIsEnclosingCorner(b) && !tinIsEnclosingCorner(c) &&
        !tinIsEnclosingCorner(d))
        if (const int sign = tinInCircleFiltered(a, b, c, d); sign != 0)
            return sign > 0;
    return tinInCircleBeyondDoubles(a, b, c, d, kPerturbTies);
}
// d strictly inside the circle through a, b, c, taken counterclockwise (the
// sign of the in-circle determinant). The enclosing triangle's corners count
// as infinitely far, so that the mesh of the points inside is their own
// Delaunay triangulation up to its convex hull, whatever the triangle's size:
// a circle through one corner is the half-plane on the corner's side.
[[gnu::always_inline]] inline bool tinInCircle(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c,
                                               const TINPOINT& d) {
    return tinInCircleOf<false>(a, b, c, d);
}
// tinInCircle with a, b, c counterclockwise, four distinct points on one
// circle told apart by a symbolic perturbation of the points in their order
// by x, then y: the test the swaps make, so that a cocircular set (a grid)
// has one mesh whatever order its points came in, the one CGAL's Delaunay
// triangulation makes.
[[gnu::always_inline]] inline bool tinInPerturbedCircle(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c,
                                                        const TINPOINT& d) {
    return tinInCircleOf<true>(a, b, c, d);
}
// x strictly right or left of the edge's direction.
bool tinRightOf(const TINPOINT& x, const TINEDGE& e);
bool tinLeftOf(const TINPOINT& x, const TINEDGE& e);
// The face left of e is a counterclockwise triangle.
bool tinLeftFaceIsTriangle(const TINEDGE& e);

// Within 1e-6 of each other; points apart by more than that along either
// axis are told at once.
inline bool tinSamePoint(const TINPOINT& p, const TINPOINT& q) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    if (std::fabs(dx) > kTinCoincidence || std::fabs(dy) > kTinCoincidence)
        return false;
    return std::sqrt(dx * dx + dy * dy) <= kTinCoincidence;
}
bool tinNear(const TINPOINT& p, const TINPOINT& q, double tolerance);

// A normalised line through two points; its value at a point is the signed
// distance, negative left of the direction p -> q.
struct TINLINE {
    double a = 0;
    double b = 0;
    double c = 0;
};
// Inline: the walk's last step asks for three of each.
inline TINLINE tinLineThrough(const TINPOINT& p, const TINPOINT& q) {
    const double tx = q.x - p.x;
    const double ty = q.y - p.y;
    const double length = std::sqrt(tx * tx + ty * ty);
    TINLINE line;
    line.a = ty / length;
    line.b = -tx / length;
    line.c = -0.5 * ((line.a * p.x + line.b * p.y) + (line.a * q.x + line.b * q.y));
    return line;
}
inline double tinLineValue(const TINLINE& line, const TINPOINT& s) {
    return line.a * s.x + line.b * s.y + line.c;
}
bool tinOnLine(const TINLINE& line, const TINPOINT& s);
// More than the tolerance left of the line.
bool tinLeftOfLine(const TINLINE& line, const TINPOINT& s);

// x on the segment of e, its ends included, within the tolerance.
bool tinOnEdge(const TINPOINT& x, const TINEDGE& e);
// x moved onto the line ab (ref and self 0), or a or b themselves when x is
// one of them.
TINPOINT tinSnapToSegment(const TINPOINT& x, const TINPOINT& a, const TINPOINT& b);
// 0, 1 or 2: which value is the smallest, ties going to the later.
inline int tinNearestOfThree(double p0, double p1, double p2) {
    if (p1 > p0)
        return p2 > p0 ? 0 : 2;
    return p2 > p1 ? 1 : 2;
}
