#include "tin_edges.h"

#include <cmath>

#include "tin_topology.h"

namespace {

void StoreEdge(const TINEDGE& e) {
    tinStoreEdge(e.self, e.rot, e.next, e.data, e.quad, e.self, e.deleted);
}

void StoreQuadEdge(const TINQUADEDGE& q) {
    tinStoreQuadEdge(q.self, q.e0, q.e1, q.e2, q.e3, q.constrained, q.self, q.deleted);
}

// The next of e and of its inverse rotation, in e's quad-edge's records.
[[gnu::always_inline]] inline void SetNextAndDualAt(unsigned char* quad, std::int32_t e, std::int32_t next,
                                                    std::int32_t dualNext) {
    tinSetNextAt(tinRecordAmong(quad, e), next);
    tinSetNextAt(tinRecordAmong(quad, tinRotationIndex(e, 3)), dualNext);
}
// The same through one look-up.
[[gnu::always_inline]] inline void SetNextAndDual(std::int32_t e, std::int32_t next, std::int32_t dualNext) {
    SetNextAndDualAt(tinQuadRecords(e), e, next, dualNext);
}

// The index the next quad-edge's rotation-0 edge will have.
std::int32_t NextQuadEdgeStart(const TINMESH& mesh) {
    return mesh.edgeCount + 1;
}

// A new quad-edge whose rotation-0 and rotation-2 edges start at the points
// given (-1 for none), each of its four edges with the next given.
[[gnu::always_inline]] inline TINQUADEDGE MakeLinkedQuadEdge(TINMESH& mesh, int constrained, std::int32_t org,
                                                             std::int32_t dest,
                                                             const std::int32_t (&next)[4]) {
    const std::int32_t quad = ++mesh.quadEdgeCount;
    std::int32_t edges[4];
    for (std::int32_t& edge : edges)
        edge = ++mesh.edgeCount;
    if (edges[3] > kTinEdgeCapacity)
        tinRecordAbort("ERROR: Exceeded edge capacity");
    // The four records share a page, and each is stored once, whole.
    const std::int32_t data[4] = {org, -1, dest, -1};
    unsigned char* const records = tinEdgeBytes(edges[0]);
    for (std::uint8_t rot = 0; rot < 4; ++rot)
        tinWriteEdgeAt(records + rot * sizeof(TINEDGE), rot, next[rot], data[rot], quad, edges[rot], 0);
    tinStoreQuadEdge(quad, edges[0], edges[1], edges[2], edges[3], constrained, quad, 0);
    return TINQUADEDGE{edges[0], edges[1], edges[2], edges[3], constrained, quad, 0};
}

// The same alone: rotations 0 and 2 start alone at their origins, and the
// dual edges 1 and 3 circle the one face either side.
TINQUADEDGE MakeQuadEdge(TINMESH& mesh, int constrained, std::int32_t org, std::int32_t dest) {
    const std::int32_t e = NextQuadEdgeStart(mesh);
    return MakeLinkedQuadEdge(mesh, constrained, org, dest, {e, e + 3, e + 2, e + 1});
}

}  // namespace

TINPOINT tinNewPoint(TINMESH& mesh, const TINPOINT& x) {
    const std::int32_t index = ++mesh.pointCount;
    tinStorePoint(index, x.x, x.y, x.ref, index);
    return TINPOINT{x.x, x.y, x.ref, index};
}

void tinClearPointRef(std::int32_t point) {
    const TINPOINT p = tinGetPoint(point);
    tinStorePoint(point, p.x, p.y, 0, p.self);
}

TINEDGE tinMakeEdgeBetween(TINMESH& mesh, const TINPOINT& org, const TINPOINT& dest, int constrained) {
    return tinGetEdge(MakeQuadEdge(mesh, constrained, org.self, dest.self).e0);
}

void tinSetEndPoints(const TINEDGE& e, const TINPOINT& org, const TINPOINT& dest) {
    tinStoreEdgeData(e.self, org.self);
    tinStoreEdgeData(tinSym(e).self, dest.self);
}

void tinSplice(const TINEDGE& a, const TINEDGE& b) {
    // The four records are held at once, each read and changed in place
    // (four pages at most, within what stays put).
    unsigned char* const aRecord = tinEdgeBytes(a.self);
    unsigned char* const bRecord = tinEdgeBytes(b.self);
    const std::int32_t aNext = tinNextAt(aRecord);
    const std::int32_t bNext = tinNextAt(bRecord);
    unsigned char* const alpha = tinEdgeBytes(tinRotationIndex(aNext, 1));
    unsigned char* const beta = tinEdgeBytes(tinRotationIndex(bNext, 1));
    const std::int32_t alphaNext = tinNextAt(alpha);
    const std::int32_t betaNext = tinNextAt(beta);
    tinSetNextAt(aRecord, bNext);
    tinSetNextAt(bRecord, aNext);
    tinSetNextAt(alpha, betaNext);
    tinSetNextAt(beta, alphaNext);
}

TINEDGE tinConnect(TINMESH& mesh, const TINEDGE& a, const TINEDGE& b) {
    const TINEDGE e = tinGetEdge(MakeQuadEdge(mesh, 0, tinDestIndex(a.self), tinOrgIndex(b.self)).e0);
    tinSplice(e, tinGetEdge(tinLnextIndex(a.self)));
    tinSplice(tinSym(e), b);
    return tinReread(e);
}

