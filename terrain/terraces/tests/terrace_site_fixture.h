#pragma once
// A terrace command's site: the command's state fresh, the ground on
// surface 1 and the terrace on surface 2.

#include "core/defaults.h"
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

// The surfaces' keys the terrace commands' dialogs read: the ground 1, the
// terrace 2, the merge 3.
inline void terraceSurfaceKeys() {
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Terrain", "WorkSurf", 2);
    coreSetJobDefaultInt("Terrain", "MergeSurf", 3);
}

// A terrace command started as the user starts it, its pick made with the
// mouse.
class TerracePickTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        terraceSurfaceKeys();
    }
    // A release of the left button at a world point, where the pick is made.
    void Release(double h, double v) {
        Click(h, v);
        m_cad->DLLMouseMess(2030, 0, 0);
    }
};
