#pragma once
// The quad-edge operators of the triangulation. Each takes an edge record and
// returns a fresh copy of the edge it names, read from the pools. A
// quad-edge's four edges have consecutive indices in the order of their
// rotations, so a rotation is found from the edge alone.

#include "tin_records.h"

// The edge of rotation (rot + turn) mod 4 of the same quad-edge.
inline TINEDGE tinRotation(const TINEDGE& e, int turn) {
    return tinGetEdge(e.self - e.rot + ((e.rot + turn) & 3));
}

inline TINEDGE tinRot(const TINEDGE& e) {
    return tinRotation(e, 1);
}
inline TINEDGE tinInvRot(const TINEDGE& e) {
    return tinRotation(e, 3);
}
// The same edge, reversed.
inline TINEDGE tinSym(const TINEDGE& e) {
    return tinRotation(e, 2);
}
// The next edge counterclockwise around the origin.
inline TINEDGE tinOnext(const TINEDGE& e) {
    return tinGetEdge(e.next);
}
inline TINEDGE tinOprev(const TINEDGE& e) {
    return tinRot(tinOnext(tinRot(e)));
}
inline TINEDGE tinDnext(const TINEDGE& e) {
    return tinSym(tinOnext(tinSym(e)));
}
inline TINEDGE tinDprev(const TINEDGE& e) {
    return tinInvRot(tinOnext(tinInvRot(e)));
}
// The next edge counterclockwise around the left face.
inline TINEDGE tinLnext(const TINEDGE& e) {
    return tinRot(tinOnext(tinInvRot(e)));
}
inline TINEDGE tinLprev(const TINEDGE& e) {
    return tinSym(tinOnext(e));
}
inline TINEDGE tinRnext(const TINEDGE& e) {
    return tinInvRot(tinOnext(tinRot(e)));
}
inline TINEDGE tinRprev(const TINEDGE& e) {
    return tinOnext(tinSym(e));
}

// The edge's end points.
inline TINPOINT tinOrg(const TINEDGE& e) {
    return tinGetPoint(e.data);
}
inline TINPOINT tinDest(const TINEDGE& e) {
    return tinGetPoint(tinSym(e).data);
}

// The same record read again, after a store may have changed it.
inline TINEDGE tinReread(const TINEDGE& e) {
    return tinGetEdge(e.self);
}

// The edge record that stands for a failure.
inline TINEDGE tinNoEdge() {
    TINEDGE none;
    none.self = -1;
    return none;
}
