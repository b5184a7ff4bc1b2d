// Point location: a walk from the mesh's starting edge towards x, with a scan
// of every quad-edge when the walk does not arrive.

#include <cmath>
#include <utility>

#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

enum class Step { kFound, kMoved, kStuck };

// One step of the walk at e: found (e is the answer), moved (e is the edge to
// try next) or stuck. The end points and corner are read once and the
// orientation tests asked of them.
Step WalkStep(TINEDGE& e, const TINPOINT& x) {
    TINPOINT org = tinOrg(e);
    if (tinSamePoint(x, org))
        return Step::kFound;
    TINEDGE sym = tinSym(e);
    TINPOINT dest = tinGetPoint(sym.data);
    if (tinSamePoint(x, dest)) {
        e = sym;
        return Step::kFound;
    }
    if (tinTriArea(x, dest, org) > 0) {  // x right of e
        std::swap(e, sym);
        std::swap(org, dest);
    }
    const TINEDGE before = tinLprev(e);
    const TINEDGE back = tinSym(tinLnext(e));  // Dprev(e): corner to Dest(e)
    TINPOINT corner;
    const bool triangle =
        before.data == back.data && tinTriArea(corner = tinGetPoint(before.data), dest, org) < 0;
    if (!triangle) {
        // Outside the enclosing triangle: only its edges are met here.
        if (tinOnEdge(x, e)) {
            e = sym;
            return Step::kFound;
        }
        const TINEDGE previous = tinOprev(e);
        if (tinRightOf(x, previous)) {
            e = tinSym(previous);
            return Step::kMoved;
        }
        const TINEDGE after = tinDnext(e);
        if (tinRightOf(x, after)) {
            e = tinSym(after);
            return Step::kMoved;
        }
        return Step::kStuck;
    }
    if (tinSamePoint(x, corner)) {
        e = before;
        return Step::kFound;
    }
    if (tinTriArea(x, corner, org) < 0) {  // x left of Onext(e), org to corner
        e = tinOnext(e);
        return Step::kMoved;
    }
    if (tinTriArea(x, dest, corner) < 0) {  // x left of Dprev(e), corner to dest
        e = back;
        return Step::kMoved;
    }
    // x in this triangle: the side nearest to it.
    const double d0 = std::fabs(tinLineValue(tinLineThrough(org, dest), x));
    const double d1 = std::fabs(tinLineValue(tinLineThrough(dest, corner), x));
    const double d2 = std::fabs(tinLineValue(tinLineThrough(corner, org), x));
    switch (tinNearestOfThree(d0, d1, d2)) {
        case 0:
            break;
        case 1:
            e = tinSym(back);
            break;
        default:
            e = before;
    }
    return Step::kFound;
}

TINEDGE Found(TINMESH& mesh, const TINEDGE& e) {
    mesh.startingEdge = e.self;
    return e;
}

}  // namespace

TINEDGE tinLocate(TINMESH& mesh, const TINPOINT& x) {
    TINEDGE e = tinGetEdge(mesh.startingEdge);
    for (std::int32_t step = 0; step < mesh.quadEdgeCount; ++step) {
        const Step result = WalkStep(e, x);
        if (result == Step::kFound)
            return Found(mesh, e);
        if (result == Step::kStuck)
            break;
    }
    return tinLocateExhaustive(mesh, x);
}

TINEDGE tinLocateExhaustive(TINMESH& mesh, const TINPOINT& x) {
    for (std::int32_t quad = 1; quad <= mesh.quadEdgeCount; ++quad) {
        const TINQUADEDGE record = tinGetQuadEdge(quad);
        if (record.deleted == 1)
            continue;
        // A step that would move on means x is not here.
        TINEDGE e = tinGetEdge(record.e0);
        if (WalkStep(e, x) == Step::kFound)
            return Found(mesh, e);
    }
    return tinNoEdge();
}
