#pragma once
// The quad-edge operators of the triangulation. Each takes an edge record and
// returns a fresh copy of the edge it names, read from the pools. Always
// inlined, as the record accessors are.

#include "tin_records.h"

// Quad-edge q's four edges are made together as 4q - 3 .. 4q in the order of
// their rotations, so an edge's rotations are found from its index alone,
// without reading the edge or its quad-edge. A page holds whole quad-edges,
// and the edge pool's capacity ends with one.
static_assert(kTinRecordsPerPage % 4 == 0 && kTinEdgeCapacity % 4 == 0);
constexpr std::int32_t tinRotationIndex(std::int32_t edge, int turn) {
    const std::int32_t rot = (edge - 1) & 3;
    return edge - rot + ((rot + turn) & 3);
}

// The quad-edge an edge belongs to, from its index alone.
constexpr std::int32_t tinQuadOf(std::int32_t edge) {
    return (edge + 3) / 4;
}
// Quad-edge q's rotation-0 edge, from its number alone.
constexpr std::int32_t tinQuadFirstEdge(std::int32_t quad) {
    return 4 * quad - 3;
}

// The records of e's quad-edge, which share a page, and e's among them.
[[gnu::always_inline]] inline unsigned char* tinQuadRecords(std::int32_t e) {
    return tinEdgeBytes(e - ((e - 1) & 3));
}
[[gnu::always_inline]] inline unsigned char* tinRecordAmong(unsigned char* quad, std::int32_t e) {
    return quad + static_cast<std::size_t>((e - 1) & 3) * sizeof(TINEDGE);
}

// The operators that stay within e's quad-edge, read through its records
// (tinQuadRecords(e)): a step that reads several of them looks the
// quad-edge up once.
[[gnu::always_inline]] inline std::int32_t tinOnextIndexAt(unsigned char* quad, std::int32_t e) {
    return tinNextAt(tinRecordAmong(quad, e));
}
[[gnu::always_inline]] inline std::int32_t tinOrgIndexAt(unsigned char* quad, std::int32_t e) {
    return tinDataAt(tinRecordAmong(quad, e));
}
[[gnu::always_inline]] inline std::int32_t tinDestIndexAt(unsigned char* quad, std::int32_t e) {
    return tinOrgIndexAt(quad, tinRotationIndex(e, 2));
}
[[gnu::always_inline]] inline std::int32_t tinOprevIndexAt(unsigned char* quad, std::int32_t e) {
    return tinRotationIndex(tinOnextIndexAt(quad, tinRotationIndex(e, 1)), 1);
}

// The operators on indices, for the insertion's inner steps: each reads one
// link, where the record forms read every record on the way.
[[gnu::always_inline]] inline std::int32_t tinOnextIndex(std::int32_t e) {
    return tinNextAt(tinEdgeBytes(e));
}
[[gnu::always_inline]] inline std::int32_t tinOrgIndex(std::int32_t e) {
    return tinDataAt(tinEdgeBytes(e));
}
[[gnu::always_inline]] inline std::int32_t tinDestIndex(std::int32_t e) {
    return tinOrgIndex(tinRotationIndex(e, 2));
}
[[gnu::always_inline]] inline std::int32_t tinOprevIndex(std::int32_t e) {
    return tinRotationIndex(tinOnextIndex(tinRotationIndex(e, 1)), 1);
}
[[gnu::always_inline]] inline std::int32_t tinLnextIndex(std::int32_t e) {
    return tinRotationIndex(tinOnextIndex(tinRotationIndex(e, 3)), 1);
}
[[gnu::always_inline]] inline std::int32_t tinLprevIndex(std::int32_t e) {
    return tinRotationIndex(tinOnextIndex(e), 2);
}

// The edge of rotation (rot + turn) mod 4 of the same quad-edge.
[[gnu::always_inline]] inline TINEDGE tinRotation(const TINEDGE& e, int turn) {
    return tinGetEdge(tinRotationIndex(e.self, turn));
}

[[gnu::always_inline]] inline TINEDGE tinRot(const TINEDGE& e) {
    return tinRotation(e, 1);
}
[[gnu::always_inline]] inline TINEDGE tinInvRot(const TINEDGE& e) {
    return tinRotation(e, 3);
}
// The same edge, reversed.
[[gnu::always_inline]] inline TINEDGE tinSym(const TINEDGE& e) {
    return tinRotation(e, 2);
}
// The next edge counterclockwise around the origin.
[[gnu::always_inline]] inline TINEDGE tinOnext(const TINEDGE& e) {
    return tinGetEdge(e.next);
}
// Rotation turn of Onext(e), without reading Onext(e) itself.
[[gnu::always_inline]] inline TINEDGE tinTurnOfOnext(const TINEDGE& e, int turn) {
    return tinGetEdge(tinRotationIndex(e.next, turn));
}
[[gnu::always_inline]] inline TINEDGE tinOprev(const TINEDGE& e) {
    return tinTurnOfOnext(tinRot(e), 1);
}
[[gnu::always_inline]] inline TINEDGE tinDnext(const TINEDGE& e) {
    return tinTurnOfOnext(tinSym(e), 2);
}
[[gnu::always_inline]] inline TINEDGE tinDprev(const TINEDGE& e) {
    return tinTurnOfOnext(tinInvRot(e), 3);
}
// The next edge counterclockwise around the left face.
[[gnu::always_inline]] inline TINEDGE tinLnext(const TINEDGE& e) {
    return tinTurnOfOnext(tinInvRot(e), 1);
}
[[gnu::always_inline]] inline TINEDGE tinLprev(const TINEDGE& e) {
    return tinTurnOfOnext(e, 2);
}
[[gnu::always_inline]] inline TINEDGE tinRnext(const TINEDGE& e) {
    return tinTurnOfOnext(tinRot(e), 3);
}
[[gnu::always_inline]] inline TINEDGE tinRprev(const TINEDGE& e) {
    return tinOnext(tinSym(e));
}

// The edge's end points.
[[gnu::always_inline]] inline TINPOINT tinOrg(const TINEDGE& e) {
    return tinGetPoint(e.data);
}
[[gnu::always_inline]] inline TINPOINT tinDest(const TINEDGE& e) {
    return tinGetPoint(tinSym(e).data);
}

// The same record read again, after a store may have changed it.
[[gnu::always_inline]] inline TINEDGE tinReread(const TINEDGE& e) {
    return tinGetEdge(e.self);
}

// The edge record that stands for a failure.
inline TINEDGE tinNoEdge() {
    TINEDGE none;
    none.self = -1;
    return none;
}
