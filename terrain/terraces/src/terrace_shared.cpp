/*
 * Holds the state the terrace commands share and keeps outside references valid while a window's
 * points are removed. When a removal moves another point into the freed place, the followed
 * references to it are rewritten before the walk looks for its next point inside the window.
 */
#include "terrace_shared.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "platform/win/mem_file.h"

TerraceShared& terrainTerraceShared() {
    static TerraceShared shared;
    return shared;
}

namespace {

// A point the database's walk of the window meets: inside it, edges
// included, and on a surface the walk shows (the temporary surface's copies
// are not).
bool InWindow(const RRect& window, const SURVCOORD& rec) {
    auto slack = [](double v) { return coreTolerance(v); };
    return dbfGetSurfaceStatus(static_cast<unsigned short>(rec.surface & 0xFF), static_cast<char>(0xFF)) !=
               0 &&
           rec.y >= window.minY - slack(window.minY) && rec.y <= window.maxY + slack(window.maxY) &&
           rec.x >= window.minX - slack(window.minX) && rec.x <= window.maxX + slack(window.maxX);
}

}  // namespace

// Keeps the variable's address, so the variable must outlive this object and a followed vector
// must not reallocate meanwhile. Zero names no point and is not followed.
void TerraceFollowedRefs::Follow(unsigned& ref) {
    if (ref != 0)
        m_held[ref].push_back(&ref);
}

void TerraceFollowedRefs::Follow(std::vector<unsigned>& refs) {
    for (unsigned& ref : refs)
        Follow(ref);
}

void TerraceFollowedRefs::Moved(unsigned from, unsigned to) {
    auto moved = m_held.find(from);
    if (moved == m_held.end())
        return;
    std::vector<unsigned*> held = std::move(moved->second);
    m_held.erase(moved);
    for (unsigned* ref : held)
        *ref = to;
    // Appended, as references to the removed point may still be held under to.
    std::vector<unsigned*>& now = m_held[to];
    now.insert(now.end(), held.begin(), held.end());
}

unsigned terrainTerraceRemoveInWindow(unsigned ref, SURVCOORD& rec, const RRect& window,
                                      TerraceFollowedRefs* follow) {
    unsigned movedFrom = 0;
    const unsigned removed = ref;
    ref = dbfRemCoordGrabNext(ref, rec, movedFrom);
    if (follow != nullptr && movedFrom != 0)
        follow->Moved(movedFrom, removed);
    // rec already holds the point at ref, so it is tested before the walk steps on.
    while (ref != 0 && !InWindow(window, rec))
        ref = dbfNextCoord(rec, ref);
    return ref;
}

bool terrainReadTerraceRef(CMemFile& file, std::uint32_t& ref) {
    return file.Read(&ref, sizeof ref) == sizeof ref;
}
