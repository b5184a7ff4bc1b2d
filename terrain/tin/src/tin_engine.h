#pragma once
// The engine's inner steps, shared by its insertion, location and line files.

#include "tin_mesh.h"

// tinLocate, and when x was found inside a triangle clear of every side by
// more than the mesh's tolerance, its distance to the nearest side; else 0.
TINEDGE tinLocateWithClearance(TINMESH& mesh, const TINPOINT& x, double& clearance);
// Every live quad-edge tried in turn as one step of the walk; the first that
// holds x, or self -1.
TINEDGE tinLocateExhaustive(TINMESH& mesh, const TINPOINT& x);
// Splits e at x: e ends at a new point there and a new edge goes on to the old
// destination. A constrained edge's point is moved onto the line, carries no
// database reference, and both halves stay constrained.
void tinSplitEdge(TINMESH& mesh, const TINEDGE& e, const TINPOINT& x);
// Swaps e when the far corner lies inside the circle of the near triangle,
// then tries the two outer edges so uncovered, in that order, and the two
// near ones, until every edge met passes; constrained edges, and edges beside
// a polygon not yet triangulated, are left alone.
void tinLegalize(const TINEDGE& e);
// Triangulates the polygon left of b, where b follows a new constrained edge.
void tinRetriangulate(TINMESH& mesh, TINEDGE b);
// Deletes the edge's quad-edge, moving the mesh's starting edge off it first.
void tinDeleteEdgeKeepStart(TINMESH& mesh, const TINEDGE& e);
