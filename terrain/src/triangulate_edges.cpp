#include <algorithm>
#include <cmath>
#include <limits>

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
        // Survey coordinates are held to a unit in their last place, which
        // at 10^6 is far more than 1e-12 of a length: an edge as long as the
        // maximum may come out that much over it.
        const double held = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}) * 4 *
                            std::numeric_limits<double>::epsilon();
        if (std::hypot(b.x - a.x, b.y - a.y) - (std::fabs(m) * 1e-12 + 1e-12 + held) > m)
            return;
    }
    // A line the database refuses (a point with all its slots taken) is left out.
    dbfAddLine(static_cast<unsigned>(a.ref), static_cast<unsigned>(b.ref), 0, 0);
}
