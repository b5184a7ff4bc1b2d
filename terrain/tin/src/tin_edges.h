#pragma once
// The mesh's record operations: new points and quad-edges, and the splices
// that join, cut, turn and remove edges. Every operation reads the records it
// changes afresh, so the copies a caller holds may be stale on entry; the
// caller re-reads its own copies afterwards.

#include <cstdint>

#include "tin_mesh.h"

// The next point index, storing x's coordinates and ref with it.
TINPOINT tinNewPoint(TINMESH& mesh, const TINPOINT& x);
// The point no longer stands for a terrain point.
void tinClearPointRef(std::int32_t point);
// A new quad-edge of four new edges, its rotation-0 edge from org to dest.
TINEDGE tinMakeEdgeBetween(TINMESH& mesh, const TINPOINT& org, const TINPOINT& dest, int constrained);
void tinSetEndPoints(const TINEDGE& e, const TINPOINT& org, const TINPOINT& dest);

// Joins the rings of a and b, or parts them when they are one ring.
void tinSplice(const TINEDGE& a, const TINEDGE& b);
// A new unconstrained edge from Dest(a) to Org(b) across their common left face.
TINEDGE tinConnect(TINMESH& mesh, const TINEDGE& a, const TINEDGE& b);
// Takes the quad-edge out of the mesh and marks it deleted; an end left with
// no edge loses its database reference.
void tinDeleteEdge(const TINQUADEDGE& quad);
// Joins point p, strictly inside the triangle left of e, to the triangle's
// corners by three new edges from Org(e), Dest(e) and the third corner, made
// in that order; the new edge from p to Org(e).
std::int32_t tinJoinToCorners(TINMESH& mesh, std::int32_t e, std::int32_t p);
// Turns e inside the quadrilateral of its two faces; it keeps its index.
void tinSwap(const TINEDGE& e);
void tinSwapIndex(std::int32_t e);
// The same with the records of e's quad-edge and of Oprev(e)'s, the pages
// looked up last in that order, so that they need not be looked up again.
void tinSwapIndexAt(unsigned char* own, unsigned char* oprevQuad, std::int32_t e);

void tinMarkConstrained(const TINEDGE& e);
int tinIsConstrained(const TINEDGE& e);
double tinEdgeLength(const TINEDGE& e);
