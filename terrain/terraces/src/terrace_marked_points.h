#pragma once
// The marked points of a window, found from the point database's blocks as
// their records lie in the cache: over a large ground most points carry no
// mark, and only those that do are placed and read.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/surfaces.h"

// The references of the points inside window whose first work byte and
// surface word taken accepts, into refs in the order a walk of the window
// takes them; only those are placed. taken is asked during the blocks' visit,
// so it sees only the record's bytes and reads nothing of the database but
// the surfaces' status. escape, when given, is polled after each block;
// false when it was pressed.
bool terrainWindowPoints(const RRect& window,
                         const std::function<bool(std::uint8_t mark, std::uint16_t surface)>& taken, int* escape,
                         std::vector<unsigned>& refs);
// The references of the points inside window (as a walk of it takes them)
// whose first work byte is not 0 and whose surface word taken accepts, into
// marked, in the walk's order. escape, when given, is polled after each
// block; false when it was pressed.
bool terrainMarkedPoints(const RRect& window, const std::function<bool(std::uint16_t surface)>& taken,
                         int* escape, std::vector<unsigned>& marked);
// Whether a point of that first work byte and surface word is one of the
// marked points of the surface selection work. Inline, as a pass over a
// window asks it of every point.
inline bool terrainTerraceMarked(std::uint8_t mark, std::uint16_t surface, std::uint16_t work) {
    return mark != 0 && dbfCheckSurface(surface, work) != 0;
}
// Those of the surface selection work, Escape polled.
bool terrainTerraceMarkedPoints(const RRect& window, std::uint16_t work, int& escape,
                                std::vector<unsigned>& marked);