void tinDeleteEdge(const TINQUADEDGE& quad) {
    const TINEDGE e = tinGetEdge(quad.e0);
    for (const TINEDGE& end : {e, tinSym(e)})
        if (end.data != -1 && end.next == end.self)
            tinClearPointRef(end.data);
    tinSplice(e, tinOprev(e));
    const TINEDGE sym = tinSym(e);
    tinSplice(sym, tinOprev(sym));
    TINQUADEDGE gone = tinGetQuadEdge(quad.self);
    for (const std::int32_t edge : {gone.e0, gone.e1, gone.e2, gone.e3}) {
        TINEDGE record = tinGetEdge(edge);
        record.deleted = 1;
        StoreEdge(record);
    }
    gone.deleted = 1;
    StoreQuadEdge(gone);
}

void tinSwap(const TINEDGE& e) {
    tinSwapIndex(e.self);
}

void tinSwapIndex(std::int32_t e) {
    unsigned char* const own = tinQuadRecords(e);
    tinSwapIndexAt(own, tinQuadRecords(tinOprevIndexAt(own, e)), e);
}

void tinSwapIndexAt(unsigned char* own, unsigned char* oprevQuad, std::int32_t e) {
    // Around e = X -> Y the two triangles make the quadrilateral X R Y L,
    // counterclockwise: a = X -> R, b = Y -> L, c = X -> L, d = Y -> R. e
    // becomes R -> L, and the links the splices of a swap would leave are
    // written at once: each edge's next around its origin, and each dual
    // edge's next the dual of its primal's next around its left face (the
    // faces become R L X and L R Y).
    const std::int32_t sym = tinRotationIndex(e, 2);
    const std::int32_t rot = tinRotationIndex(e, 1);
    const std::int32_t invRot = tinRotationIndex(e, 3);
    const std::int32_t c = tinNextAt(tinRecordAmong(own, e));
    const std::int32_t d = tinNextAt(tinRecordAmong(own, sym));
    const std::int32_t a = tinRotationIndex(tinNextAt(tinRecordAmong(own, rot)), 1);
    const std::int32_t b = tinRotationIndex(tinNextAt(tinRecordAmong(own, invRot)), 1);
    // b's records are read for its far end and changed below through the
    // same look-up, as a's are: no other page is touched in between, so the
    // pages' order of use is as if each were looked up again.
    const std::int32_t r = tinDestIndexAt(oprevQuad, a);
    unsigned char* const bQuad = tinQuadRecords(b);
    const std::int32_t l = tinDestIndexAt(bQuad, b);
    // Two other pages touched since: own stays where it was.
    tinSetNextAt(tinRecordAmong(own, e), tinRotationIndex(a, 2));
    tinSetNextAt(tinRecordAmong(own, sym), tinRotationIndex(b, 2));
    tinSetNextAt(tinRecordAmong(own, invRot), tinRotationIndex(c, 1));
    tinSetNextAt(tinRecordAmong(own, rot), tinRotationIndex(d, 1));
    tinSetDataAt(tinRecordAmong(own, e), r);
    tinSetDataAt(tinRecordAmong(own, sym), l);
    SetNextAndDualAt(oprevQuad, a, c, invRot);
    SetNextAndDualAt(bQuad, b, d, rot);
    SetNextAndDual(tinRotationIndex(c, 2), sym, tinRotationIndex(a, 3));
    SetNextAndDual(tinRotationIndex(d, 2), e, tinRotationIndex(b, 3));
}

std::int32_t tinJoinToCorners(TINMESH& mesh, std::int32_t e, std::int32_t p) {
    // The triangle A B C left of e = A -> B, with f = B -> C and g = C -> A,
    // becomes A B p, B C p and C A p: the rings around A, B and C each take
    // one new edge after e, f and g, and the ring around p holds them in the
    // order A, B, C. The faces give the dual links, as in a swap.
    const std::int32_t f = tinLnextIndex(e);
    const std::int32_t g = tinLprevIndex(e);
    const std::int32_t a = tinOrgIndex(e);
    const std::int32_t b = tinOrgIndex(f);
    const std::int32_t c = tinOrgIndex(g);
    const std::int32_t s1 = NextQuadEdgeStart(mesh);
    const std::int32_t s2 = s1 + 4;
    const std::int32_t s3 = s2 + 4;
    const auto sym = [](std::int32_t x) { return tinRotationIndex(x, 2); };
    const auto rot = [](std::int32_t x) { return tinRotationIndex(x, 1); };
    const auto invRot = [](std::int32_t x) { return tinRotationIndex(x, 3); };
    MakeLinkedQuadEdge(mesh, 0, a, p, {sym(g), invRot(e), sym(s2), rot(s3)});
    MakeLinkedQuadEdge(mesh, 0, b, p, {sym(e), invRot(f), sym(s3), rot(s1)});
    MakeLinkedQuadEdge(mesh, 0, c, p, {sym(f), invRot(g), sym(s1), rot(s2)});
    SetNextAndDual(e, s1, invRot(s2));
    SetNextAndDual(f, s2, invRot(s3));
    SetNextAndDual(g, s3, invRot(s1));
    return sym(s1);
}

void tinMarkConstrained(const TINEDGE& e) {
    TINQUADEDGE quad = tinGetQuadEdge(e.quad);
    quad.constrained = 1;
    StoreQuadEdge(quad);
}

int tinIsConstrained(const TINEDGE& e) {
    return tinQuadEdgeConstrained(e.quad);
}

double tinEdgeLength(const TINEDGE& e) {
    const TINPOINT org = tinOrg(e);
    const TINPOINT dest = tinDest(e);
    return std::hypot(dest.x - org.x, dest.y - org.y);
}
