// Triangulating a polygon left open beside a new constrained edge, by cutting
// ears at its convex corners from the constrained edge's side onwards.

#include "tin_edges.h"
#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

// The triangle left of b, its three edges legalised (the constrained one
// stays as it is).
void LegalizeTriangle(const TINEDGE& b) {
    const TINEDGE next = tinLnext(b);
    const TINEDGE last = tinLnext(next);
    tinLegalize(b);
    tinLegalize(next);
    tinLegalize(last);
}

bool IsTriangle(const TINEDGE& e) {
    return tinLnext(tinLnext(tinLnext(e))).self == e.self;
}

}  // namespace

void tinRetriangulate(TINMESH& mesh, TINEDGE b) {
    // The constrained edge is never swapped, so the polygon, and b with it, is
    // found again from it whenever the legalisations may have changed the
    // triangle that is left.
    const std::int32_t last = tinLprev(b).self;
    for (;;) {
        b = tinLnext(tinGetEdge(last));
        if (tinLnext(tinLnext(b)).self == last) {
            LegalizeTriangle(b);
            return;
        }
        TINEDGE p = b;
        TINEDGE c = tinLnext(b);
        while (c.self != last) {
            const TINEDGE n = tinLnext(c);
            if (n.self == last && p.self == b.self)
                break;  // three edges left
            if (!tinLeftOf(tinDest(c), p)) {
                // The corner at Dest(p) is not convex.
                p = c;
                c = n;
                continue;
            }
            // The ear Org(p), Dest(p), Dest(c) cut off; its two sides other
            // than the new edge are legalised.
            const TINEDGE m = tinConnect(mesh, c, p);
            const TINEDGE earSide = p;
            if (p.self == b.self)
                b = tinSym(m);
            p = tinSym(m);
            tinLegalize(earSide);
            tinLegalize(c);
            if (IsTriangle(tinGetEdge(last)))
                break;
            c = tinReread(n);
        }
    }
}
