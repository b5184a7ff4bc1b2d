// The four grid volume commands: one wizard, three of them first showing a
// kind in the status line (the wizard's first page still decides the kind).

#include "terrain/grid_volume_commands.h"
#include "grid_volume_wizard.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// preset: the kind shown before the wizard, or -1 for none.
void RunGridVolumes(int preset) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    if (!terrainCommandOpening(true, terrainInitGridVolumeCommand, &f.escape))
        return;
    f.escape = 0;
    if (preset >= 0)
        terrainApplyGridKind(preset);
    terrainGridVolumeWizard();
    terrainFamilies().gridVolume.outlineShown = false;
}

}  // namespace

void terrainDtmGridVolumes() {
    RunGridVolumes(-1);
}

void terrainDtmSingleLayer() {
    RunGridVolumes(kGridSingleSurface);
}

void terrainDtmGroundDesign() {
    RunGridVolumes(kGridGroundDesign);
}

void terrainDtmGroundDesignDifference() {
    RunGridVolumes(kGridDifference);
}
