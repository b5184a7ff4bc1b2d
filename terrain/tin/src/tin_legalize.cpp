// Restoring the empty-circle property after a split, an insertion on an edge
// or a retriangulation, by edge swaps.

#include <vector>

#include "tin_edges.h"
#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

// Edges still to be tried, the next on top. Kept between calls so that a
// legalisation allocates nothing once the stack has grown.
std::vector<std::int32_t> g_pending;

// An edge beside a polygon not yet triangulated is tried when its ear is cut.
bool BetweenTriangles(const TINEDGE& e) {
    return tinLeftFaceIsTriangle(e) && tinLeftFaceIsTriangle(tinSym(e));
}

}  // namespace

void tinLegalize(const TINEDGE& first) {
    g_pending.clear();
    g_pending.push_back(first.self);
    while (!g_pending.empty()) {
        const TINEDGE e = tinGetEdge(g_pending.back());
        g_pending.pop_back();
        if (tinIsConstrained(e) != 0 || !BetweenTriangles(e))
            continue;
        const TINEDGE a = tinOprev(e);
        const TINEDGE b = tinDnext(e);
        const TINEDGE nearOrg = tinOnext(e);
        if (tinInPerturbedCircle(tinDest(e), tinDest(nearOrg), tinOrg(e), tinDest(a))) {
            const TINEDGE nearDest = tinLnext(e);
            tinSwap(e);
            // a and all it uncovers, then b; then the two sides on the near
            // corner's side, whose far triangles the swap has changed too (a
            // retriangulated polygon's corner, unlike a new point, does not
            // keep its edges legal).
            g_pending.push_back(nearDest.self);
            g_pending.push_back(nearOrg.self);
            g_pending.push_back(b.self);
            g_pending.push_back(a.self);
        }
    }
}
