/*
 * Resets a contour header's extents to an empty RRect and nothing else.
 */
#include "terrain_clear_bounds.h"

#include "database/points/grid_contour_files.h"

void terrainClearBounds(CONTHEADER& header) {
    header.extents = RRect{};
}
