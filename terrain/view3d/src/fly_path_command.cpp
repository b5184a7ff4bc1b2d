// TERRAIN3DPATH: the fly-through route clicked or taken from a road, after
// the surfaces and motion are set in the surface dialog.

#include "cad/window/cad_window.h"
#include "database/road/road_state.h"
#include "fly_path.h"
#include "fly_path_window.h"
#include "platform/ui/message_box.h"
#include "view3d_dialog_runners.h"
#include "terrain/fly_through.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrain3DPath() {
    // The road change is tried only once the command opening has returned true, and a zero from it
    // leaves before any surface setup or dialog.
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return;
    terrainInitSurfaceCommand();
    terrainFamilies().surface.escape = 0;
    if (terrain3DViewSurfaceDialog(1) != 1)
        return;
    terrain3DPathBegin();
}

void terrain3DPathBegin() {
    // A new list replaces and frees one left from an earlier route. The pick hook's start resets
    // its own state but not this list, so old points would otherwise lead the new route.
    terrainFlyPathList() = std::make_unique<UI_LIST>();
    if (terrainFamilies().view3D.pathFromRoad == 0) {
        // A clicked route returns here with the list still empty; the hook adds the points and
        // calls terrain3DPathEnd itself on the ending right click.
        if (CCadWindow* cad = terrainState().cad)
            cad->FunctionHook(terrain3DPathPick);
        return;
    }
    const FlyPathLeg showLeg = [](const FlyElement& a, const FlyElement& b) {
        // The window takes across first, which is survey y, so m_y comes before m_x.
        if (CCadWindow* cad = terrainState().cad)
            cad->gsDisplayLine(a.m_y, a.m_x, b.m_y, b.m_x, terrainState().defaultPen, 1, 0.0f, nullptr);
    };
    if (terrain3DPathFromRoad(showLeg))
        terrain3DPathEnd();
}

void terrain3DPathEnd() {
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
        cad->gsRefresh();
    }
    // The question comes up only above 100000 frames. Answering No also removes the existing fly
    // file.
    terrain3DPathWrite([](const char* question) {
        return MessageBox(terrainMainWindow(), question, "Fly Path", MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
}
