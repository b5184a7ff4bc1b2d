#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "terrain_state.h"
#include "tin_mesh.h"
#include "triangulate_family.h"

namespace {

int FreeSlots(const std::uint32_t* slots, int count) {
    return static_cast<int>(std::count(slots, slots + count, 0u));
}

// After a refused line: when the ends' slots left it no room (rather than a
// write failing, which told its own message), the line is counted and each
// end without a slot for it is named; when neither end is full, both lack
// the kind of slot the other could have paired.
void CountRefused(TriangulateEdgeCount& count, unsigned a, unsigned b) {
    SURVCOORD recA{}, recB{};
    if (!dbfGrabCoord(recA, a) || !dbfGrabCoord(recB, b))
        return;
    const int ownA = FreeSlots(recA.lines, kOwnLines), shadowA = FreeSlots(recA.shadows, kShadowLines);
    const int ownB = FreeSlots(recB.lines, kOwnLines), shadowB = FreeSlots(recB.shadows, kShadowLines);
    if ((ownA > 0 && shadowB > 0) || (ownB > 0 && shadowA > 0))
        return;
    ++count.unstored;
    const bool fullA = ownA + shadowA == 0, fullB = ownB + shadowB == 0;
    if (fullA || !fullB)
        count.fullPoints.insert(a);
    if (fullB || !fullA)
        count.fullPoints.insert(b);
}

}  // namespace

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
    // A line the database refuses (a point with all its slots taken) is left
    // out, but told at the end of the run.
    const auto from = static_cast<unsigned>(a.ref), to = static_cast<unsigned>(b.ref);
    if (dbfAddLine(from, to, 0, 0) == 0)
        CountRefused(count, from, to);
}

void terrainTriangulateTellUnstored(const TriangulateEdgeCount& count) {
    if (count.unstored == 0)
        return;
    char text[256];
    const std::size_t points = count.fullPoints.size();
    std::snprintf(text, sizeof text,
                  "%ld triangle lines at %zu point%s were not stored:\na point holds at most %d lines.",
                  count.unstored, points, points == 1 ? "" : "s", kOwnLines + kShadowLines);
    ErrorMessage(text, terrainMainWindow());
}
