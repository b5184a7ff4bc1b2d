#pragma once
// The triangulation engine: an incremental Delaunay mesh of quad-edges whose
// records live in the paged pools, with lines forced in as constrained
// edges. What the triangulation command feeds in and reads out.

#include <cstdint>

#include "tin_records.h"
#include "tin_topology.h"  // tinOrg, tinDest: an edge's end points

struct TINMESH {
    std::int32_t startingEdge = 0;  // where point location starts
    std::int32_t pointCount = 0;    // the last index handed out in each pool
    std::int32_t quadEdgeCount = 0;
    std::int32_t edgeCount = 0;
};

// Opens the pools and stores the enclosing triangle a, b, c (counterclockwise)
// as three constrained edges; 1, or 0 when a pool could not be opened.
int tinInit(TINMESH& mesh, const TINPOINT& a, const TINPOINT& b, const TINPOINT& c);
// Closes the pools and deletes their paging files.
void tinFree(TINMESH& mesh);

// Places x (its ref kept) and returns an edge whose origin is the new point
// or the mesh point it coincides with within tolerance; self is -1 when the
// point could not be placed.
TINEDGE tinInsertSite(TINMESH& mesh, const TINPOINT& x, double tolerance);
// The edge of the triangle holding x nearest to it, x in its left face; self
// -1 when nothing was found. The mesh's location starts there next time.
TINEDGE tinLocate(TINMESH& mesh, const TINPOINT& x);

// Forces the line a -> b into the mesh as constrained edges; 1, or 0 when it
// was refused (an end not placed, ends coinciding, a constrained edge crossed).
// A refused line leaves the mesh whole: its ends stay, and so do the parts
// joined up to the last vertex on it reached before the constrained edge.
int tinInsertLine(TINMESH& mesh, const TINPOINT& a, const TINPOINT& b);

// Called once for every live edge, in the order its quad-edge was made, with
// its rotation-0 edge (Org to Dest) and whether it is constrained.
using TinEdgeVisitor = void (*)(void* userData, TINEDGE edge, int constrained);
void tinWalkEdges(TINMESH& mesh, TinEdgeVisitor visitor, void* userData);
