#include "terrain/terrain_app.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/system_info.h"
#include "terrain_state.h"
#include "tin_pool.h"

TerrainState& terrainState() {
    static TerrainState state;
    return state;
}

HWND terrainMainWindow() {
    CMDIFrameWnd* frame = terrainState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

namespace {
// At load, so the engine's messages have the frame's owner whenever the
// frame is known, as the commands' messages do.
const bool g_tinOwnerSet = (tinSetMessageOwner(&terrainMainWindow), true);
}  // namespace

int& terrainEscapeFlag() {
    return terrainState().escapeFlag;
}

CArray<PNT_2D_record>& terrainPlanPoints() {
    return terrainState().planPoints;
}

void initTerrainAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output) {
    TerrainState& s = terrainState();
    s.frame = frame;
    s.cad = cad;
    s.output = output;
    // Rubber bands are drawn exclusive-or with the low byte of the pen.
    s.defaultPen = coreGetDefaultInt("Global", "DefaultPen", 255) & 0xFF;
    s.toolTips = coreGetDefaultInt("Global", "ToolTips", 1);
}

std::string terrainGetAppVersion() {
    return winLibraryFileVersion("Terrain");
}

bool terrainCommandOpening(bool needsDatabase, void (*familyInit)(), int* escapeLatch) {
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (needsDatabase && dbfTerrainIsOpen() == 0)
        return false;
    if (familyInit)
        familyInit();
    if (escapeLatch)
        *escapeLatch = 0;
    return true;
}
