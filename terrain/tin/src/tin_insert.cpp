// Point insertion: the point located, joined to the corners of its triangle
// (or to the four corners around the edge it lies on) and the empty-circle
// property restored by swaps.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tin_edges.h"
#include "tin_engine.h"
#include "tin_location_hints.h"
#include "tin_look_ahead.h"
#include "tin_predicates.h"

namespace {

// x strictly inside the triangle left of e: joined to its three corners.
// Worked on indices, each step reading only the links it follows.
TINEDGE InsertInTriangle(TINMESH& mesh, const TINEDGE& e, const TINPOINT& x) {
    // The corners beyond the triangle's three sides are asked for together
    // while the point is joined, as the joining leaves the links across the
    // sides as they are.
    const unsigned char* const farRecords[3] = {tinAheadFarRecord(tinAheadOprev(e.self)),
                                                tinAheadFarRecord(tinAheadOprev(tinAheadLnext(e.self))),
                                                tinAheadFarRecord(tinAheadOprev(tinAheadLprev(e.self)))};
    const TINPOINT p = tinNewPoint(mesh, x);
    // The star's sides are tried from the one that ends at Org(e).
    std::int32_t side = tinLprevIndex(e.self);
    const std::int32_t first = tinJoinToCorners(mesh, e.self, p.self);
    mesh.startingEdge = first;
    for (const unsigned char* const far : farRecords)
        tinAheadPointOf(far);
    // After a swap the record naming the far corner of the later of the two
    // new sides, its point still to be asked for.
    const unsigned char* laterFar = nullptr;
    // The edges of the star around p, each swapped while the corner beyond
    // it lies inside the circle of its triangle with p.
    // Moving on to the next side without a swap, that side ends where this
    // one starts. A side's ends and links are read through one look-up.
    TINPOINT dest;
    bool destKnown = false;
    for (;;) {
        unsigned char* const quad = tinQuadRecords(side);
        const std::int32_t orgIndex = tinOrgIndexAt(quad, side);
        const std::int32_t destIndex = tinDestIndexAt(quad, side);
        const std::int32_t t = tinOprevIndexAt(quad, side);
        const std::int32_t onext = tinOnextIndexAt(quad, side);
        unsigned char* const across = tinQuadRecords(t);
        const std::int32_t farIndex = tinDestIndexAt(across, t);
        tinAheadPointOf(laterFar);
        laterFar = nullptr;
        const TINPOINT org = tinGetPoint(orgIndex);
        if (!destKnown)
            dest = tinGetPoint(destIndex);
        if (tinInPerturbedCircle(org, tinGetPoint(farIndex), dest, p) &&
            tinQuadEdgeConstrained(tinQuadOf(side)) == 0) {
            // The side's records and those across it were looked up last.
            tinSwapIndexAt(quad, across, side);
            // The new sides are Oprev(side), tried next, and t, tried once
            // the first and all it uncovers pass.
            side = tinOprevIndex(side);
            // Asked only so that its record is on its way when the side is tried.
            tinAheadFarRecord(tinAheadOprev(side));
            laterFar = tinAheadFarRecord(tinAheadOprev(t));
            destKnown = false;
        } else if (tinRotationIndex(onext, 2) == first) {  // Lprev(side)
            break;
        } else {
            side = tinLprevIndex(onext);
            dest = org;
            destKnown = true;
        }
    }
    return tinGetEdge(first);
}

// The distance from x to the segment of e.
double SegmentDistance(const TINEDGE& e, const TINPOINT& x) {
    const TINPOINT org = tinOrg(e);
    const TINPOINT dest = tinDest(e);
    const double dx = dest.x - org.x, dy = dest.y - org.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((x.x - org.x) * dx + (x.y - org.y) * dy) / squared, 0.0, 1.0) : 0;
    return std::hypot(x.x - org.x - t * dx, x.y - org.y - t * dy);
}

