// Point insertion: the point located, joined to the corners of its triangle
// (or to the four corners around the edge it lies on) and the empty-circle
// property restored by swaps.

#include "tin_edges.h"
#include "tin_engine.h"
#include "tin_location_hints.h"
#include "tin_predicates.h"

namespace {

// x strictly inside the triangle left of e: joined to its three corners.
TINEDGE InsertInTriangle(TINMESH& mesh, TINEDGE e, const TINPOINT& x) {
    const TINPOINT p = tinNewPoint(mesh, x);
    TINEDGE base = tinMakeEdgeBetween(mesh, tinOrg(e), p, 0);
    tinSplice(base, e);
    base = tinReread(base);
    e = tinReread(e);
    const std::int32_t first = tinSym(base).self;
    mesh.startingEdge = first;
    do {
        base = tinConnect(mesh, e, tinSym(base));
        e = tinOprev(base);
    } while (tinDprev(e).self != first);
    // The edges of the star around p, each swapped while the corner beyond
    // it lies inside the circle of its triangle with p.
    for (;;) {
        const TINEDGE t = tinOprev(e);
        // The circle first: it is mostly false, and the constrained flag
        // would cost a read of the quad-edge.
        if (tinInCircle(tinOrg(e), tinDest(t), tinDest(e), p) && tinIsConstrained(e) == 0) {
            tinSwap(e);
            e = tinOprev(tinReread(e));
        } else if (tinLprev(e).self == first) {
            break;
        } else {
            e = tinLprev(tinOnext(e));
        }
    }
    return tinGetEdge(first);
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

}  // namespace

TINEDGE tinInsertSite(TINMESH& mesh, const TINPOINT& x, double tolerance) {
    const TINEDGE e = tinLocate(mesh, x);
    if (e.self == -1)
        return e;
    // A duplicate of a mesh point: nothing is inserted, the point keeps its ref.
    if (tinNear(tinOrg(e), x, tolerance))
        return e;
    if (tinNear(tinDest(e), x, tolerance))
        return tinSym(e);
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
    if (inLeft && tinNear(tinDest(tinOnext(e)), x, tolerance))
        return tinLprev(e);
    if (inRight && tinNear(tinDest(tinOprev(e)), x, tolerance))
        return tinDnext(e);
    TINEDGE placed;
    if (on) {
        placed = InsertOnEdge(mesh, e, x, tolerance, leftTriangle, rightTriangle);
    } else {
        // A point on one of the triangle's other edges is placed from that edge.
        if (!inLeft || tinOnEdge(x, tinOnext(e)) || tinOnEdge(x, tinDprev(e)))
            return tinNoEdge();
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
