/*
 * Holds the one TerrainFamilies object, built at the first call and shared by its callers.
 */
#include "terrain_families.h"

TerrainFamilies& terrainFamilies() {
    static TerrainFamilies families;
    return families;
}