// An edge from a mesh point within the tolerance of x, or self -1. The
// triangles searched are those the circle of that radius around x reaches
// from the face left of e: across slivers thinner than the tolerance the
// point x duplicates need be no corner of the triangle holding x.
TINEDGE NearPointAround(const TINEDGE& e, const TINPOINT& x, double tolerance) {
    // Kept between calls, so that an insertion allocates nothing once grown.
    static std::vector<std::int32_t> pending;
    static std::vector<std::int32_t> seen;
    pending.assign({e.self});
    seen.clear();
    while (!pending.empty()) {
        const TINEDGE face = tinGetEdge(pending.back());
        pending.pop_back();
        if (!tinLeftFaceIsTriangle(face))
            continue;
        const TINEDGE sides[3] = {face, tinLnext(face), tinLprev(face)};
        const std::int32_t key = std::min({sides[0].self, sides[1].self, sides[2].self});
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        for (const TINEDGE& side : sides) {
            if (tinNear(tinOrg(side), x, tolerance))
                return side;
            if (SegmentDistance(side, x) <= tolerance)
                pending.push_back(tinSym(side).self);
        }
    }
    return tinNoEdge();
}

// The side of the triangle left of e whose line x lies exactly on, within
// its segment, or e. Location picks the nearest side by rounded distances,
// which in a sliver can miss the side x is on; a point on no side's line in
// a face's closure is strictly inside it.
TINEDGE SideHoldingExactly(const TINEDGE& e, const TINPOINT& x) {
    if (tinTriArea(tinOrg(e), tinDest(e), x) == 0)
        return e;
    for (const TINEDGE& side : {tinLprev(e), tinLnext(e)})
        if (tinTriArea(tinOrg(side), tinDest(side), x) == 0 && tinOnEdge(x, side))
            return side;
    return e;
}

// x on e within the tolerance: e split there and the faces either side
// (one, on the enclosing triangle) cut in two.
TINEDGE InsertOnEdge(TINMESH& mesh, TINEDGE e, const TINPOINT& x, double tolerance, bool leftTriangle,
                     bool rightTriangle) {
    const TINPOINT snapped = tinSnapToSegment(x, tinOrg(e), tinDest(e));
    if (tinNear(snapped, tinOrg(e), tolerance))
        return e;
    if (tinNear(snapped, tinDest(e), tolerance))
        return tinSym(e);
    // Off a free edge's line, x is strictly inside one of its faces, and the
    // split would join it to the far corner of the other: where that face is
    // obtuse at an end, that triangle turns over. Joined to its own face's
    // corners instead, the swaps give the same Delaunay mesh.
    const int side = tinTriArea(tinOrg(e), tinDest(e), x);
    if (side != 0 && leftTriangle && rightTriangle && tinIsConstrained(e) == 0) {
        const TINEDGE face = side > 0 ? e : tinSym(e);
        if (tinRightOf(x, tinOnext(face)) && tinRightOf(x, tinDprev(face)))
            return InsertInTriangle(mesh, face, x);
    }
    if (leftTriangle && rightTriangle) {
        const TINEDGE a = tinOprev(e);
        const TINEDGE b = tinDnext(e);
        const TINEDGE c = tinLnext(e);
        const TINEDGE d = tinLprev(e);
        tinSplitEdge(mesh, e, x);
        e = tinReread(e);
        tinConnect(mesh, e, tinLprev(e));
        e = tinReread(e);
        tinConnect(mesh, tinOprev(e), tinSym(e));
        for (const TINEDGE& outer : {a, b, c, d})
            tinLegalize(outer);
    } else {
        if (rightTriangle)
            e = tinSym(e);
        const TINEDGE c = tinLnext(e);
        const TINEDGE d = tinLprev(e);
        tinSplitEdge(mesh, e, x);
        e = tinReread(e);
        tinConnect(mesh, e, tinLprev(e));
        tinLegalize(c);
        tinLegalize(d);
    }
    const TINEDGE start = tinSym(tinReread(e));
    mesh.startingEdge = start.self;
    return start;
}

