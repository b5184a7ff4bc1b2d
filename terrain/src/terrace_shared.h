#pragma once
// What the terrace commands share besides their settings, one of each for
// the library: the perimeter traced last, the pick filter and the outline
// the drag moves.

#include <vector>

#include "core/geometry_records.h"
#include "database/points/name_filter.h"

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

// The drag outline drawn in the CAD draw mode with the pen's low byte, a
// line between each pair of consecutive points.
void terrainTerraceDrawOutline(int drawMode, int pen);
