// A mesh's life: the enclosing triangle in fresh pools, the edges read out,
// the pools closed.

#include "tin_mesh.h"

#include "tin_edges.h"
#include "tin_location_hints.h"
#include "tin_look_ahead.h"

int tinInit(TINMESH& mesh, const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    mesh = TINMESH{};
    if (tinOpenPools(tinPoolBudget()) == 0)
        return 0;
    const TINPOINT pa = tinNewPoint(mesh, a);
    const TINPOINT pb = tinNewPoint(mesh, b);
    const TINPOINT pc = tinNewPoint(mesh, c);
    // Constrained, so that the enclosing triangle is never flipped and
    // location never leaves it.
    const TINEDGE ab = tinMakeEdgeBetween(mesh, pa, pb, 1);
    const TINEDGE bc = tinMakeEdgeBetween(mesh, pb, pc, 1);
    const TINEDGE ca = tinMakeEdgeBetween(mesh, pc, pa, 1);
    tinSplice(tinSym(ab), bc);
    tinSplice(tinSym(bc), ca);
    tinSplice(tinSym(ca), ab);
    mesh.startingEdge = ca.self;
    tinHintsOpen(pa, pb, pc);
    return 1;
}

void tinFree(TINMESH& mesh) {
    tinClosePools();
    tinHintsClose();
    mesh = TINMESH{};
}

void tinWalkEdges(TINMESH& mesh, TinEdgeVisitor visitor, void* userData) {
    // How many quad-edges ahead the end points a visitor reads are asked for:
    // the quad-edges come in order, their points from all over the pool.
    constexpr std::int32_t kEndsAhead = 8;
    for (std::int32_t quad = 1; quad <= mesh.quadEdgeCount; ++quad) {
        if (quad + kEndsAhead <= mesh.quadEdgeCount)
            tinAheadEndPoints(quad + kEndsAhead);
        const TINQUADEDGE record = tinGetQuadEdge(quad);
        if (record.deleted != 1)
            visitor(userData, tinGetEdge(record.e0), record.constrained);
    }
}
