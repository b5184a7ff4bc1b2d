// The families of the contour, surface, terrace and grid volume commands.

#include "core/defaults.h"
#include "terrain_families.h"
#include "terrain_family_settings.h"
#include "terrain_state.h"

void terrainInitContourCommand() {
    ContourFamily& f = terrainFamilies().contour = {};
    f.contPen = terrainContPen();
}

void terrainInitSurfaceCommand() {
    SurfaceFamily& f = terrainFamilies().surface = {};
    f.perimPen = terrainPerimPen();
    // Falls back to 4 when the key is missing, while terrainFillPen reads the same key with 5, so
    // the two are not interchangeable.
    f.fillPen = coreGetDefaultInt("Terrain", "FillPen", 4);
    DatumElevation() = 0;
}

// Hands out a reference to one function-local value, so callers read and write the same datum. It
// starts at 0, and terrainInitSurfaceCommand puts it back to 0 on each run.
double& DatumElevation() {
    static double datum = 0;
    return datum;
}

void terrainInit3DPlotCommand() {
    terrainFamilies().plot3D = {};
}

namespace {
void (*g_terraceStartHook)() = nullptr;
}  // namespace

// There is a single slot: a second call replaces the first hook, and nullptr switches it off.
void terrainSetTerraceStartHook(void (*hook)()) {
    g_terraceStartHook = hook;
}

void terrainInitTerraceCommand() {
    TerrainFamilies& all = terrainFamilies();
    TerraceFamily& f = all.terrace = {};
    // The string drag enters here: its long operations poll the shared latch.
    terrainEscapeFlag() = 0;
    // The rest of the terrace settings carry over from the last dialog.
    TerraceCommandState& s = all.terraceState;
    // Only these four fields are reset. terraceState is a separate record from the family, so the
    // reset of all.terrace above leaves it alone.
    s.bankSuffix = 'a';
    s.addElevation = 0;
    s.addSerial = 0;
    s.elevationConstant = 0;
    f.cutPen = terrainCutPen();
    f.fillPen = terrainFillPen();
    f.toePen = coreGetDefaultInt("Terrain", "ToePen", 6);
    f.perimPen = terrainPerimPen();
    // Runs last, so the hook finds the pens filled in and the Escape latch cleared, and whatever
    // it changes is not overwritten here.
    if (g_terraceStartHook != nullptr)
        g_terraceStartHook();
}

void terrainInitGridVolumeCommand() {
    GridVolumeFamily& f = terrainFamilies().gridVolume = {};
    f.perimPen = terrainPerimPen();
    f.basePen = coreGetDefaultInt("Terrain", "DTMBasePen", 5);
    f.workPen = coreGetDefaultInt("Terrain", "DTMWorkPen", 4);
    f.polySnap = terrainPolySnap();
    f.cutPen = terrainCutPen();
    f.fillPen = terrainFillPen();
}

void terrainInitGridContourCommand() {
    GridContourFamily& f = terrainFamilies().gridContour = {};
    f.cutPen = terrainCutPen();
    f.fillPen = terrainFillPen();
    f.perimPen = terrainPerimPen();
    f.contPen = terrainContPen();
}
