#include "tin_predicates.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>

#include "tin_topology.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

Kernel::Point_2 KernelPoint(const TINPOINT& p) {
    return {p.x, p.y};
}

double Distance(const TINPOINT& p, const TINPOINT& q) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The sign of the in-circle determinant: decided in doubles where their
// rounding cannot reach zero, else exactly.
int InCircleSign(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c, const TINPOINT& d) {
    if (const int sign = tinInCircleFiltered(a, b, c, d); sign != 0)
        return sign;
    return static_cast<int>(
        CGAL::side_of_oriented_circle(KernelPoint(a), KernelPoint(b), KernelPoint(c), KernelPoint(d)));
}

// Four points on one circle, a, b, c counterclockwise: d inside or outside
// by the leading terms of the determinant when the points are perturbed in
// their order by x, then y.
bool PerturbedInside(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c, const TINPOINT& d) {
    const TINPOINT* points[4] = {&a, &b, &c, &d};
    std::sort(points, points + 4, [](const TINPOINT* p, const TINPOINT* q) {
        return p->x < q->x || (p->x == q->x && p->y < q->y);
    });
    // The leading terms of the perturbed determinant from the greatest point
    // down; the first that is not zero decides.
    for (int i = 3; i > 0; --i) {
        if (points[i] == &d)
            return false;
        int side = 0;
        if (points[i] == &c)
            side = tinTriArea(a, b, d);
        else if (points[i] == &b)
            side = tinTriArea(a, d, c);
        else
            side = tinTriArea(d, b, c);
        if (side != 0)
            return side > 0;
    }
    return false;
}

}  // namespace

int tinTriAreaExact(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    return static_cast<int>(CGAL::orientation(KernelPoint(a), KernelPoint(b), KernelPoint(c)));
}

bool tinInCircleBeyondDoubles(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c, const TINPOINT& d,
                              bool perturbTies) {
    const TINPOINT* corners[3] = {&a, &b, &c};
    int cornerCount = 0;
    int first = 0;  // the first corner of the three
    for (int i = 0; i < 3; ++i)
        if (tinIsEnclosingCorner(*corners[i]) && cornerCount++ == 0)
            first = i;
    // A corner is outside every circle through three points inside.
    if (cornerCount == 0 && tinIsEnclosingCorner(d))
        return false;
    if (cornerCount == 1) {
        // The circle through p, q and a corner far beyond them is the side of
        // pq where the corner lies; a point between p and q on their line is
        // inside any circle through them.
        const TINPOINT& p = *corners[(first + 1) % 3];
        const TINPOINT& q = *corners[(first + 2) % 3];
        const int side = tinTriArea(p, q, d);
        return side > 0 || (side == 0 && CGAL::collinear_are_strictly_ordered_along_line(
                                             KernelPoint(p), KernelPoint(d), KernelPoint(q)));
    }
    // Otherwise the circle itself: with two corners it is, near the points,
    // all but the half-plane the far corners make, and decides only which
    // corner a point beside them joins.
    const int sign = InCircleSign(a, b, c, d);
    if (sign == 0 && cornerCount == 0 && perturbTies)
        return PerturbedInside(a, b, c, d);
    return sign > 0;
}

bool tinRightOf(const TINPOINT& x, const TINEDGE& e) {
    return tinTriArea(x, tinDest(e), tinOrg(e)) > 0;
}

bool tinLeftOf(const TINPOINT& x, const TINEDGE& e) {
    return tinTriArea(x, tinDest(e), tinOrg(e)) < 0;
}

bool tinLeftFaceIsTriangle(const TINEDGE& e) {
    const TINEDGE before = tinLprev(e);
    return before.data == tinSym(tinLnext(e)).data && tinLeftOf(tinOrg(before), e);
}

bool tinNear(const TINPOINT& p, const TINPOINT& q, double tolerance) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return std::fabs(dx) <= tolerance && std::fabs(dy) <= tolerance &&
           dx * dx + dy * dy <= tolerance * tolerance;
}

bool tinOnLine(const TINLINE& line, const TINPOINT& s) {
    return std::fabs(tinLineValue(line, s)) <= kTinCoincidence;
}

bool tinLeftOfLine(const TINLINE& line, const TINPOINT& s) {
    return tinLineValue(line, s) < -kTinCoincidence;
}

bool tinOnEdge(const TINPOINT& x, const TINEDGE& e) {
    const TINPOINT org = tinOrg(e);
    const TINPOINT dest = tinDest(e);
    const double t1 = Distance(x, org);
    const double t2 = Distance(x, dest);
    if (t1 <= kTinCoincidence || t2 <= kTinCoincidence)
        return true;
    const double length = Distance(org, dest);
    if (length < t1 || length < t2)
        return false;
    return tinOnLine(tinLineThrough(org, dest), x);
}

TINPOINT tinSnapToSegment(const TINPOINT& x, const TINPOINT& a, const TINPOINT& b) {
    if (tinSamePoint(x, a))
        return a;
    if (tinSamePoint(x, b))
        return b;
    const double d1 = (x.x - a.x) * (b.x - a.x) + (x.y - a.y) * (b.y - a.y);
    const double d2 = (x.x - b.x) * (a.x - b.x) + (x.y - b.y) * (a.y - b.y);
    // Weighted from the nearer end, so the snap keeps the digits of the end
    // it lies close to.
    const TINPOINT& near = d1 <= d2 ? a : b;
    const TINPOINT& far = d1 <= d2 ? b : a;
    const double t = (d1 <= d2 ? d2 : d1) / (d1 + d2);
    TINPOINT snapped;
    snapped.x = t * near.x + (1 - t) * far.x;
    snapped.y = t * near.y + (1 - t) * far.y;
    return snapped;
}
