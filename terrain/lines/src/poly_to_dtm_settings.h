#pragma once
// What the polyline commands keep between runs: the height, surface, line
// kind and spacing of the points they make, and the multiple command's
// starting height, interval and whether the names go up from polyline to
// polyline. The point name is the point family's next name. Kept in the
// job as [Terrain] PolyDTM and PolyDTMMultiple.

#include <cstdint>

struct PolyDtmSettings {
    double height = 0;
    std::uint16_t surface = 1;
    int lineType = 0;    // 0 break lines, 1 feature lines
    double spacing = 0;  // 0: one point per vertex
    double startHeight = 0;
    double interval = 1;
    int increment = 1;
};

PolyDtmSettings& terrainPolyDtmSettings();

// PolyDTM into the settings and the family's next name.
void polyDtmLoad();
void polyDtmLoadMultiple();
void polyDtmStore();
void polyDtmStoreMultiple();
// Spaced when the spacing is more than a hair, else one point per vertex.
bool polyDtmSpaced();