// Clear of the triangle's sides by twice the reach of every closeness test,
// beyond what rounding in the coordinates' last digits can move a distance:
// then no mesh point is near x, it lies on no side, and it goes inside.
bool WellInside(double clearance, const TINPOINT& x, double tolerance) {
    const double reach = std::max(tolerance, kTinCoincidence);
    return clearance > 2 * reach + 0x1p-40 * (std::fabs(x.x) + std::fabs(x.y));
}

}  // namespace

TINEDGE tinInsertSite(TINMESH& mesh, const TINPOINT& x, double tolerance) {
    double clearance = 0;
    TINEDGE e = tinLocateWithClearance(mesh, x, clearance);
    if (e.self == -1)
        return e;
    if (WellInside(clearance, x, tolerance)) {
        const TINEDGE placed = InsertInTriangle(mesh, e, x);
        tinHintSet(x, placed.self);
        return placed;
    }
    // A duplicate of a mesh point: nothing is inserted, the point keeps its ref.
    if (tinNear(tinOrg(e), x, tolerance))
        return e;
    if (tinNear(tinDest(e), x, tolerance))
        return tinSym(e);
    const TINEDGE duplicate = NearPointAround(e, x, tolerance);
    if (duplicate.self != -1)
        return duplicate;
    if (tinLeftFaceIsTriangle(e))
        e = SideHoldingExactly(e, x);
    const bool leftTriangle = tinLeftFaceIsTriangle(e);
    const bool rightTriangle = tinLeftFaceIsTriangle(tinSym(e));
    if (!leftTriangle && !rightTriangle)
        return tinNoEdge();
    const bool on = tinOnEdge(x, e);
    const bool inLeft =
        leftTriangle && (on || tinLeftOf(x, e)) && tinRightOf(x, tinOnext(e)) && tinRightOf(x, tinDprev(e));
    const bool inRight =
        rightTriangle && (on || tinRightOf(x, e)) && tinLeftOf(x, tinOprev(e)) && tinLeftOf(x, tinDnext(e));
    if (!inLeft && !inRight)
        return tinNoEdge();
    if (!on && !inLeft)
        return tinNoEdge();
    TINEDGE placed;
    if (on) {
        placed = InsertOnEdge(mesh, e, x, tolerance, leftTriangle, rightTriangle);
    } else {
        // The nearest side was judged by rounded distances: in a sliver x can
        // lie within the tolerance of another side's segment only, and goes
        // on that one.
        const TINEDGE before = tinLprev(e);
        const TINEDGE next = tinLnext(e);
        if (tinOnEdge(x, before))
            placed = InsertOnEdge(mesh, before, x, tolerance, true, tinLeftFaceIsTriangle(tinSym(before)));
        else if (tinOnEdge(x, next))
            placed = InsertOnEdge(mesh, next, x, tolerance, true, tinLeftFaceIsTriangle(tinSym(next)));
        else
            placed = InsertInTriangle(mesh, e, x);
    }
    // The new point's edge is where the next location nearby begins.
    if (placed.self != -1)
        tinHintSet(x, placed.self);
    return placed;
}

void tinSplitEdge(TINMESH& mesh, const TINEDGE& e, const TINPOINT& x) {
    const bool constrained = tinIsConstrained(e) != 0;
    // On a constrained edge the point goes exactly onto the line, with no
    // database reference, so that the stored model keeps the line whole.
    const TINPOINT p = tinNewPoint(mesh, constrained ? tinSnapToSegment(x, tinOrg(e), tinDest(e)) : x);
    TINEDGE t = tinLnext(e);
    tinSplice(tinSym(e), t);
    const TINEDGE first = tinReread(e);
    t = tinReread(t);
    tinSetEndPoints(first, tinOrg(first), p);
    const TINEDGE second = tinConnect(mesh, first, t);
    if (constrained)
        tinMarkConstrained(second);
}
