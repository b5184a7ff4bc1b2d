#pragma once
// The triangulation's walks over the point database that change no model:
// before the passes, the extents of the surface and its points' marks; just
// before the new edges are written, the old triangle lines. Escape stops
// neither: a half-done walk would leave the surface half changed.

#include <vector>

#include "database/points/survey_coord.h"

class TriangulateProgress;

// The survey extents of the surface's points; empty (min above max) for none.
struct TriangulateExtents {
    double minX = 2147483647.0;
    double maxX = -2147483647.0;
    double minY = 2147483647.0;
    double maxY = -2147483647.0;
};

// Byte 140 of a point: it went into the model as the end of a line.
inline bool terrainTriangulated(const SURVCOORD& rec) {
    return rec.work[0] != 0;
}
// Sets the mark and writes the point's status bytes.
void terrainMarkTriangulated(SURVCOORD& rec, unsigned ref);

// Takes the extents of the surface's points and clears their marks; the
// number of points in the database. order gets every point's reference in
// the walk's order.
long terrainTriangulatePreparePoints(unsigned short surface, TriangulateExtents& extents,
                                     TriangulateProgress& progress, std::vector<unsigned>& order);
// Deletes every line of the surface that is not a feature line.
void terrainTriangulateDeleteBreakLines(unsigned short surface, TriangulateProgress& progress);
