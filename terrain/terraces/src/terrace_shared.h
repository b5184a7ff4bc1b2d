#pragma once
// What the terrace commands share besides their settings, one of each for
// the library: the perimeter traced last, the pick filter and the outline
// the drag moves.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/name_filter.h"
#include "database/points/survey_coord.h"

class CMemFile;

struct TerraceShared {
    // Point references from the leftmost point clockwise; closed, the last
    // repeats the first.
    std::vector<unsigned> perimeter;
    // Work-surface points only: what a terrace pick and the drag snap to.
    NAMEFILT pickFilter{};
    // The perimeter points' positions (x, then y), closed as the perimeter.
    std::vector<PNT_2D_record> dragOutline;
};

TerraceShared& terrainTerraceShared();

// References held outside the database (a perimeter, a picked point) that
// must go on naming their points while removals pack the buckets: a removal
// moves its bucket's last point into the freed place.
class TerraceFollowedRefs {
public:
    void Follow(unsigned& ref);
    void Follow(std::vector<unsigned>& refs);
    // The point that was at from now stands at to.
    void Moved(unsigned from, unsigned to);

private:
    std::unordered_map<unsigned, std::vector<unsigned*>> m_held;
};

// The point at ref, met by a walk of window, removed with its lines; the
// walk's next point (into rec), 0 at its end. The database fills the freed
// place with its bucket's last point, which may lie outside the window: that
// one is not the walk's and is passed over. follow, when given, goes on
// naming the points it holds when they are moved.
unsigned terrainTerraceRemoveInWindow(unsigned ref, SURVCOORD& rec, const RRect& window,
                                      TerraceFollowedRefs* follow = nullptr);

// The next 32-bit point reference of a network or perimeter file; false at
// its end.
bool terrainReadTerraceRef(CMemFile& file, std::uint32_t& ref);
