// Point location: a walk from the mesh's starting edge towards x, with a scan
// of every quad-edge when the walk does not arrive.

#include <cmath>
#include <utility>

#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

enum class Step { kFound, kMoved, kStuck };

// Where the walk stands: the edge, and its end points once read. After a
// move across a triangle's side x lies strictly left of the new edge and
// neither end is x, which the last step found out already.
struct Walker {
    TINEDGE e;
    TINPOINT org;
    TINPOINT dest;
    bool endsKnown = false;
};

// One step of the walk at e: found (e is the answer), moved (e is the edge to
// try next) or stuck. The points are read once and the orientation tests
// asked of them.
Step WalkStep(Walker& w, const TINPOINT& x) {
    TINEDGE& e = w.e;
    if (!w.endsKnown) {
        w.org = tinOrg(e);
        if (tinSamePoint(x, w.org))
            return Step::kFound;
        const TINEDGE sym = tinSym(e);
        w.dest = tinGetPoint(sym.data);
        if (tinSamePoint(x, w.dest)) {
            e = sym;
            return Step::kFound;
        }
        if (tinTriArea(x, w.dest, w.org) > 0) {  // x right of e
            e = sym;
            std::swap(w.org, w.dest);
        }
    }
    const TINPOINT& org = w.org;
    const TINPOINT& dest = w.dest;
    const TINEDGE before = tinLprev(e);
    const TINEDGE back = tinDprev(e);  // corner to Dest(e)
    TINPOINT corner;
    const bool triangle =
        before.data == back.data && tinTriArea(corner = tinGetPoint(before.data), dest, org) < 0;
    if (!triangle) {
        // Outside the enclosing triangle: only its edges are met here.
        w.endsKnown = false;
        if (tinOnEdge(x, e)) {
            e = tinSym(e);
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
        w.dest = corner;
        w.endsKnown = true;
        return Step::kMoved;
    }
    if (tinTriArea(x, dest, corner) < 0) {  // x left of Dprev(e), corner to dest
        e = back;
        w.org = corner;
        w.endsKnown = true;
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
    Walker walker{tinGetEdge(mesh.startingEdge)};
    for (std::int32_t step = 0; step < mesh.quadEdgeCount; ++step) {
        const Step result = WalkStep(walker, x);
        if (result == Step::kFound)
            return Found(mesh, walker.e);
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
        Walker walker{tinGetEdge(record.e0)};
        if (WalkStep(walker, x) == Step::kFound)
            return Found(mesh, walker.e);
    }
    return tinNoEdge();
}
