// The polygon volume command: its settings, then the fence's volume at once
// or the polygon input, which computes the volume when the polygon closes.

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "polygon_state.h"
#include "polygon_volume.h"
#include "terrain/polygon_volume.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainDtmPolygonVolume() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    if (!terrainCommandOpening(true, terrainInitGridVolumeCommand, &f.escape))
        return;
    f.escape = 0;
    if (terrainPolyVolumeDialog() != 1)
        return;
    PolyVolumeState& s = terrainPolyVolume();
    s.polygon.RemoveAll();
    if (s.byPolygon != 0) {
        // The polygon input the polygon commands share, with the point
        // family's pens and closing distance put back to their start.
        terrainInitPointCommand();
        PolygonInput& input = terrainFamilies().point.polygon;
        input.use = tPolygonUse::Volume;
        input.volumeHandOn = [](CArray<PNT_2D_record>& polygon) {
            terrainPolyVolume().polygon.Copy(polygon);
            terrainPolyVolumeCompute();
        };
        terrainState().cad->FunctionHook(terrainPerimeterHook);
        return;
    }
    if (dbfGrabFence(s.fenceName.c_str(), s.polygon) == 0) {
        ErrorMessage("The selected fence was undefined", terrainMainWindow());
        return;
    }
    terrainPolyVolumeCompute();
}
