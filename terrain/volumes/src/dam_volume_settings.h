#pragma once
// What the dam volumes use, kept for the life of the library and stored in
// the job's [Terrain] DamVol.

#include <cstdint>

struct DamSettings {
    std::uint16_t surface = 1;  // points, lines and heights all come from it
    double waterLevel = 0;
    double depthIncrement = 0;  // 0: the water surface's area alone
    int cadOutput = 0;          // 0 none, 1 the water surface, 2 every level
    int labelLowest = 1;
    char lowestName[17] = "";
    int reservoirOutput = 0;
    char reservoirFile[260] = "";
};

DamSettings& terrainDamSettings();
void terrainInitDamVolumeCommand();
// [Terrain] DamVol into the settings, and the settings back.
void terrainReadDamSettings();
void terrainWriteDamSettings();
