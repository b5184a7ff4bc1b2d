// Point location: a walk from the mesh's starting edge towards x, with a scan
// of every quad-edge when the walk does not arrive. A short walk from an edge
// remembered near x answers first where its answer is the same as theirs.

#include <algorithm>
#include <cmath>
#include <utility>

#include "tin_engine.h"
#include "tin_location_hints.h"
#include "tin_predicates.h"

namespace {

// Found: at a point or on the enclosing triangle; inside: in a triangle, e
// its side nearest to x.
enum class Step { kFound, kInside, kMoved, kStuck };

// Where the walk stands: the edge, and its end points once read. After a
// move across a triangle's side x lies strictly left of the new edge and
// neither end is x, which the last step found out already.
struct Walker {
    TINEDGE e;
    TINPOINT org{};
    TINPOINT dest{};
    bool endsKnown = false;
    // Inside by more than the tolerance from every side, one side nearest.
    bool clearInside = false;
    // Then the distance to the nearest side.
    double clearance = 0;
};

// One step of the walk at e: found or inside (e is the answer), moved (e is
// the edge to try next) or stuck. The points are read once and the orientation tests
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
    const double nearest = std::min({d0, d1, d2});
    w.clearInside = nearest > kTinCoincidence && d0 != d1 && d1 != d2 && d0 != d2;
    w.clearance = w.clearInside ? nearest : 0;
    switch (tinNearestOfThree(d0, d1, d2)) {
        case 0:
            break;
        case 1:
            e = tinSym(back);
            break;
        default:
            e = before;
    }
    return Step::kInside;
}

TINEDGE Found(TINMESH& mesh, const TINEDGE& e) {
    mesh.startingEdge = e.self;
    return e;
}

// The longest walk from a remembered edge before the walk from the starting
// edge takes over.
constexpr int kHintSteps = 64;

// The walk from the edge remembered near x, when it ends clear inside a
// triangle: x then lies in that triangle alone, no mesh point is within the
// tolerance of it and one side is nearest, so the walk from any edge, and the
// scan, end with the same edge. Anything else is left to them.
bool LocateFromHint(const TINPOINT& x, TINEDGE& found, double& clearance) {
    const std::int32_t hint = tinHintAt(x);
    if (hint == 0)
        return false;
    Walker walker{tinGetEdge(hint)};
    if (walker.e.deleted != 0)
        return false;
    for (int step = 0; step < kHintSteps; ++step) {
        const Step result = WalkStep(walker, x);
        if (result == Step::kInside && walker.clearInside) {
            found = walker.e;
            clearance = walker.clearance;
            return true;
        }
        if (result != Step::kMoved)
            return false;
    }
    return false;
}

// The walk from the mesh's starting edge, bounded by the number of quad-edges,
// then the scan.
TINEDGE WalkFromStart(TINMESH& mesh, const TINPOINT& x, double& clearance) {
    Walker walker{tinGetEdge(mesh.startingEdge)};
    for (std::int32_t step = 0; step < mesh.quadEdgeCount; ++step) {
        const Step result = WalkStep(walker, x);
        if (result == Step::kFound)
            return walker.e;
        if (result == Step::kInside) {
            clearance = walker.clearance;
            return walker.e;
        }
        if (result == Step::kStuck)
            break;
    }
    return tinLocateExhaustive(mesh, x);
}

}  // namespace

TINEDGE tinLocateWithClearance(TINMESH& mesh, const TINPOINT& x, double& clearance) {
    clearance = 0;
    TINEDGE found;
    if (!LocateFromHint(x, found, clearance))
        found = WalkFromStart(mesh, x, clearance);
    if (found.self == -1)
        return found;
    tinHintSet(x, found.self);
    return Found(mesh, found);
}

TINEDGE tinLocate(TINMESH& mesh, const TINPOINT& x) {
    double clearance;
    return tinLocateWithClearance(mesh, x, clearance);
}

TINEDGE tinLocateExhaustive(TINMESH& mesh, const TINPOINT& x) {
    for (std::int32_t quad = 1; quad <= mesh.quadEdgeCount; ++quad) {
        const TINQUADEDGE record = tinGetQuadEdge(quad);
        if (record.deleted == 1)
            continue;
        // A step that would move on means x is not here.
        Walker walker{tinGetEdge(record.e0)};
        const Step result = WalkStep(walker, x);
        if (result == Step::kFound || result == Step::kInside)
            return Found(mesh, walker.e);
    }
    return tinNoEdge();
}
