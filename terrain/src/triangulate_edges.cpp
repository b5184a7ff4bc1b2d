#include <cmath>

#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "tin_mesh.h"
#include "triangulate_family.h"

void terrainTriangulateStoreEdge(void* userData, TINEDGE edge, int constrained) {
    auto& count = *static_cast<TriangulateEdgeCount*>(userData);
    dbfDispGraph(++count.count, count.total, nullptr);
    // Feature lines are lines already; the enclosing triangle is no line.
    if (constrained != 0 || edge.deleted != 0)
        return;
    const TINPOINT a = tinOrg(edge);
    const TINPOINT b = tinDest(edge);
    // Corners, and points that went onto a feature line, are no database points.
    if (a.ref == 0 || b.ref == 0)
        return;
    const TriangulateSettings& settings = terrainTriangulateFamily().settings;
    if (settings.retain == 0) {
        const double m = settings.maxLength;
        if (std::hypot(b.x - a.x, b.y - a.y) - (std::fabs(m) * 1e-12 + 1e-12) > m)
            return;
    }
    // A line the database refuses (a point with all its slots taken) is left out.
    dbfAddLine(static_cast<unsigned>(a.ref), static_cast<unsigned>(b.ref), 0, 0);
}
