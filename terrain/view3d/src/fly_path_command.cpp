// TERRAIN3DPATH: the fly-through route clicked or taken from a road, after
// the surfaces and motion are set in the surface dialog.

#include "cad/window/cad_window.h"
#include "database/road/road_state.h"
#include "fly_path.h"
#include "view3d_dialog_runners.h"
#include "terrain/fly_through.h"
#include "terrain_families.h"
#include "terrain_state.h"

std::unique_ptr<UI_LIST>& terrainFlyPathList() {
    static std::unique_ptr<UI_LIST> list;
    return list;
}

void terrain3DPath() {
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return;
    terrainInitSurfaceCommand();
    terrainFamilies().surface.escape = 0;
    if (terrain3DViewSurfaceDialog(1) != 1)
        return;
    terrain3DPathBegin();
}

void terrain3DPathBegin() {
    terrainFlyPathList() = std::make_unique<UI_LIST>();
    if (terrainFamilies().view3D.pathFromRoad == 0) {
        if (CCadWindow* cad = terrainState().cad)
            cad->FunctionHook(terrain3DPathPick);
        return;
    }
    if (terrain3DPathFromRoad())
        terrain3DPathWrite();
}
