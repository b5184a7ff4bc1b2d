// Point location: a walk from the mesh's starting edge towards x, with a scan
// of every quad-edge when the walk does not arrive.

#include <cmath>

#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

enum class Step { kFound, kMoved, kStuck };

// The edge of the triangle left of e nearest to x, x lying in the triangle.
TINEDGE NearestSide(const TINEDGE& e, const TINPOINT& x) {
    const TINEDGE next = tinLnext(e);
    const TINEDGE before = tinLprev(e);
    const TINPOINT org = tinOrg(e);
    const TINPOINT dest = tinDest(e);
    const TINPOINT corner = tinOrg(before);
    const double d0 = std::fabs(tinLineValue(tinLineThrough(org, dest), x));
    const double d1 = std::fabs(tinLineValue(tinLineThrough(dest, corner), x));
    const double d2 = std::fabs(tinLineValue(tinLineThrough(corner, org), x));
    switch (tinNearestOfThree(d0, d1, d2)) {
        case 0:
            return e;
        case 1:
            return next;
        default:
            return before;
    }
}

// One step of the walk at e: found (e is the answer), moved (e is the edge to
// try next) or stuck.
Step WalkStep(TINEDGE& e, const TINPOINT& x) {
    if (tinSamePoint(x, tinOrg(e)))
        return Step::kFound;
    if (tinSamePoint(x, tinDest(e))) {
        e = tinSym(e);
        return Step::kFound;
    }
    if (tinRightOf(x, e))
        e = tinSym(e);
    if (!tinLeftFaceIsTriangle(e)) {
        // Outside the enclosing triangle: only its edges are met here.
        if (tinOnEdge(x, e)) {
            e = tinSym(e);
            return Step::kFound;
        }
        const TINEDGE before = tinOprev(e);
        if (tinRightOf(x, before)) {
            e = tinSym(before);
            return Step::kMoved;
        }
        const TINEDGE after = tinDnext(e);
        if (tinRightOf(x, after)) {
            e = tinSym(after);
            return Step::kMoved;
        }
        return Step::kStuck;
    }
    const TINEDGE before = tinLprev(e);
    if (tinSamePoint(x, tinOrg(before))) {
        e = before;
        return Step::kFound;
    }
    const TINEDGE next = tinOnext(e);
    if (tinLeftOf(x, next)) {
        e = next;
        return Step::kMoved;
    }
    const TINEDGE previous = tinDprev(e);
    if (tinLeftOf(x, previous)) {
        e = previous;
        return Step::kMoved;
    }
    e = NearestSide(e, x);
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
