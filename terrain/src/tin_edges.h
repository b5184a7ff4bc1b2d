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
// A new quad-edge of four new edges: rotations 0 and 2 loops at their
// origins, 1 and 3 each other's next.
TINQUADEDGE tinMakeQuadEdge(TINMESH& mesh, int constrained);
// The rotation-0 edge of a new quad-edge, without or with its end points.
TINEDGE tinMakeEdge(TINMESH& mesh, int constrained);
TINEDGE tinMakeEdgeBetween(TINMESH& mesh, const TINPOINT& org, const TINPOINT& dest, int constrained);
void tinSetEndPoints(const TINEDGE& e, const TINPOINT& org, const TINPOINT& dest);

// Joins the rings of a and b, or parts them when they are one ring.
void tinSplice(const TINEDGE& a, const TINEDGE& b);
void tinSpliceIndices(std::int32_t a, std::int32_t b);
// A new unconstrained edge from Dest(a) to Org(b) across their common left face.
TINEDGE tinConnect(TINMESH& mesh, const TINEDGE& a, const TINEDGE& b);
// The same by index, returning the new edge's index.
std::int32_t tinConnectIndices(TINMESH& mesh, std::int32_t a, std::int32_t b);
// Takes the quad-edge out of the mesh and marks it deleted; an end left with
// no edge loses its database reference.
void tinDeleteEdge(const TINQUADEDGE& quad);
// Turns e inside the quadrilateral of its two faces; it keeps its index.
void tinSwap(const TINEDGE& e);
void tinSwapIndex(std::int32_t e);

void tinMarkConstrained(const TINEDGE& e);
int tinIsConstrained(const TINEDGE& e);
double tinEdgeLength(const TINEDGE& e);
