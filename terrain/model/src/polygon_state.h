#pragma once
// What the polygon commands and the fence commands keep while they run: the
// polygon being drawn, the clip and copy settings, and the names the fence
// display shows. Reset with the point family at each command start.

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"
#include "point_hook_snap.h"

// What a closed polygon is handed to.
enum class tPolygonUse { Clip = 1, Fence = 2, Area = 3, Copy = 6, Volume = 7 };

struct PolygonInput {
    tPolygonUse use = tPolygonUse::Clip;
    // What a closed polygon goes to for a volume: set by the volume command,
    // which stands above the polygon input.
    void (*volumeHandOn)(CArray<PNT_2D_record>& polygon) = nullptr;
    // Survey sense (x up, y across); once closed the last repeats the first.
    CArray<PNT_2D_record> vertices;
    // The point each vertex was snapped to, 0 for a free position.
    CArray<unsigned> references;
    int stage = 1;  // 1 before the first vertex, then one more per vertex
    int sides = 0;
    bool closed = false;
    bool rubberOn = false;
    bool suspended = false;
    // The input was ended: Escape during a command's hook ends the hook
    // rather than setting the window's Escape flag.
    bool ended = false;
    PNT_2D_record rubberStart{};
    PNT_2D_record rubberEnd{};
    PointHookSnap snap;
    int clipInside = 1;
    int move = 0;
    std::uint16_t sourceSurface = 2;
    std::uint16_t destinationSurface = 1;
};

struct FenceCommands {
    // The names the display draws, without the polyfence prefix.
    std::vector<std::string> names;
    bool polyfences = false;
    bool reportAreas = false;
    PointHookSnap snap;
};
