#pragma once
// A terrace command's site: the command's state fresh, the ground on
// surface 1 and the terrace on surface 2.

#include "terrain_command_fixture.h"
#include "terrain_families.h"

class TerraceSiteTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        terrainInitTerraceCommand();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.groundSurface = 1;
        s.terraceSurface = 2;
    }
};
